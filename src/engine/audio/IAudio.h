#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

using ClipId = std::int32_t;
using VoiceId = std::int32_t;
inline constexpr ClipId kNoClip = -1;

// Plays clips on voices (one voice per audio source). The null audio keeps the state
// (playing, volume, loop, clip length) without making a sound, so game logic runs the same.
// Levels never jump where a sound is heard: a start rises from silence over fadeInSeconds
// (a few milliseconds at least), a stop falls to silence over fadeOutSeconds, and a volume
// change glides over rampSeconds. The state changes at once: a stopped voice is not playing.
class IAudio
{
public:
    virtual ~IAudio() = default;

    // A clip by resource path without extension ("Sound/Effect/AddWork"); kNoClip when missing (logged once).
    virtual ClipId LoadClip(const std::string& resourcePath) = 0;
    virtual float ClipLength(ClipId clip) const = 0; // seconds

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    virtual void Play(VoiceId voice, ClipId clip, bool loop, float fadeInSeconds) = 0;
    virtual void Stop(VoiceId voice, float fadeOutSeconds) = 0;
    virtual void SetVolume(VoiceId voice, float volume, float rampSeconds) = 0; // 0..1
    void Play(VoiceId voice, ClipId clip, bool loop) { Play(voice, clip, loop, 0.0f); }
    void Stop(VoiceId voice) { Stop(voice, 0.0f); }
    void SetVolume(VoiceId voice, float volume) { SetVolume(voice, volume, 0.0f); }
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // The volume last set (1 for a new voice); 0 for an unknown voice.
    virtual float Volume(VoiceId voice) const { return voice >= 0 ? 1.0f : 0.0f; }

    // Clips that will be played soon and often: the real backend reads them ahead, on a thread
    // of its own, and keeps them.
    virtual void Preload(const std::vector<std::string>& resourcePaths)
    {
        for (const std::string& path : resourcePaths)
            LoadClip(path);
    }

    // Once a frame, on the game's thread: advances the null backend's clocks; the real one
    // lets go of clips that nothing plays.
    virtual void Update(float deltaSeconds) = 0;
};

// A backend's new voice: the first destroyed one made new again, else one more at the end.
template <typename Voice> VoiceId ClaimVoice(std::vector<Voice>& voices)
{
    for (std::size_t i = 0; i < voices.size(); ++i)
        if (!voices[i].alive)
        {
            voices[i] = Voice {};
            return static_cast<VoiceId>(i);
        }
    voices.push_back(Voice {});
    return static_cast<VoiceId>(voices.size() - 1);
}

// resourceRoot is the res/ folder; clips are looked up as <root>/<path>.wav or .ogg.
std::unique_ptr<IAudio> CreateNullAudio(const std::string& resourceRoot);
// The sound device through SDL_mixer, mixed by our own mixer; falls back to the null audio
// (one log line) when no device opens.
std::unique_ptr<IAudio> CreateAudio(const std::string& resourceRoot);

} // namespace engine
