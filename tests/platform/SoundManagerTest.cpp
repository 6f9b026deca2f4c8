#include "platform/SoundManager.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/testing/RecordingAudio.h"
#include "support/TestWav.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using engine::AudioSource;

engine::HarnessOptions WithAudio(const std::string& root)
{
    engine::HarnessOptions options;
    options.audio = engine::CreateNullAudio(root);
    return options;
}

class SoundManagerTest : public ::testing::Test
{
protected:
    explicit SoundManagerTest(const std::string& audioRoot = ORLUMET_RES_DIR)
        : harness(WithAudio(audioRoot))
    {
        GameManager::ResetInstance();
        GameManager::Instance().SetSettingSound(true);
        object = harness.GetWorld().Instantiate("Prefabs/SoundManager");
        sound = object ? object->GetComponent<SoundManager>() : nullptr;
    }
    ~SoundManagerTest() override { GameManager::ResetInstance(); }

    void SetUp() override { ASSERT_NE(sound, nullptr); }

    // Fade steps come every 0.1 s; two frames make one.
    void Steps(int steps) { harness.Step(2 * steps, 0.05f); }
    AudioSource& Music(eSceneType type) { return *sound->BGMSource(type); }

    engine::Harness harness;
    engine::GameObject* object = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, TheTemplateMakesTheInstanceThatOutlivesScenes)
{
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_EQ(object->Name(), "SoundManager(Clone)");
    EXPECT_TRUE(object->KeptAcrossScenes());
    EXPECT_EQ(Music(eSceneType::GameMain).ClipPath(), "Sound/BGM/GameMain");
    EXPECT_TRUE(Music(eSceneType::GameMain).HasClip());
    EXPECT_TRUE(Music(eSceneType::StartMenu).Loop());

    // A second copy is kept too, but the first stays the one in use.
    engine::GameObject* second = harness.GetWorld().Instantiate("Prefabs/SoundManager");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->KeptAcrossScenes());
    EXPECT_EQ(SoundManager::Instance(), sound);

    const engine::SceneRegistration scene(41, [](engine::World& world) { world.CreateObject("Scene41"); });
    ASSERT_TRUE(harness.GetWorld().LoadScene(41));
    harness.Step();
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_NE(harness.Find("SoundManager(Clone)"), nullptr);
    engine::SceneRegistry::Instance().Unregister(41);

    harness.GetWorld().Destroy(*object);
    harness.Step();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST_F(SoundManagerTest, EachSceneFadesItsOwnMusicInToItsVolume)
{
    struct Case
    {
        eSceneType scene;
        int steps;
        float volume;
    };
    for (const Case& c : { Case { eSceneType::StartMenu, 4, 0.5f }, Case { eSceneType::Opening, 5, 0.6f },
             Case { eSceneType::GameMain, 7, 0.8f } })
    {
        SCOPED_TRACE(static_cast<int>(c.scene));
        sound->PlayBGM(c.scene);
        EXPECT_EQ(sound->currSceneType(), c.scene);
        EXPECT_TRUE(Music(c.scene).IsPlaying());
        EXPECT_FLOAT_EQ(Music(c.scene).Volume(), 0.1f);
        for (eSceneType other : { eSceneType::StartMenu, eSceneType::Opening, eSceneType::GameMain })
            EXPECT_EQ(Music(other).IsPlaying(), other == c.scene);
        Steps(c.steps - 1);
        EXPECT_LT(Music(c.scene).Volume(), c.volume);
        EXPECT_TRUE(sound->checkTime());
        Steps(1);
        EXPECT_FLOAT_EQ(Music(c.scene).Volume(), c.volume);
        EXPECT_FALSE(sound->checkTime());
    }
}

