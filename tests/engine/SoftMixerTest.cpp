// Our mixer, heard through its recording backend: no level ever jumps, and no mix clips.
#include "engine/audio/SoftMixer.h"

#include "engine/testing/RecordingAudio.h"
#include "support/TestWav.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using namespace engine;
namespace fs = std::filesystem;

constexpr int kRate = 44100;

// The largest change from one sample to the next.
float LargestStep(const std::vector<float>& tape, std::size_t from = 1)
{
    // Index 0 has no sample before it, so the start is raised to at least 1. A tape of fewer than
    // two samples gives 0.
    float step = 0;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < tape.size(); ++i)
        step = std::max(step, std::abs(tape[i] - tape[i - 1]));
    return step;
}

float Peak(const std::vector<float>& tape)
{
    float peak = 0;
    for (float s : tape)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// Writes three clips of 22050 samples at 22050 Hz, one second each, and plays them through
// RecordingAudio, which keeps its output on a tape at 44100 Hz. Level sits steadily at 0.5 of full
// scale, Low at -0.25, and Square swings over the full range. The process id in the folder name
// keeps parallel runs apart.
class SoftMixerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("mixer-test-" + std::to_string(::getpid()));
        // A steady level shows every jump of the gain as a jump of the sound.
        WriteTestWav(m_root / "Level.wav", 22050, std::vector<std::int16_t>(22050, 16384));
        WriteTestWav(m_root / "Low.wav", 22050, std::vector<std::int16_t>(22050, -8192));
        std::vector<std::int16_t> square(22050);
        // 25 samples up and 25 down make a period of 50, so 22050 / 50 = 441 Hz.
        for (std::size_t i = 0; i < square.size(); ++i)
            square[i] = (i / 25) % 2 ? -32767 : 32767;
        WriteTestWav(m_root / "Square.wav", 22050, square);
        m_audio = std::make_unique<RecordingAudio>(m_root.string(), kRate);
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Update appends to the tape, so the length noted before it marks where the new part begins.
    // Only that part is returned.
    std::vector<float> Listen(float seconds)
    {
        const std::size_t from = m_audio->Tape().size();
        m_audio->Update(seconds);
        return { m_audio->Tape().begin() + static_cast<std::ptrdiff_t>(from), m_audio->Tape().end() };
    }

    fs::path m_root;
    std::unique_ptr<RecordingAudio> m_audio;
};

TEST_F(SoftMixerTest, StartsStopsVolumeChangesAndTakeOversGlideInsteadOfJumping)
{
    const ClipId level = m_audio->LoadClip("Level");
    const ClipId low = m_audio->LoadClip("Low");
    const VoiceId voice = m_audio->CreateVoice();
    // At the fastest, 0.5 of full scale over the start's 2 ms: 0.006 a sample.
    const float bound = 0.5f / (SoftMixer::kStartSeconds * kRate) * 1.2f;

    struct Step
    {
        const char* what;
        std::function<void()> act;
    };
    // The steps share one voice and run in order, each starting from the state the one before
    // left: the instant change, for example, goes from 0.2 up to 1.0 on a sound that is still
    // playing.
    const std::vector<Step> steps {
        { "a start", [&] { m_audio->Play(voice, level, true); } },
        { "a volume change", [&] { m_audio->SetVolume(voice, 0.2f, 0.1f); } },
        { "an instant volume change", [&] { m_audio->SetVolume(voice, 1.0f); } },
        { "a new sound on a busy voice", [&] { m_audio->Play(voice, low, true); } },
        { "a stop", [&] { m_audio->Stop(voice); } },
        { "a start at a volume", [&] { m_audio->SetVolume(voice, 0.7f), m_audio->Play(voice, level, false, 0.1f); } },
        { "a voice destroyed while playing", [&] { m_audio->DestroyVoice(voice); } },
    };
    std::vector<float> tape { 0.0f };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.act();
        const std::vector<float> heard = Listen(0.15f);
        // The last sample of the step before is put in front, so a jump exactly where two
        // recordings meet is measured too. For the first step that sample is the silence the tape
        // starts with.
        std::vector<float> joined { tape.back() };
        joined.insert(joined.end(), heard.begin(), heard.end());
        // With a start of 2 ms, or 88.2 samples, the bound is 0.5 / 88.2 * 1.2, about 0.0068; the
        // factor 1.2 leaves some slack.
        EXPECT_LT(LargestStep(joined), bound);
        tape = heard;
    }
    // Within 0.15 seconds a destroyed voice must have faded to exact silence, not merely to
    // something quiet.
    EXPECT_EQ(tape.back(), 0.0f);
}

