/*
 * Runs voices on a clock alone: Play rewinds a voice, Update moves it on by the elapsed time, and
 * the clip's length decides when it ends or wraps. Clip ids index m_lengths and voice ids index
 * m_voices, both range-checked, so an unknown id is ignored or answers false or 0. No lock guards
 * this state.
 */
#include "engine/audio/ClipIndex.h"
#include "engine/audio/IAudio.h"

#include <cmath>
#include <vector>

namespace engine
{

namespace
{

// Keeps every voice's state and clock without a sound device, so the game behaves the same.
class NullAudio : public IAudio
{
public:
    explicit NullAudio(const std::string& resourceRoot)
        : m_index(resourceRoot)
    {
    }

    ClipId LoadClip(const std::string& resourcePath) override
    {
        // The callback stores only the file's duration; the id is the index of the entry just
        // added.
        return m_index.Find(resourcePath,
            [this](const std::string& file)
            {
                m_lengths.push_back(WavDuration(file));
                return static_cast<ClipId>(m_lengths.size() - 1);
            });
    }

    float ClipLength(ClipId clip) const override
    {
        return IsClip(clip) ? m_lengths[static_cast<std::size_t>(clip)] : 0.0f;
    }

    VoiceId CreateVoice() override { return ClaimVoice(m_voices); }

    void DestroyVoice(VoiceId voice) override
    {
        if (Voice* v = Find(voice))
            v->alive = false;
    }

    // The fade-in time is ignored. An invalid clip still replaces the old one and leaves the voice
    // not playing.
    void Play(VoiceId voice, ClipId clip, bool loop, float) override
    {
        Voice* v = Find(voice);
        if (v == nullptr)
            return;
        v->clip = clip;
        v->loop = loop;
        v->position = 0.0f;
        v->playing = IsClip(clip);
    }

    void Stop(VoiceId voice, float) override
    {
        if (Voice* v = Find(voice))
            v->playing = false;
    }

    void SetVolume(VoiceId voice, float volume, float) override
    {
        if (Voice* v = Find(voice))
            v->volume = volume;
    }

    bool IsPlaying(VoiceId voice) const override { return IsVoice(voice) && m_voices[voice].playing; }
    float Volume(VoiceId voice) const override { return IsVoice(voice) ? m_voices[voice].volume : 0.0f; }

    void Update(float deltaSeconds) override
    {
        for (Voice& v : m_voices)
        {
            if (!v.alive || !v.playing)
                continue;
            // With a length of 2.0 s, a position of 1.9 plus a step of 0.3 gives 2.2: a loop goes
            // on at 0.2, a single play ends. fmod also covers a step longer than the clip, and the
            // length test keeps it from dividing by 0.
            const float length = ClipLength(v.clip);
            v.position += deltaSeconds;
            if (v.position < length)
                continue;
            if (v.loop && length > 0.0f)
                v.position = std::fmod(v.position, length);
            else if (!v.loop)
                v.playing = false;
        }
    }

private:
    struct Voice
    {
        bool alive = true;
        bool playing = false;
        bool loop = false;
        ClipId clip = kNoClip;
        float volume = 1.0f;
        float position = 0.0f;
    };

    bool IsClip(ClipId clip) const { return clip >= 0 && static_cast<std::size_t>(clip) < m_lengths.size(); }

    bool IsVoice(VoiceId voice) const
    {
        // A destroyed voice keeps its slot, so its id stays in range and only `alive` rejects it.
        return voice >= 0 && static_cast<std::size_t>(voice) < m_voices.size() && m_voices[voice].alive;
    }
    Voice* Find(VoiceId voice) { return IsVoice(voice) ? &m_voices[voice] : nullptr; }

    ClipIndex m_index;
    std::vector<float> m_lengths;
    std::vector<Voice> m_voices;
};

} // namespace

std::unique_ptr<IAudio> CreateNullAudio(const std::string& resourceRoot)
{
    return std::make_unique<NullAudio>(resourceRoot);
}

} // namespace engine