TEST_F(SoundManagerTest, StoppingOneSceneAndPlayingTheNextCrossFades)
{
    sound->PlayBGM(eSceneType::StartMenu);
    Steps(4);
    sound->StopBGM(eSceneType::StartMenu);
    sound->PlayBGM(eSceneType::Opening);
    // The start menu's music fades out under the opening's as it fades in.
    EXPECT_TRUE(Music(eSceneType::StartMenu).IsPlaying());
    EXPECT_FLOAT_EQ(Music(eSceneType::Opening).Volume(), 0.1f);
    harness.Step(1, 0.05f); // half a step: nothing yet
    EXPECT_FLOAT_EQ(Music(eSceneType::Opening).Volume(), 0.1f);
    harness.Step(1, 0.05f);
    EXPECT_FLOAT_EQ(Music(eSceneType::Opening).Volume(), 0.2f);
    EXPECT_FLOAT_EQ(Music(eSceneType::StartMenu).Volume(), 0.4f);
    Steps(4);
    EXPECT_FLOAT_EQ(Music(eSceneType::Opening).Volume(), 0.6f);
    EXPECT_FALSE(Music(eSceneType::StartMenu).IsPlaying());
    EXPECT_FALSE(sound->checkTime());

    // The loading scene's stop fades the opening music out and then stops it.
    sound->StopBGM(eSceneType::Opening);
    Steps(5);
    EXPECT_TRUE(Music(eSceneType::Opening).IsPlaying());
    Steps(1);
    EXPECT_FALSE(Music(eSceneType::Opening).IsPlaying());
    EXPECT_FLOAT_EQ(Music(eSceneType::Opening).Volume(), 0.0f);
    EXPECT_FALSE(sound->checkTime());
}

TEST_F(SoundManagerTest, AMusicNoLongerFadedByTheTimerIsStoppedNotLeftPlaying)
{
    // Fever time ends (the title's music out, the office's in), and the career ends at once:
    // the office's stop takes the timer's fade, the title's music must still come to an end.
    sound->PlayBGM(eSceneType::StartMenu);
    Steps(4);
    sound->StopBGM(eSceneType::StartMenu);
    sound->PlayBGM(eSceneType::GameMain);
    Steps(1);
    sound->StopBGM(eSceneType::GameMain);
    EXPECT_FALSE(Music(eSceneType::StartMenu).IsPlaying());
    Steps(2);
    EXPECT_FALSE(Music(eSceneType::GameMain).IsPlaying());

    // A music still playing when another starts is stopped too, not mixed under it.
    sound->PlayBGM(eSceneType::Opening);
    Steps(5);
    sound->PlayBGM(eSceneType::GameMain);
    EXPECT_FALSE(Music(eSceneType::Opening).IsPlaying());
}

TEST_F(SoundManagerTest, RequestsThatFindNothingToDoChangeNothing)
{
    sound->StopBGM(eSceneType::Opening); // not playing
    EXPECT_EQ(sound->prevSceneType(), eSceneType::Opening);
    EXPECT_FALSE(sound->checkTime());

    sound->PlayBGM(eSceneType::GameMain);
    Steps(7);
    sound->PlayBGM(eSceneType::GameMain); // already playing: no fade-in
    EXPECT_FLOAT_EQ(Music(eSceneType::GameMain).Volume(), 0.8f);
    EXPECT_FALSE(sound->checkTime());

    // The loading scene has no music: the request is recorded and the music goes on as it was.
    sound->PlayBGM(eSceneType::Loading);
    EXPECT_EQ(sound->currSceneType(), eSceneType::Loading);
    Steps(3);
    EXPECT_TRUE(Music(eSceneType::GameMain).IsPlaying());
    EXPECT_FLOAT_EQ(Music(eSceneType::GameMain).Volume(), 0.8f);
}

TEST_F(SoundManagerTest, PlayingTheMusicThatIsFadingOutTakesItBackUp)
{
    // A scene loaded again right after its stop request: its music must not end.
    sound->PlayBGM(eSceneType::GameMain);
    Steps(7);
    sound->StopBGM(eSceneType::GameMain);
    Steps(3);
    EXPECT_NEAR(Music(eSceneType::GameMain).Volume(), 0.5f, 1e-4f);
    sound->PlayBGM(eSceneType::GameMain);
    Steps(10);
    EXPECT_TRUE(Music(eSceneType::GameMain).IsPlaying());
    EXPECT_FLOAT_EQ(Music(eSceneType::GameMain).Volume(), 0.8f);
    EXPECT_FALSE(sound->checkTime());

    // And the other way round: a stop during the fade-in still fades the music out.
    sound->PlayBGM(eSceneType::StartMenu);
    Steps(1);
    sound->StopBGM(eSceneType::StartMenu);
    Steps(2);
    EXPECT_FALSE(Music(eSceneType::StartMenu).IsPlaying());
    EXPECT_FALSE(sound->checkTime());
}