TEST_F(SoftMixerTest, TheStateChangesAtOnceWhileTheSoundFadesOut)
{
    const ClipId level = m_audio->LoadClip("Level");
    EXPECT_NEAR(m_audio->ClipLength(level), 1.0f, 1e-4f);
    const VoiceId voice = m_audio->CreateVoice();
    m_audio->Play(voice, level, false);
    Listen(0.5f);
    // The voice counts as stopped from this call on, while its sound takes another 0.1 seconds to
    // fade.
    m_audio->Stop(voice, 0.1f);
    EXPECT_FALSE(m_audio->IsPlaying(voice));
    const auto fading = Listen(0.1f);
    // Level plays at 0.5, so the middle of a straight fade is 0.25.
    EXPECT_NEAR(fading[fading.size() / 2], 0.25f, 0.01f); // half way down
    EXPECT_EQ(Listen(0.1f).back(), 0.0f);

    m_audio->Play(voice, level, false); // ends by itself after its length
    // The clip lasts 1 second: after 0.9 it still plays, after 0.9 + 0.2 = 1.1 it has ended
    // without a Stop.
    Listen(0.9f);
    EXPECT_TRUE(m_audio->IsPlaying(voice));
    Listen(0.2f);
    EXPECT_FALSE(m_audio->IsPlaying(voice));
}

TEST_F(SoftMixerTest, TheLimiterHoldsTheLoudestMixUnderTheCeilingAndLeavesAQuietOneAlone)
{
    const ClipId square = m_audio->LoadClip("Square");
    std::vector<VoiceId> voices;
    // The nine voices carry the same wave in step, so without the limiter they would add up to
    // nine times full scale.
    for (int i = 0; i < 9; ++i) // the office's music and a full pool of effects, all at full scale
        voices.push_back(m_audio->CreateVoice()), m_audio->Play(voices.back(), square, true);
    const auto loud = Listen(1.0f);
    EXPECT_LE(Peak(loud), SoftMixer::kCeiling);
    // Staying under the ceiling is not enough, since silence would pass as well; the limiter must
    // also keep the mix near it.
    EXPECT_GT(Peak(loud), SoftMixer::kCeiling * 0.9f);

    for (VoiceId v : voices)
        m_audio->Stop(v);
    Listen(1.0f); // the limiter lets go
    m_audio->SetVolume(voices[0], 0.5f);
    m_audio->Play(voices[0], square, true);
    const auto quiet = Listen(0.5f);
    // The first 4410 samples, a tenth of a second, are left out so that the start does not count.
    // After that a full-scale wave at volume 0.5 must come out at 0.5, with no reduction left over
    // from the loud mix.
    EXPECT_NEAR(Peak(std::vector<float>(quiet.begin() + kRate / 10, quiet.end())), 0.5f, 0.01f);
}

TEST_F(SoftMixerTest, ClipsAreHeldWhilePlayedAndPreloadedOnesForGood)
{
    const ClipId level = m_audio->LoadClip("Level");
    EXPECT_EQ(m_audio->HeldSamples(), 0u); // known by its header only
    const VoiceId voice = m_audio->CreateVoice();
    m_audio->Play(voice, level, true);
    // Counted at the clip's own rate, so one second is 22050 samples although the tape runs at
    // 44100.
    EXPECT_EQ(m_audio->HeldSamples(), 22050u);
    Listen(0.1f);
    m_audio->Stop(voice);
    Listen(0.005f); // still fading out
    // The fade still reads the samples, so they must not be released at the moment of the Stop.
    EXPECT_EQ(m_audio->HeldSamples(), 22050u);
    Listen(0.1f);
    EXPECT_EQ(m_audio->HeldSamples(), 0u);

    m_audio->Preload({ "Low" });
    m_audio->Play(voice, m_audio->LoadClip("Low"), false); // ready at once, read ahead or not
    EXPECT_TRUE(m_audio->IsPlaying(voice));
    m_audio->Stop(voice);
    Listen(0.1f);
    // Exactly one clip remains: Low, kept because it was preloaded. Level was released above.
    EXPECT_EQ(m_audio->HeldSamples(), 22050u);
}

} // namespace
