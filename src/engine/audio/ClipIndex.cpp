/*
 * Finds the files of clips and reads WAV data, either its length or its samples. ClipIndex keeps
 * the result of each search, failures included. WavDuration and ReadWav both start with
 * ReadLayout, which walks the chunks and leaves the stream at the first sample; the one then needs
 * just the header's numbers, the other reads on and mixes to mono. In Emscripten builds both hand
 * .ogg paths to the Ogg readers.
 */
#include "engine/audio/ClipIndex.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/OggClips.h"
#endif

#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <bit>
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
        // The form with an error code does not throw: a path that cannot be examined counts as no
        // file.
        if (std::filesystem::is_regular_file(file, ec))
        {
            // The .wav wins over an .ogg of the same name, and when its load fails the .ogg is not
            // tried.
            id = load(file);
            break;
        }
    }
    if (id == kNoClip)
        Log::Warning("Audio:: LoadClip - clip not found. path: " + resourcePath);
    // Misses are stored as well, so a file added later is not noticed by this index.
    m_ids.emplace(resourcePath, id);
    return id;
}

namespace
{

// Lowest byte first, whatever the machine's own order: the bytes 44 AC 00 00 give 0xAC44, or
// 44100. The result holds at most 4 bytes.
std::uint32_t ReadLittle(const unsigned char* p, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

struct WavLayout
{
    std::uint16_t format = 0, channels = 0, bits = 0;
    // A byteRate still at 0 tells ReadLayout that no format came before the data; it then fails,
    // which keeps WavDuration from dividing by zero.
    std::uint32_t rate = 0, byteRate = 0;
    std::uint32_t dataBytes = 0; // the stream stands at the data when found
};

// Walks the chunks to "fmt " (the format) and "data" (left open for reading).
bool ReadLayout(std::ifstream& in, WavLayout* layout)
{
    std::array<unsigned char, 12> riff {};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0
        || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return false;
    std::array<unsigned char, 8> header {};
    while (in.read(reinterpret_cast<char*>(header.data()), header.size()))
    {
        const std::uint32_t size = ReadLittle(header.data() + 4, 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0 && size >= 16)
        {
            std::array<unsigned char, 16> format {};
            if (!in.read(reinterpret_cast<char*>(format.data()), format.size()))
                return false;
            layout->format = static_cast<std::uint16_t>(ReadLittle(format.data(), 2));
            layout->channels = static_cast<std::uint16_t>(ReadLittle(format.data() + 2, 2));
            layout->rate = ReadLittle(format.data() + 4, 4);
            layout->byteRate = ReadLittle(format.data() + 8, 4);
            layout->bits = static_cast<std::uint16_t>(ReadLittle(format.data() + 14, 2));
            // Skips what the format chunk has beyond the 16 bytes read, and its padding: a chunk
            // of 18 bytes leaves 2 to skip.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        }
        else if (std::memcmp(header.data(), "data", 4) == 0)
            return layout->dataBytes = size, layout->byteRate != 0;
        else
            in.seekg(size + (size & 1), std::ios::cur); // chunks are padded to even sizes
    }
    return false;
}

} // namespace

float WavDuration(const std::string& path)
{
#ifdef __EMSCRIPTEN__
    if (path.ends_with(".ogg"))
        return OggDuration(path);
#endif
    std::ifstream in(path, std::ios::binary);
    WavLayout layout;
    if (!ReadLayout(in, &layout))
        return 0.0f;
    // Divided as doubles, since a float cannot hold every 32-bit count. 44100 Hz mono at 16 bits
    // is 88200 bytes a second, so 176400 bytes last 2 seconds.
    return static_cast<float>(static_cast<double>(layout.dataBytes) / layout.byteRate);
}

bool ReadWav(const std::string& path, WavSamples* wav)
{
#ifdef __EMSCRIPTEN__
    if (path.ends_with(".ogg"))
        return ReadOgg(path, wav);
#endif
    std::ifstream in(path, std::ios::binary);
    WavLayout layout;
    if (!ReadLayout(in, &layout) || layout.format != 1 || layout.bits != 16 || layout.channels == 0 || layout.rate == 0)
        return false;
    // A length past the end of the file (a damaged header, or a stream's) reads what is there.
    const std::streamoff at = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streamoff left = in.tellg() - at;
    in.seekg(at);
    const auto size = static_cast<std::size_t>(std::min<std::streamoff>(layout.dataBytes, left));
    const std::size_t frameBytes = 2u * layout.channels;
    wav->rate = static_cast<int>(layout.rate);
    wav->channels = layout.channels;
    // A cut-off frame at the end is dropped: 10 bytes of stereo, at 4 bytes a frame, give 2
    // samples. From here on wav is already changed, even if the read below fails and the result is
    // false.
    wav->samples.assign(size / frameBytes, 0);
    // Here the file's bytes are already laid out as the samples are in memory, so they are read
    // straight into place.
    if (layout.channels == 1 && std::endian::native == std::endian::little)
        return static_cast<bool>(in.read(
            reinterpret_cast<char*>(wav->samples.data()), static_cast<std::streamsize>(wav->samples.size() * 2)));
    std::vector<unsigned char> bytes(wav->samples.size() * frameBytes);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return false;
    // Channels are mixed down: the game's sound is mono.
    for (std::size_t i = 0; i < wav->samples.size(); ++i)
    {
        int sum = 0;
        for (std::size_t c = 0; c < layout.channels; ++c)
            sum += static_cast<std::int16_t>(ReadLittle(&bytes[i * frameBytes + 2 * c], 2));
        // The mean of 16-bit values fits 16 bits again, so the cast loses nothing: 1000 and 3000
        // become 2000. Even 65535 channels at full level stay within the int sum.
        wav->samples[i] = static_cast<std::int16_t>(sum / layout.channels);
    }
    return true;
}

} // namespace engine