TEST_F(SoundManagerTest, TheSoundSwitchSilencesMusicStartsAndEffects)
{
    GameManager::Instance().SetSettingSound(false);
    sound->PlayBGM(eSceneType::GameMain);
    EXPECT_EQ(sound->currSceneType(), eSceneType::GameMain);
    EXPECT_FALSE(Music(eSceneType::GameMain).IsPlaying());
    sound->PlayEffect(eEffectSoundType::MenuClick, false);
    EXPECT_EQ(sound->effectIndex(), 0);
    EXPECT_FALSE(sound->EffectSource(0)->IsPlaying());

    GameManager::Instance().SetSettingSound(true); // switched on in the office
    sound->PlayBGM(eSceneType::GameMain);
    EXPECT_TRUE(Music(eSceneType::GameMain).IsPlaying());
    sound->PlayEffect(eEffectSoundType::MenuClick, false);
    EXPECT_TRUE(sound->EffectSource(0)->IsPlaying());
}

// Effects of different names, so that none is held back as a repeat.
constexpr std::array kPoolFill { eEffectSoundType::Coin1, eEffectSoundType::Coin2, eEffectSoundType::Coin3,
    eEffectSoundType::Chair1, eEffectSoundType::Chair2, eEffectSoundType::Chair3, eEffectSoundType::PaperTurn1 };
static_assert(kPoolFill.size() + 1 == SoundManager::EFFECT_POOL_SIZE);

TEST_F(SoundManagerTest, EffectsTakeThePlayersInTurnAndStopByName)
{
    const int n = SoundManager::EFFECT_POOL_SIZE;
    sound->PlayEffect(eEffectSoundType::Typing, true);
    for (eEffectSoundType type : kPoolFill)
        sound->PlayEffect(type, false);
    EXPECT_EQ(sound->effectIndex(), 0);
    AudioSource& first = *sound->EffectSource(0);
    EXPECT_EQ(first.ClipPath(), "Sound/Effect/Typing");
    EXPECT_TRUE(first.Loop());
    EXPECT_FLOAT_EQ(first.Volume(), SoundManager::EFFECT_VOLUME);

    sound->StopEffect(eEffectSoundType::Typing);
    EXPECT_FALSE(first.IsPlaying());
    sound->StopEffect(eEffectSoundType::Burning); // never played: ignored

    // One more than the pool: player 0 again.
    sound->PlayEffect(eEffectSoundType::Coin2, false);
    EXPECT_EQ(first.ClipPath(), "Sound/Effect/Coin2");
    EXPECT_FALSE(first.Loop());
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_EQ(sound->effectIndex(), 1);
    // PaperTurn1 was last played by player n-1.
    sound->StopEffect(eEffectSoundType::PaperTurn1);
    EXPECT_FALSE(sound->EffectSource(n - 1)->IsPlaying());
    EXPECT_TRUE(sound->EffectSource(n - 2)->IsPlaying());
}

TEST_F(SoundManagerTest, AFreePlayerIsTakenBeforeABusyOne)
{
    sound->PlayEffect(eEffectSoundType::Typing, true);
    for (eEffectSoundType type : kPoolFill)
        sound->PlayEffect(type, false);
    sound->StopEffect(eEffectSoundType::Chair1); // player 4 falls free
    sound->PlayEffect(eEffectSoundType::MenuClick, false);
    EXPECT_EQ(sound->EffectSource(4)->ClipPath(), "Sound/Effect/MenuClick");
    EXPECT_TRUE(sound->EffectSource(0)->IsPlaying()); // the looping typing goes on
    EXPECT_EQ(sound->effectIndex(), 5);

    // All busy: the next in turn is taken, and the effect it played before no longer names it.
    sound->PlayEffect(eEffectSoundType::HelpIcon, false);
    EXPECT_EQ(sound->EffectSource(5)->ClipPath(), "Sound/Effect/HelpIcon");
    sound->StopEffect(eEffectSoundType::Chair2);
    EXPECT_TRUE(sound->EffectSource(5)->IsPlaying());
}

