#pragma once

#include "engine/audio/ClipIndex.h"
#include "engine/audio/IAudio.h"

#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine
{

// Our own mixing of mono clips into one stream, for the sound device and for tests that
// record what would be heard. Every change of level is a ramp, sample by sample: a start
// rises from silence, a stop or a voice taken by a new sound falls to silence, and a volume
// change glides over the time its caller gives. A soft limiter on the sum keeps every mix
// under full scale. Calls may come from any thread; Render runs on the device's.
//
// Memory: a clip's samples are read when it first plays and let go (at the next Update)
// once nothing plays it, so that only the music of the scene of now is held; preloaded
// clips (the effects) are read ahead on a thread of their own and kept.
class SoftMixer : public IAudio
{
public:
    static constexpr float kStartSeconds = 0.002f; // the rise of a sound from silence
    static constexpr float kStopSeconds = 0.01f; // the fall of a stopped or replaced sound
    static constexpr float kCeiling = 0.891f; // -1 dBFS: the limiter's most

    SoftMixer(const std::string& resourceRoot, int outputRate);

    using IAudio::Play;
    using IAudio::SetVolume;
    using IAudio::Stop;

    ClipId LoadClip(const std::string& resourcePath) override;
    float ClipLength(ClipId clip) const override;
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, ClipId clip, bool loop, float fadeInSeconds) override;
    void Stop(VoiceId voice, float fadeOutSeconds) override;
    void SetVolume(VoiceId voice, float volume, float rampSeconds) override;
    bool IsPlaying(VoiceId voice) const override;
    float Volume(VoiceId voice) const override;
    void Preload(const std::vector<std::string>& resourcePaths) override;
    // Lets go of the samples of clips that nothing plays.
    void Update(float) override;

    // Mixes the next `frames` samples of mono output, -1..1.
    void Render(float* out, int frames);
    int OutputRate() const { return m_rate; }
    // Samples held in memory, of every clip.
    std::size_t HeldSamples() const;

private:
    using Samples = std::shared_ptr<const WavSamples>;
    struct Clip
    {
        std::string file;
        float seconds = 0;
        bool kept = false; // preloaded: held for good
        Samples samples;
    };
    struct Sound
    {
        Samples samples;
        double position = 0; // in the clip's samples
        bool loop = false;
        float gain = 0, target = 0, step = 0;
        int rampLeft = 0; // samples
    };
    struct Voice
    {
        bool alive = true;
        float volume = 1.0f;
        std::optional<Sound> sound;
    };

    bool IsVoice(VoiceId voice) const;
    bool IsClip(ClipId clip) const { return clip >= 0 && static_cast<std::size_t>(clip) < m_clips.size(); }
    // The clip's samples, read now if they are not held (logged when unreadable).
    Samples Fetch(ClipId clip);
    void Glide(Sound& sound, float target, float seconds) const;
    // Hands the voice's sound to the tails that fade out.
    void Release(Voice& voice, float seconds);
    // Adds one sound to the mix; false when it has ended.
    bool Mix(Sound& sound, float* out, int frames, bool tail);
    void Limit(float* out, int frames);

    mutable std::mutex m_lock;
    ClipIndex m_index;
    int m_rate;
    std::vector<Clip> m_clips;
    std::vector<Voice> m_voices;
    std::vector<Sound> m_tails;
#ifndef __EMSCRIPTEN__
    std::vector<std::jthread> m_loaders;
#endif

    // The limiter: the gain each sample needs over a short look-ahead, and its smoothing.
    std::vector<float> m_delay, m_need, m_held;
    std::size_t m_at = 0;
    float m_gain = 1.0f;
    double m_sum = 0;
};

} // namespace engine
