#include "engine/Log.h"
#include "engine/audio/IAudio.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine
{

namespace
{
std::uint32_t ReadU32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Seconds of a WAV file from its header; 0 when it cannot tell.
float WavLength(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> head(4096);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    const std::size_t size = static_cast<std::size_t>(in.gcount());
    if (size < 12 || std::string(head.begin(), head.begin() + 4) != "RIFF")
        return 0.0f;
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= size;)
    {
        const std::string id(head.begin() + at, head.begin() + at + 4);
        const std::uint32_t length = ReadU32(&head[at + 4]);
        if (id == "fmt " && at + 20 <= size)
            byteRate = ReadU32(&head[at + 16]);
        if (id == "data")
            return byteRate ? static_cast<float>(length) / static_cast<float>(byteRate) : 0.0f;
        at += 8 + length + (length & 1);
    }
    return 0.0f;
}

// Keeps what a real backend would (clips, voices, playing, volume) without a sound device.
class NullAudio final : public IAudio
{
public:
    explicit NullAudio(std::string root)
        : m_root(std::move(root))
    {
    }

    ClipId LoadClip(const std::string& resourcePath) override
    {
        if (const auto it = m_clipIds.find(resourcePath); it != m_clipIds.end())
            return it->second;
        namespace fs = std::filesystem;
        for (const char* extension : { ".wav", ".ogg" })
        {
            const fs::path file = fs::path(m_root) / (resourcePath + extension);
            std::error_code ec;
            if (!fs::is_regular_file(file, ec))
                continue;
            const ClipId id = static_cast<ClipId>(m_lengths.size());
            m_lengths.push_back(file.extension() == ".wav" ? WavLength(file) : 0.0f);
            m_clipIds.emplace(resourcePath, id);
            return id;
        }
        if (m_missing.insert(resourcePath).second)
            Log::Warning("Audio:: LoadClip - no clip at this path. path: " + resourcePath);
        return kNoClip;
    }
    float ClipLength(ClipId clip) const override
    {
        return clip >= 0 && static_cast<std::size_t>(clip) < m_lengths.size() ? m_lengths[clip] : 0.0f;
    }

    VoiceId CreateVoice() override
    {
        const VoiceId id = m_nextVoice++;
        m_voices.emplace(id, Voice {});
        return id;
    }
    void DestroyVoice(VoiceId voice) override { m_voices.erase(voice); }
    void Play(VoiceId voice, ClipId clip, bool loop) override
    {
        if (auto* v = Find(voice))
            *v = { clip, loop, true, 0.0f, v->volume };
    }
    void Stop(VoiceId voice) override
    {
        if (auto* v = Find(voice))
            v->playing = false;
    }
    void SetVolume(VoiceId voice, float volume) override
    {
        if (auto* v = Find(voice))
            v->volume = volume;
    }
    bool IsPlaying(VoiceId voice) const override
    {
        const auto it = m_voices.find(voice);
        return it != m_voices.end() && it->second.playing;
    }
    void Update(float deltaSeconds) override
    {
        for (auto& [id, v] : m_voices)
        {
            if (!v.playing || v.loop)
                continue;
            v.position += deltaSeconds;
            if (v.position >= ClipLength(v.clip))
                v.playing = false;
        }
    }

private:
    struct Voice
    {
        ClipId clip = kNoClip;
        bool loop = false;
        bool playing = false;
        float position = 0.0f;
        float volume = 1.0f;
    };
    Voice* Find(VoiceId voice)
    {
        const auto it = m_voices.find(voice);
        return it == m_voices.end() ? nullptr : &it->second;
    }

    std::string m_root;
    std::unordered_map<std::string, ClipId> m_clipIds;
    std::vector<float> m_lengths;
    std::unordered_set<std::string> m_missing;
    std::unordered_map<VoiceId, Voice> m_voices;
    VoiceId m_nextVoice = 0;
};
} // namespace

std::unique_ptr<IAudio> CreateNullAudio(const std::string& resourceRoot)
{
    return std::make_unique<NullAudio>(resourceRoot);
}

} // namespace engine