TEST_F(SoundManagerTest, OneEffectStartsAtMostTwiceWithinItsRepeatTime)
{
    for (int i = 0; i < 4; ++i)
        sound->PlayEffect(eEffectSoundType::Coin1, false);
    EXPECT_EQ(sound->effectIndex(), 2);
    harness.Step(1, 0.03f);
    sound->PlayEffect(eEffectSoundType::Coin1, false); // the first two are 30 ms old
    EXPECT_EQ(sound->effectIndex(), 2);
    sound->PlayEffect(eEffectSoundType::Coin2, false); // another effect is not held back
    EXPECT_EQ(sound->effectIndex(), 3);
    harness.Step(1, 0.03f);
    sound->PlayEffect(eEffectSoundType::Coin1, false);
    sound->PlayEffect(eEffectSoundType::Coin1, false);
    sound->PlayEffect(eEffectSoundType::Coin1, false);
    EXPECT_EQ(sound->effectIndex(), 5);
}

TEST_F(SoundManagerTest, MissingPlayersAreLogged)
{
    sound->PlayEffect(eEffectSoundType::AddWork, false);
    harness.GetWorld().Destroy(sound->EffectSource(0)->GetGameObject());
    harness.Step();
    engine::LogCapture log;
    sound->StopEffect(eEffectSoundType::AddWork);
    sound->SetEffectSources({});
    sound->PlayEffect(eEffectSoundType::AddWork, false);
    EXPECT_EQ(log.Warnings(),
        (std::vector<std::string> {
            "SoundManager:: StopEffect - sound is null.", "SoundManager:: PlayEffect - sound is null." }));
}

// Clips from a folder without sounds.
class SoundManagerNoClipsTest : public SoundManagerTest
{
protected:
    SoundManagerNoClipsTest()
        : SoundManagerTest(ORLUMET_TEST_FIXTURES)
    {
    }
};

TEST_F(SoundManagerNoClipsTest, AMissingClipIsLoggedWithItsPathAndPlaysNothing)
{
    engine::LogCapture log;
    sound->PlayEffect(eEffectSoundType::MenuClick, false);
    sound->PlayEffect(eEffectSoundType::MenuClick, false);
    EXPECT_EQ(log.Warnings().back(), "SoundManager:: PlayEffect - clip is null. path: Sound/Effect/MenuClick");
    int warnings = 0;
    for (const std::string& line : log.Warnings())
        warnings += line.rfind("SoundManager::", 0) == 0 ? 1 : 0;
    EXPECT_EQ(warnings, 2); // asked for again each time
    EXPECT_EQ(sound->effectIndex(), 0);
    EXPECT_FALSE(sound->EffectSource(0)->IsPlaying());
}

// What a player hears, through the real mixer onto a tape.
class SoundManagerHeardTest : public ::testing::Test
{
protected:
    static engine::HarnessOptions Recording(const std::filesystem::path& root)
    {
        engine::HarnessOptions options;
        options.audio = std::make_unique<engine::RecordingAudio>(root.string());
        return options;
    }
    explicit SoundManagerHeardTest(const std::filesystem::path& root)
        : harness(Recording(root))
    {
        GameManager::ResetInstance();
        GameManager::Instance().SetSettingSound(true);
        object = harness.GetWorld().Instantiate("Prefabs/SoundManager");
        sound = object->GetComponent<SoundManager>();
    }
    ~SoundManagerHeardTest() override { GameManager::ResetInstance(); }
    const std::vector<float>& Tape() { return static_cast<engine::RecordingAudio&>(harness.Audio()).Tape(); }

    engine::Harness harness;
    engine::GameObject* object = nullptr;
    SoundManager* sound = nullptr;
};

