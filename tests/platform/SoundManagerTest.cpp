#include "platform/SoundManager.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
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

TEST_F(SoundManagerTest, StoppingOneSceneAndPlayingTheNextSwapsAtOnceAndFadesIn)
{
    sound->PlayBGM(eSceneType::StartMenu);
    Steps(4);
    sound->StopBGM(eSceneType::StartMenu);
    sound->PlayBGM(eSceneType::Opening);
    EXPECT_FALSE(Music(eSceneType::StartMenu).IsPlaying());
    EXPECT_FLOAT_EQ(Music(eSceneType::Opening).Volume(), 0.1f);
    harness.Step(1, 0.05f); // half a step: nothing yet
    EXPECT_FLOAT_EQ(Music(eSceneType::Opening).Volume(), 0.1f);
    harness.Step(1, 0.05f);
    EXPECT_FLOAT_EQ(Music(eSceneType::Opening).Volume(), 0.2f);
    Steps(4);
    EXPECT_FLOAT_EQ(Music(eSceneType::Opening).Volume(), 0.6f);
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

TEST_F(SoundManagerTest, EffectsTakeThePlayersInTurnAndStopByName)
{
    const int n = SoundManager::EFFECT_POOL_SIZE;
    sound->PlayEffect(eEffectSoundType::Typing, true);
    for (int i = 1; i < n; ++i)
        sound->PlayEffect(eEffectSoundType::Coin1, false);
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
    // Coin1 was last played by player n-1.
    sound->StopEffect(eEffectSoundType::Coin1);
    EXPECT_FALSE(sound->EffectSource(n - 1)->IsPlaying());
    EXPECT_TRUE(sound->EffectSource(n - 2)->IsPlaying());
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

} // namespace
