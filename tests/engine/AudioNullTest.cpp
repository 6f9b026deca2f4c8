/*
 * Checks how WAV files are read and how voices behave, both in the silent audio and in the
 * SDL-backed one behind the same IAudio interface. The fixture writes a half-second clip under a
 * root folder, and the tests load it by its path without the extension. Most voice tests move time
 * by calling Update with chosen seconds, so the end of a clip can be worked out in advance.
 * CoinClient carries the same check into the headless loop, where the frame time supplies the
 * seconds.
 */
#include "engine/Log.h"
#include "engine/app/ILoopClient.h"
#include "engine/app/MainLoop.h"
#include "engine/audio/ClipIndex.h"
#include "engine/audio/IAudio.h"
#include "engine/scene/World.h"
#include "support/TestWav.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using namespace engine;
namespace fs = std::filesystem;

// A silent clip of this length.
void WriteWav(const fs::path& file, std::uint32_t rate, float seconds)
{
    // Half a second at 8000 Hz makes 4000 zero samples; the cast drops any fraction of a sample.
    WriteTestWav(file, rate, std::vector<std::int16_t>(static_cast<std::size_t>(rate * seconds), 0));
}

class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. TearDown removes the folder with whatever a test added to it.
        m_root = fs::temp_directory_path() / ("audio-test-" + std::to_string(::getpid()));
        WriteWav(m_root / "Sound" / "Effect" / "Coin.wav", 8000, 0.5f);
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path m_root;
};

TEST_F(AudioTest, WavLengthComesFromTheHeader)
{
    EXPECT_NEAR(WavDuration((m_root / "Sound/Effect/Coin.wav").string()), 0.5f, 1e-4);
    const auto broken = m_root / "broken.wav";
    std::ofstream(broken, std::ios::binary) << "RIFF\x10\0\0\0WAVEdata";
    EXPECT_EQ(WavDuration(broken.string()), 0.0f);
    EXPECT_EQ(WavDuration((m_root / "none.wav").string()), 0.0f);
}

TEST_F(AudioTest, WavSamplesAreMixedToMonoAndADamagedLengthReadsWhatIsThere)
{
    const auto file = m_root / "four.wav";
    WriteTestWav(file, 8000, { 100, 300, -50, -150 });
    // Overwrites bytes in place, lowest byte first as WAV fields are stored: 0xFFFFFFF0 over four
    // bytes becomes F0 FF FF FF. Opening with both in and out keeps the rest of the file, where
    // out alone would empty it. The patches add up from one check to the next.
    auto patch = [&](std::streamoff at, std::uint32_t value, int bytes)
    {
        std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(at);
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    WavSamples wav;
    ASSERT_TRUE(ReadWav(file.string(), &wav));
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t> { 100, 300, -50, -150 }));

    patch(50, 0xFFFFFFF0u, 4); // the data's length, far past the end
    ASSERT_TRUE(ReadWav(file.string(), &wav));
    EXPECT_EQ(wav.samples.size(), 4u);

    patch(22, 2, 2); // two channels, four bytes a frame
    patch(32, 4, 2);
    ASSERT_TRUE(ReadWav(file.string(), &wav));
    EXPECT_EQ(wav.channels, 2);
    // Each frame becomes the mean of its two samples: (100 + 300) / 2 = 200 and (-50 - 150) / 2 =
    // -100.
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t> { 200, -100 }));

    patch(34, 8, 2); // 8-bit samples: not ours
    EXPECT_FALSE(ReadWav(file.string(), &wav));
}

TEST_F(AudioTest, NullAudioKeepsTheStateOfItsVoices)
{
    auto audio = CreateNullAudio(m_root.string());
    const ClipId coin = audio->LoadClip("Sound/Effect/Coin");
    ASSERT_NE(coin, kNoClip);
    EXPECT_EQ(audio->LoadClip("Sound/Effect/Coin"), coin);
    EXPECT_NEAR(audio->ClipLength(coin), 0.5f, 1e-4);

    const VoiceId once = audio->CreateVoice();
    const VoiceId looped = audio->CreateVoice();
    audio->SetVolume(once, 0.8f);
    EXPECT_FLOAT_EQ(audio->Volume(once), 0.8f);
    audio->Play(once, coin, false);
    audio->Play(looped, coin, true);
    // 0.3 s is still inside the half-second clip. The second step reaches 0.6 s, which ends the
    // plain voice but not the looped one.
    audio->Update(0.3f);
    EXPECT_TRUE(audio->IsPlaying(once));
    audio->Update(0.3f);
    EXPECT_FALSE(audio->IsPlaying(once)); // over after its length
    EXPECT_TRUE(audio->IsPlaying(looped));
    audio->Stop(looped);
    EXPECT_FALSE(audio->IsPlaying(looped));

    audio->DestroyVoice(once);
    EXPECT_FALSE(audio->IsPlaying(once));
    audio->Play(once, coin, false); // a destroyed voice is ignored
    EXPECT_FALSE(audio->IsPlaying(once));
    // kNoClip leaves a voice silent even when a loop is asked for, so the result of a failed
    // LoadClip can be passed straight on.
    audio->Play(looped, kNoClip, true);
    EXPECT_FALSE(audio->IsPlaying(looped));
}

