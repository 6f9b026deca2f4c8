/*
 * Mixes voices and fading tails into one mono stream, then limits the sum. Play fetches a clip's
 * samples and gives the voice a Sound; stopping or replacing it moves that Sound to m_tails, where
 * it fades while the voice is free again. Render adds up both lists on the device's thread. m_lock
 * guards the clips, voices and tails, and is not recursive, so the private helpers that need it
 * expect it to be held, except Fetch, which takes it itself.
 */
#include "engine/audio/SoftMixer.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

constexpr int kLookAhead = 64; // samples the limiter sees ahead (1.5 ms at 44.1 kHz)
// The time constant of the recovery: after this long the gain has closed about 63 % of its gap.
constexpr float kReleaseSeconds = 0.15f;

} // namespace

// The rate is at least 1 because Mix and Glide's callers divide or scale by it. m_sum starts at
// 64, the sum of 64 held gains of 1, and must stay equal to the sum of m_held.
SoftMixer::SoftMixer(const std::string& resourceRoot, int outputRate)
    : m_index(resourceRoot)
    , m_rate(std::max(outputRate, 1))
    , m_delay(kLookAhead, 0.0f)
    , m_need(kLookAhead, 1.0f)
    , m_held(kLookAhead, 1.0f)
    , m_sum(kLookAhead)
{
}

ClipId SoftMixer::LoadClip(const std::string& resourcePath)
{
    std::lock_guard lock(m_lock);
    return m_index.Find(resourcePath,
        [this](const std::string& file)
        {
            // Only the duration is read here; Fetch reads the samples later.
            const float seconds = WavDuration(file);
            if (seconds <= 0.0f)
            {
                Log::Warning("Audio:: LoadClip - cannot read clip. file: " + file);
                return kNoClip;
            }
            m_clips.push_back({ file, seconds, false, nullptr });
            return static_cast<ClipId>(m_clips.size() - 1);
        });
}

namespace
{

std::shared_ptr<const WavSamples> ReadSamples(const std::string& file)
{
    auto wav = std::make_shared<WavSamples>();
    if (ReadWav(file, wav.get()) && !wav->samples.empty())
        return wav;
    Log::Warning("Audio:: Play - cannot read clip. file: " + file);
    return nullptr;
}

} // namespace

SoftMixer::Samples SoftMixer::Fetch(ClipId clip)
{
    std::string file;
    {
        std::lock_guard lock(m_lock);
        if (!IsClip(clip))
            return nullptr;
        if (m_clips[clip].samples)
            return m_clips[clip].samples;
        // Copied, because m_clips may grow and move its entries while the lock is open.
        file = m_clips[clip].file;
    }
    Samples samples = ReadSamples(file); // outside the lock: the device plays on meanwhile
    std::lock_guard lock(m_lock);
    // Another thread may have read the same clip meanwhile. The first result stays, so callers
    // share one copy; a failed read leaves it null and is tried again on the next Fetch.
    if (!m_clips[clip].samples)
        m_clips[clip].samples = samples;
    return m_clips[clip].samples;
}

void SoftMixer::Preload(const std::vector<std::string>& resourcePaths)
{
    std::vector<ClipId> clips;
    for (const std::string& path : resourcePaths)
        if (const ClipId clip = LoadClip(path); clip != kNoClip)
        {
            std::lock_guard lock(m_lock);
            m_clips[clip].kept = true;
            clips.push_back(clip);
        }
#ifdef __EMSCRIPTEN__
    // A page has no threads to spare: they are read now.
    for (ClipId clip : clips)
        Fetch(clip);
#else
    // The thread works on its own copy of the ids. m_loaders is declared after m_lock and m_clips,
    // so destruction joins the threads before what Fetch uses goes away.
    m_loaders.emplace_back(
        [this, clips]
        {
            for (ClipId clip : clips)
                Fetch(clip);
        });
#endif
}

void SoftMixer::Update(float)
{
    std::lock_guard lock(m_lock);
    // A count of 1 means that only the clip table holds the samples: sounds, tails and a Play
    // still under way hold references of their own.
    for (Clip& clip : m_clips)
        if (!clip.kept && clip.samples && clip.samples.use_count() == 1)
            clip.samples.reset(); // freed here, never on the device's thread
}

std::size_t SoftMixer::HeldSamples() const
{
    std::lock_guard lock(m_lock);
    std::size_t held = 0;
    for (const Clip& clip : m_clips)
        held += clip.samples ? clip.samples->samples.size() : 0;
    return held;
}

float SoftMixer::ClipLength(ClipId clip) const
{
    std::lock_guard lock(m_lock);
    return IsClip(clip) ? m_clips[clip].seconds : 0.0f;
}

VoiceId SoftMixer::CreateVoice()
{
    std::lock_guard lock(m_lock);
    return ClaimVoice(m_voices);
}

bool SoftMixer::IsVoice(VoiceId voice) const
{
    return voice >= 0 && static_cast<std::size_t>(voice) < m_voices.size() && m_voices[voice].alive;
}

// Sets up a linear ramp from the present gain, so a glide begun during another one does not jump.
// At 44100 Hz, 0.01 s gives 441 steps. At least one step is kept, so the division is never by 0.
void SoftMixer::Glide(Sound& sound, float target, float seconds) const
{
    sound.target = target;
    sound.rampLeft = std::max(1, static_cast<int>(std::lround(seconds * static_cast<float>(m_rate))));
    sound.step = (target - sound.gain) / static_cast<float>(sound.rampLeft);
}

void SoftMixer::Release(Voice& voice, float seconds)
{
    if (!voice.sound)
        return;
    Glide(*voice.sound, 0.0f, std::max(seconds, kStopSeconds));
    // The tail copies the position along with the gain, so the sound goes on from where it was.
    m_tails.push_back(*voice.sound);
    voice.sound.reset();
}

