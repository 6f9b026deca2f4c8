#include "engine/Log.h"
#include "engine/audio/IAudio.h"
#include "engine/audio/SoftMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{

namespace
{

// The sound device, opened through SDL_mixer, fed by our own mixer through the music hook
// (SDL_mixer's channels stay unused: their fades step and their sum clips).
class MixerAudio : public SoftMixer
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
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0 || Mix_QuerySpec(&frequency, &format, &channels) == 0
            || format != AUDIO_S16SYS)
        {
            error = Mix_GetError();
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(0);
        auto audio = std::unique_ptr<MixerAudio>(new MixerAudio(resourceRoot, frequency, channels));
        Mix_HookMusic(&MixerAudio::Fill, audio.get());
        return audio;
    }

    ~MixerAudio() override
    {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    MixerAudio(const std::string& resourceRoot, int frequency, int channels)
        : SoftMixer(resourceRoot, frequency)
        , m_channels(std::max(channels, 1))
    {
    }

    // On the device's thread: mono from the mixer, copied to every channel.
    static void Fill(void* self, Uint8* stream, int bytes)
    {
        auto& audio = *static_cast<MixerAudio*>(self);
        const int frames = bytes / (2 * audio.m_channels);
        if (static_cast<int>(audio.m_mono.size()) < frames)
            audio.m_mono.resize(static_cast<std::size_t>(frames));
        audio.Render(audio.m_mono.data(), frames);
        auto* out = reinterpret_cast<Sint16*>(stream);
        for (int i = 0; i < frames; ++i)
        {
            const auto sample = static_cast<Sint16>(std::lround(audio.m_mono[i] * 32767.0f));
            for (int c = 0; c < audio.m_channels; ++c)
                *out++ = sample;
        }
    }

    int m_channels;
    std::vector<float> m_mono;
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