// Music of one steady level: any jump of a volume is a jump on the tape.
std::filesystem::path SteadyMusic()
{
    const auto root = std::filesystem::temp_directory_path() / ("steady-music-" + std::to_string(::getpid()));
    for (const char* name : { "StartMenu", "Opening", "GameMain" })
        WriteTestWav(root / "Sound" / "BGM" / (std::string(name) + ".wav"), 22050,
            std::vector<std::int16_t>(22050, 13107)); // 0.4
    return root;
}

class SoundManagerSteadyMusicTest : public SoundManagerHeardTest
{
protected:
    SoundManagerSteadyMusicTest()
        : SoundManagerHeardTest(SteadyMusic())
    {
    }
    ~SoundManagerSteadyMusicTest() override { std::filesystem::remove_all(SteadyMusic()); }
};

TEST_F(SoundManagerSteadyMusicTest, SceneChangesAndFeverTimeCrossFadeWithoutAJump)
{
    // The loading scene's stop and the next scene's start; fever time in and out of the office.
    struct Change
    {
        eSceneType from, to;
    };
    sound->PlayBGM(eSceneType::StartMenu);
    harness.Step(30, 1 / 60.0f);
    for (const Change& c :
        { Change { eSceneType::StartMenu, eSceneType::Opening }, Change { eSceneType::Opening, eSceneType::GameMain },
            Change { eSceneType::GameMain, eSceneType::StartMenu },
            Change { eSceneType::StartMenu, eSceneType::GameMain } })
    {
        SCOPED_TRACE(static_cast<int>(c.to));
        const std::size_t from = Tape().size();
        sound->StopBGM(c.from);
        sound->PlayBGM(c.to);
        harness.Step(90, 1 / 60.0f);
        float step = 0;
        for (std::size_t i = from; i < Tape().size(); ++i)
            step = std::max(step, std::abs(Tape()[i] - Tape()[i - 1]));
        // A fade's slope is 0.4 x 0.1 a step over 4410 samples; a cut would jump by 0.2 or more.
        EXPECT_LT(step, 1e-4f);
        EXPECT_NEAR(Tape().back(), 0.4f * SoundManager::BGMVolume(c.to), 1e-3f);
    }
}

class SoundManagerShippedSoundsTest : public SoundManagerHeardTest
{
protected:
    SoundManagerShippedSoundsTest()
        : SoundManagerHeardTest(ORLUMET_RES_DIR)
    {
    }
};

TEST_F(SoundManagerShippedSoundsTest, TheLoudestMixTheGameCanMakeStaysUnderFullScale)
{
    // The office's music at its volume under a full pool of the loudest effects, each twice.
    sound->PlayBGM(eSceneType::GameMain);
    harness.Step(60, 1 / 60.0f);
    for (int frame = 0; frame < 30; ++frame)
    {
        for (eEffectSoundType type : { eEffectSoundType::Coin1, eEffectSoundType::Coin2, eEffectSoundType::Coin3,
                 eEffectSoundType::PromotionSuccess, eEffectSoundType::FeverTime, eEffectSoundType::GameEndText })
            sound->PlayEffect(type, false);
        harness.Step(1, 1 / 60.0f);
    }
    float peak = 0;
    for (float s : Tape())
        peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, engine::SoftMixer::kCeiling);
}

TEST_F(SoundManagerShippedSoundsTest, OnlyTheMusicOfTheSceneOfNowIsHeld)
{
    auto& mixer = static_cast<engine::SoftMixer&>(harness.Audio());
    const std::size_t minute = 60 * 22050;
    sound->PlayBGM(eSceneType::StartMenu);
    harness.Step(10, 0.1f);
    EXPECT_LT(mixer.HeldSamples(), minute); // the title's music and the effects, not the office's
    sound->StopBGM(eSceneType::StartMenu);
    sound->PlayBGM(eSceneType::GameMain);
    harness.Step(20, 0.1f);
    const std::size_t office = mixer.HeldSamples();
    sound->StopBGM(eSceneType::GameMain);
    sound->PlayBGM(eSceneType::StartMenu);
    harness.Step(20, 0.1f);
    EXPECT_GT(office, 2 * minute);
    EXPECT_LT(mixer.HeldSamples(), minute);
}

} // namespace