// Drives the world as the game does and plays the half-second coin at the first frame.
class CoinClient : public ILoopClient
{
public:
    void Attach(IRenderer& renderer, IAudio& audio) override
    {
        World::Instance().Attach(renderer, audio);
        m_audio = &audio;
        m_voice = audio.CreateVoice();
        audio.Play(m_voice, audio.LoadClip("Sound/Effect/Coin"), false);
    }
    void Detach() override
    {
        // Read while the audio given to Attach is still in use; the test looks at the flag only
        // after RunHeadless has returned.
        playingAtTheEnd = m_audio->IsPlaying(m_voice);
        World::Instance().Detach();
    }
    void HandleInput(const InputEvent&) override { }
    void Tick(float deltaSeconds) override { World::Instance().Tick(deltaSeconds); }
    void BuildDrawList(DrawList&, float) override { }
    bool WantsQuit() const override { return false; }

    bool playingAtTheEnd = false;

private:
    // Borrowed in Attach and not freed here.
    IAudio* m_audio = nullptr;
    VoiceId m_voice = -1;
};

TEST_F(AudioTest, TheHeadlessLoopAdvancesTheSoundOnceAFrame)
{
    World::ResetInstance();
    // Each run has a new client, which starts the coin again in its Attach. The client never calls
    // Update itself. Advancing the sound twice a frame would reach 0.8 s in four frames and fail
    // the first check; not advancing it would fail the second.
    const auto played = [&](int frames)
    {
        CoinClient client;
        HeadlessOptions options;
        options.frames = frames;
        options.frameTime = 0.1f;
        options.resourceDir = m_root.string();
        EXPECT_EQ(RunHeadless(client, options), 0);
        return client.playingAtTheEnd;
    };
    EXPECT_TRUE(played(4)); // 0.4 s of a 0.5 s clip
    EXPECT_FALSE(played(6));
    World::ResetInstance();
}

TEST_F(AudioTest, MissingClipIsLoggedOnce)
{
    auto audio = CreateNullAudio(m_root.string());
    LogCapture log;
    EXPECT_EQ(audio->LoadClip("Sound/Effect/Nothing"), kNoClip);
    // The second load fails like the first but may not add another warning.
    EXPECT_EQ(audio->LoadClip("Sound/Effect/Nothing"), kNoClip);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_TRUE(log.Contains("Sound/Effect/Nothing"));
}

TEST_F(AudioTest, WithoutASoundDeviceTheNullAudioPlaysOn)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because a later setenv may invalidate the text that getenv returned.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    auto audio = CreateAudio(m_root.string());
    // The variable is put back before the first assertion that could leave the test early, so
    // later tests do not inherit the unusable driver.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    const VoiceId voice = audio->CreateVoice();
    audio->Play(voice, audio->LoadClip("Sound/Effect/Coin"), false);
    EXPECT_TRUE(audio->IsPlaying(voice));
}

TEST_F(AudioTest, MixerPlaysOnTheDummyDevice)
{
    // The last argument, 0, keeps a driver already chosen in the environment; the dummy one is a
    // default that needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto audio = CreateAudio(m_root.string());
    const ClipId coin = audio->LoadClip("Sound/Effect/Coin");
    ASSERT_NE(coin, kNoClip);
    EXPECT_NEAR(audio->ClipLength(coin), 0.5f, 0.01f);
    const VoiceId voice = audio->CreateVoice();
    audio->SetVolume(voice, 0.5f);
    EXPECT_FLOAT_EQ(audio->Volume(voice), 0.5f);
    audio->Play(voice, coin, true);
    EXPECT_TRUE(audio->IsPlaying(voice));
    audio->Stop(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
}

} // namespace
