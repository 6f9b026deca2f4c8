#include "engine/Log.h"
#include "engine/audio/ClipIndex.h"
#include "engine/audio/IAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{

namespace
{

// Clips as Mix_Chunks, one mixer channel per voice.
class MixerAudio : public IAudio
{
public:
    // nullptr when no sound device opens; error says why.
    static std::unique_ptr<MixerAudio> Open(const std::string& resourceRoot, std::string& error)
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            error = SDL_GetError();
            return nullptr;
        }
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        {
            error = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        return std::unique_ptr<MixerAudio>(new MixerAudio(resourceRoot));
    }

    ~MixerAudio() override
    {
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : m_chunks)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    ClipId LoadClip(const std::string& resourcePath) override
    {
        return m_index.Find(resourcePath,
            [this](const std::string& file)
            {
                Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
                if (chunk == nullptr)
                {
                    Log::Warning("Audio:: LoadClip - cannot read clip. file: " + file + " (" + Mix_GetError() + ")");
                    return kNoClip;
                }
                m_chunks.push_back(chunk);
                return static_cast<ClipId>(m_chunks.size() - 1);
            });
    }

    float ClipLength(ClipId clip) const override
    {
        if (!IsClip(clip) || m_bytesPerSecond <= 0)
            return 0.0f;
        return static_cast<float>(m_chunks[clip]->alen) / static_cast<float>(m_bytesPerSecond);
    }

    VoiceId CreateVoice() override
    {
        const auto free = std::find(m_alive.begin(), m_alive.end(), false);
        const auto voice = static_cast<VoiceId>(free - m_alive.begin());
        if (free == m_alive.end())
        {
            m_alive.push_back(true);
            m_volumes.push_back(1.0f);
            Mix_AllocateChannels(static_cast<int>(m_alive.size()));
        }
        else
            *free = true;
        SetVolume(voice, 1.0f);
        return voice;
    }

    void DestroyVoice(VoiceId voice) override
    {
        if (IsVoice(voice))
        {
            Mix_HaltChannel(voice);
            m_alive[voice] = false;
        }
    }

    void Play(VoiceId voice, ClipId clip, bool loop) override
    {
        if (!IsVoice(voice))
            return;
        if (!IsClip(clip))
        {
            Mix_HaltChannel(voice);
            return;
        }
        Mix_PlayChannel(voice, m_chunks[clip], loop ? -1 : 0);
    }

    void Stop(VoiceId voice) override
    {
        if (IsVoice(voice))
            Mix_HaltChannel(voice);
    }

    void SetVolume(VoiceId voice, float volume) override
    {
        if (!IsVoice(voice))
            return;
        m_volumes[voice] = std::clamp(volume, 0.0f, 1.0f);
        Mix_Volume(voice, static_cast<int>(std::lround(m_volumes[voice] * MIX_MAX_VOLUME)));
    }

    bool IsPlaying(VoiceId voice) const override { return IsVoice(voice) && Mix_Playing(voice) != 0; }
    float Volume(VoiceId voice) const override { return IsVoice(voice) ? m_volumes[voice] : 0.0f; }
    void Update(float) override { }

private:
    explicit MixerAudio(const std::string& resourceRoot)
        : m_index(resourceRoot)
    {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&frequency, &format, &channels) != 0)
            m_bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
        Mix_AllocateChannels(0);
    }

    bool IsClip(ClipId clip) const { return clip >= 0 && static_cast<std::size_t>(clip) < m_chunks.size(); }
    bool IsVoice(VoiceId voice) const
    {
        return voice >= 0 && static_cast<std::size_t>(voice) < m_alive.size() && m_alive[voice];
    }

    ClipIndex m_index;
    std::vector<Mix_Chunk*> m_chunks;
    std::vector<bool> m_alive;
    std::vector<float> m_volumes;
    int m_bytesPerSecond = 0;
};

} // namespace

std::unique_ptr<IAudio> CreateAudio(const std::string& resourceRoot)
{
    std::string error;
    if (auto audio = MixerAudio::Open(resourceRoot, error))
        return audio;
    Log::Warning("Audio:: CreateAudio - no sound device, playing silently. (" + error + ")");
    return CreateNullAudio(resourceRoot);
}

} // namespace engine