void SoftMixer::DestroyVoice(VoiceId voice)
{
    std::lock_guard lock(m_lock);
    if (!IsVoice(voice))
        return;
    Release(m_voices[voice], kStopSeconds);
    m_voices[voice].alive = false;
}

void SoftMixer::Play(VoiceId voice, ClipId clip, bool loop, float fadeInSeconds)
{
    // Must come before the lock, which Fetch takes itself and opens while it reads the file.
    Samples samples = Fetch(clip);
    std::lock_guard lock(m_lock);
    if (!IsVoice(voice))
        return;
    Voice& v = m_voices[voice];
    Release(v, kStopSeconds); // a voice taken over lets its old sound fall away, not cut off
    // A clip that cannot be read still ends the old sound.
    if (!samples)
        return;
    Sound sound;
    sound.samples = std::move(samples);
    sound.loop = loop;
    Glide(sound, v.volume, std::max(fadeInSeconds, kStartSeconds));
    v.sound = sound;
}

void SoftMixer::Stop(VoiceId voice, float fadeOutSeconds)
{
    std::lock_guard lock(m_lock);
    if (IsVoice(voice))
        Release(m_voices[voice], fadeOutSeconds);
}

void SoftMixer::SetVolume(VoiceId voice, float volume, float rampSeconds)
{
    std::lock_guard lock(m_lock);
    if (!IsVoice(voice))
        return;
    Voice& v = m_voices[voice];
    // Kept even when nothing plays: the next Play rises to this volume.
    v.volume = std::clamp(volume, 0.0f, 1.0f);
    if (v.sound)
        Glide(*v.sound, v.volume, std::max(rampSeconds, kStartSeconds));
}

bool SoftMixer::IsPlaying(VoiceId voice) const
{
    std::lock_guard lock(m_lock);
    return IsVoice(voice) && m_voices[voice].sound.has_value();
}

float SoftMixer::Volume(VoiceId voice) const
{
    std::lock_guard lock(m_lock);
    return IsVoice(voice) ? m_voices[voice].volume : 0.0f;
}

bool SoftMixer::Mix(Sound& sound, float* out, int frames, bool tail)
{
    const WavSamples& clip = *sound.samples;
    const auto length = static_cast<double>(clip.samples.size());
    // Clip samples per output sample: a 22050 Hz clip at 44100 Hz output advances by 0.5.
    const double advance = static_cast<double>(clip.rate) / m_rate;
    constexpr float kScale = 1.0f / 32768.0f;
    for (int i = 0; i < frames; ++i)
    {
        if (sound.position >= length)
        {
            if (!sound.loop)
                return false;
            // Subtracting keeps the fraction, so the loop does not drift: 100.25 in a clip of 100
            // samples becomes 0.25.
            sound.position -= length;
        }
        // Linear interpolation; a loop's last sample leads into its first.
        const auto at = static_cast<std::size_t>(sound.position);
        const auto frac = static_cast<float>(sound.position - static_cast<double>(at));
        const std::size_t next = at + 1 < clip.samples.size() ? at + 1 : 0;
        const float a = clip.samples[at];
        // `next` is 0 only at the last sample, where a clip that does not loop leads into silence.
        const float b = next != 0 || sound.loop ? clip.samples[next] : 0.0f;
        out[i] += (a + (b - a) * frac) * kScale * sound.gain;
        if (sound.rampLeft > 0)
        {
            // The last step takes the target itself, so rounding errors in the added steps do not
            // remain.
            sound.gain = --sound.rampLeft == 0 ? sound.target : sound.gain + sound.step;
            if (tail && sound.rampLeft == 0)
                return false; // faded to silence
        }
        sound.position += advance;
    }
    return true;
}

// A brick-wall gain that is smooth: each sample's needed gain is held over the look-ahead,
// recovers slowly, and is averaged over the look-ahead, so that the gain has reached what
// a loud sample needs by the time that sample leaves the delay.
void SoftMixer::Limit(float* out, int frames)
{
    // The share of the gap to recover per sample, about 0.00015 at 44.1 kHz.
    const float release = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(m_rate)));
    for (int i = 0; i < frames; ++i)
    {
        const float x = out[i];
        // A peak of 1.782 needs a gain of 0.891 / 1.782 = 0.5.
        m_need[m_at] = std::abs(x) > kCeiling ? kCeiling / std::abs(x) : 1.0f;
        const float held = *std::min_element(m_need.begin(), m_need.end());
        m_gain = held < m_gain ? held : m_gain + (held - m_gain) * release;
        // A running sum: the new gain replaces the one from 64 samples ago. m_held must be
        // overwritten only after this.
        m_sum += m_gain - m_held[m_at];
        m_held[m_at] = m_gain;
        // The next slot holds the sample from 63 steps ago. The 64 gains averaged now were all set
        // since it arrived, none above what it needs.
        const std::size_t oldest = (m_at + 1) % kLookAhead;
        const float delayed = m_delay[oldest];
        m_delay[m_at] = x;
        m_at = oldest;
        out[i] = std::clamp(delayed * static_cast<float>(m_sum / kLookAhead), -kCeiling, kCeiling);
    }
}

void SoftMixer::Render(float* out, int frames)
{
    std::fill(out, out + frames, 0.0f);
    std::lock_guard lock(m_lock);
    for (Voice& voice : m_voices)
        if (voice.sound && !Mix(*voice.sound, out, frames, false))
            voice.sound.reset();
    std::erase_if(m_tails, [&](Sound& sound) { return !Mix(sound, out, frames, true); });
    // Runs even when nothing plays, so that samples still in the delay come out and the gain
    // recovers.
    Limit(out, frames);
}

} // namespace engine
