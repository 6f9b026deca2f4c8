#include "engine/audio/ClipIndex.h"

#include "engine/Log.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine
{

ClipIndex::ClipIndex(std::string resourceRoot)
    : m_root(std::move(resourceRoot))
{
}

ClipId ClipIndex::Find(const std::string& resourcePath, const std::function<ClipId(const std::string& file)>& load)
{
    if (const auto it = m_ids.find(resourcePath); it != m_ids.end())
        return it->second;
    ClipId id = kNoClip;
    std::error_code ec;
    for (const char* extension : { ".wav", ".ogg" })
    {
        const std::string file = (std::filesystem::path(m_root) / (resourcePath + extension)).string();
        if (std::filesystem::is_regular_file(file, ec))
        {
            id = load(file);
            break;
        }
    }
    if (id == kNoClip)
        Log::Warning("Audio:: LoadClip - clip not found. path: " + resourcePath);
    m_ids.emplace(resourcePath, id);
    return id;
}

namespace
{

std::uint32_t ReadLittle(const unsigned char* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

float WavDuration(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 12> riff {};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0
        || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return 0.0f;
    std::uint32_t byteRate = 0;
    // Chunks follow one another: find "fmt " for the rate and "data" for the length.
    std::array<unsigned char, 8> header {};
    while (in.read(reinterpret_cast<char*>(header.data()), header.size()))
    {
        const std::uint32_t size = ReadLittle(header.data() + 4, 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0 && size >= 16)
        {
            std::array<unsigned char, 16> format {};
            if (!in.read(reinterpret_cast<char*>(format.data()), format.size()))
                return 0.0f;
            byteRate = ReadLittle(format.data() + 8, 4);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        }
        else if (std::memcmp(header.data(), "data", 4) == 0)
            return byteRate == 0 ? 0.0f : static_cast<float>(static_cast<double>(size) / byteRate);
        else
            in.seekg(size + (size & 1), std::ios::cur); // chunks are padded to even sizes
    }
    return 0.0f;
}

} // namespace engine
