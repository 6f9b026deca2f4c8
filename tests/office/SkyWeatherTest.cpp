/*
 * Steps the sky strips, the timed office sounds and the weather particles through frames of chosen
 * length and compares positions, clip names and sprites with worked values. Random draws are
 * scripted before the call or frame that uses them, and the clock is set before a weather refresh
 * because the month selects the season. The game state, tick list, random source and clock are
 * shared by the whole process, so the fixture resets them around each test. Objects get one frame
 * to start before most tests measure them.
 */
#include "core/GameManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UISprite.h"
#include "office/CompanyWeather.h"
#include "office/KwWeatherAnimation.h"
#include "office/SkyBackground.h"
#include "office/UpdateManager.h"
#include "platform/SoundManager.h"
#include "support/EffectLog.h"
#include "support/Screenshots.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Holds a world with a live SoundManager and a log of the effects it plays, so tests can ask which
// clips started.
class SkyWeatherTest : public ::testing::Test
{
protected:
    SkyWeatherTest()
        : harness(PictureHarnessOptions())
    {
    }

    void SetUp() override
    {
        GameManager::ResetInstance();
        // Has to follow the reset, since the setting belongs to the new instance.
        GameManager::Instance().SetSettingSound(true);
        UpdateManager::ResetInstance();
        engine::Random::ResetInstance();
        engine::GameObject* object = world.Instantiate("Prefabs/SoundManager");
        // A failed ASSERT leaves SetUp at once, and the test body is then not run.
        ASSERT_NE(object, nullptr);
        sound = object->GetComponent<SoundManager>();
        effects.emplace(*sound);
    }
    void TearDown() override
    {
        // Some tests fix the clock, which would otherwise stay fixed for the tests that follow.
        engine::Clock::UseSystemClock();
        engine::Random::ResetInstance();
        UpdateManager::ResetInstance();
        GameManager::ResetInstance();
    }

    // One frame as the office runs it: the world, then the office's own ticks; the effects
    // started in it are recorded by their clip names.
    void Frame(float dt = engine::Harness::kFrameTime)
    {
        harness.Step(1, dt);
        UpdateManager::Instance().Kw_OnUpdate();
        effects->Poll();
    }
    const std::vector<std::string>& Played() const { return effects->Played(); }

    SkyBackground& MakeSky()
    {
        engine::GameObject* object = world.Instantiate("Prefabs/SkyBackground");
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<SkyBackground>();
    }

    CompanyWeather& MakeWeather()
    {
        engine::GameObject* object = world.Instantiate("Prefabs/CompanyWeather");
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<CompanyWeather>();
    }

    engine::Harness harness;
    // Bound from the harness, so it must be declared after it.
    engine::World& world = harness.GetWorld();
    SoundManager* sound = nullptr;
    // Optional because it needs the SoundManager that SetUp creates. Declared after the harness,
    // it is also destroyed before it.
    mutable std::optional<EffectLog> effects;
};

// Frames of 0.6 s make one sound check every third frame.
constexpr float kCheckFrame = 0.6f;
constexpr int kFramesPerCheck = 3;

// Finds a sky strip by its path; i counts from 1, so 1 gives Back01. The clone suffix is part of
// the name of an instantiated prefab.
engine::Transform& Strip(engine::Harness& harness, int i)
{
    return harness.Find("SkyBackground(Clone)/Back0" + std::to_string(i))->GetTransform();
}

TEST_F(SkyWeatherTest, SkyStripsStepLeftEachFrameAndWrapAroundStillMovingThatFrame)
{
    MakeSky();
    Frame(); // Start
    // Read after the starting frame, so the later differences hold movement steps only.
    const float first = Strip(harness, 1).LocalPosition().x;
    Frame();
    EXPECT_FLOAT_EQ(Strip(harness, 1).LocalPosition().x, first - 0.4f);

    // At -4471 the strip is past the edge at -4470. It is put at 4470 and then takes its 0.4 step
    // in the same frame, which gives 4469.6. Its y of 7 is kept, while z goes from 3 to 0.
    Strip(harness, 2).SetLocalPosition({ -4471.0f, 7.0f, 3.0f });
    Frame(0.5f); // the step does not follow the frame time
    const engine::Vec3 wrapped = Strip(harness, 2).LocalPosition();
    EXPECT_FLOAT_EQ(wrapped.x, 4469.6f);
    EXPECT_FLOAT_EQ(wrapped.y, 7.0f);
    EXPECT_FLOAT_EQ(wrapped.z, 0.0f);
    // Two frames make two steps of 0.4, although the second frame was much longer.
    EXPECT_FLOAT_EQ(Strip(harness, 1).LocalPosition().x, first - 0.8f);

    // Exactly at the edge is not past it.
    Strip(harness, 3).SetLocalPosition({ -4470.0f, 0.0f, 0.0f });
    Frame();
    // The edge is tested before the step, so -4470.4 stands until the next frame.
    EXPECT_FLOAT_EQ(Strip(harness, 3).LocalPosition().x, -4470.4f);
}

TEST_F(SkyWeatherTest, SkyStandsStillWhilePausedOrAfterTheEnd)
{
    MakeSky();
    Frame();
    // The first round pauses the game and the second ends it. Both flags are cleared after each
    // round, so the two conditions are tested apart.
    for (const bool ended : { false, true })
    {
        if (ended)
            GameManager::Instance().SetGameEnd(true);
        else
            GameManager::Instance().SetGamePause();
        const float x = Strip(harness, 1).LocalPosition().x;
        // These 120 frames cover the time of 40 checks, well beyond the 12 that the bird needs at
        // its shortest first wait. Silence here therefore comes from the stop.
        for (int i = 0; i < 40 * kFramesPerCheck; ++i)
            Frame(kCheckFrame);
        EXPECT_FLOAT_EQ(Strip(harness, 1).LocalPosition().x, x);
        EXPECT_TRUE(Played().empty());
        GameManager::Instance().SetGameResume();
        GameManager::Instance().SetGameEnd(false);
    }
}

TEST_F(SkyWeatherTest, ASoundPlaysOnTheFirstCheckItsCountIsPastItsWaitThenWaitsAgain)
{
    // The bird's and the pen's first waits at their least, the others' at their most: the
    // bird waits 10 counted seconds and plays when 11 are counted, on the twelfth check; its
    // next wait (20 to 25) is the least again.
    engine::Random::Instance().ScriptFloat({ 0, 0, 100, 100, 100, 100, 0 });
    MakeSky();
    Frame(kCheckFrame); // Start
    int checks = 0;
    auto check = [&]
    {
        for (int i = 0; i < kFramesPerCheck; ++i)
            Frame(kCheckFrame);
        ++checks;
    };
    // The cap of 100 ends the loop if a sound never comes, and the count below then fails.
    while (Played().empty() && checks < 100)
        check();
    // The first check sees a count of 0, so the twelfth sees 11, the first value above a wait of
    // 10.
    EXPECT_EQ(checks, 12);
    EXPECT_EQ(Played(), (std::vector<std::string> { "MorningBird" }));
    // The pen (wait 15) is next, at the seventeenth check.
    while (Played().size() < 2 && checks < 100)
        check();
    // The same sum for a wait of 15: the seventeenth check sees 16.
    EXPECT_EQ(checks, 17);
    EXPECT_EQ(Played().back(), "PenWriting");
    // Then the bird again, 21 checks after its first time.
    while (Played().size() < 3 && checks < 100)
        check();
    // After a play, the 21st check is the first to see more than 20, and 12 + 21 = 33.
    EXPECT_EQ(checks, 33);
    EXPECT_EQ(Played().back(), "MorningBird");
}

TEST_F(SkyWeatherTest, TheVariantOfASoundFollowsItsCountAtPlayTime)
{
    // Waits at their most, so nothing plays by itself in the first 20 checks.
    engine::Random::Instance().ScriptFloat({ 100, 100, 100, 100, 100, 100 });
    SkyBackground& sky = MakeSky();
    Frame(kCheckFrame);
    // One row for each count from 0 to 3. The variant is the count modulo 3, plus 1, so count 3 is
    // back at the first variant.
    const std::vector<std::vector<std::string>> expected {
        { "Chair1", "PaperTurn1", "CarHorn1", "CarPassing1" },
        { "Chair2", "PaperTurn2", "CarHorn2", "CarPassing2" },
        { "Chair3", "PaperTurn3", "CarHorn3" }, // a passing car is silent here
        { "Chair1", "PaperTurn1", "CarHorn1", "CarPassing1" },
    };
    for (std::size_t count = 0; count < expected.size(); ++count)
    {
        // Drops what the previous round recorded, so the comparison holds only the four direct
        // calls, in call order.
        effects->Clear();
        sky.PlayChairEffect();
        sky.PlayPaperTurnEffect();
        sky.PlayCarHornEffect();
        sky.PlayCarPassingEffect();
        EXPECT_EQ(Played(), expected[count]) << "count " << count;
        effects->Clear();
        // One check raises the counts by one. Playing a sound directly does not restart its count,
        // or the next row would show the first variant again.
        for (int i = 0; i < kFramesPerCheck; ++i)
            Frame(kCheckFrame);
        EXPECT_TRUE(Played().empty());
    }
}

// One month and roll with what should be visible. The group can be shown while both its background
// and its particles are hidden, as in December with a roll of 4.
struct WeatherCase
{
    int month;
    int roll;
    bool group;
    std::string background; // empty: hidden
    eWeatherType particles; // None: hidden
};

TEST_F(SkyWeatherTest, TheWeatherRollShowsRainOrTheSeasonsWeatherByMonth)
{
    // A roll of 2 brings rain in March but nothing in January or December; a roll of 4 asks for
    // the season's weather. Rolls 1 and 10 hide the group.
    const std::vector<WeatherCase> cases {
        { 1, 4, true, "CompanyWeatherSnowBG", eWeatherType::Snow },
        { 2, 4, true, "CompanyWeatherSnowBG", eWeatherType::Snow },
        { 1, 2, false, "", eWeatherType::None },
        { 12, 2, false, "", eWeatherType::None },
        { 12, 4, true, "", eWeatherType::None },
        { 3, 4, true, "", eWeatherType::None },
        { 3, 2, true, "CompanyWeatherRain", eWeatherType::Rain },
        { 4, 4, true, "", eWeatherType::Blossom },
        { 10, 4, true, "", eWeatherType::FallFoliage },
        { 11, 4, true, "", eWeatherType::FallFoliage },
        { 7, 1, false, "", eWeatherType::None },
        { 7, 10, false, "", eWeatherType::None },
    };
    CompanyWeather& weather = MakeWeather();
    Frame();
    for (const WeatherCase& c : cases)
    {
        SCOPED_TRACE("month " + std::to_string(c.month) + ", roll " + std::to_string(c.roll));
        // Rain first, so every case starts from weather that was shown.
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 5, 10, 9, 0, 0));
        engine::Random::Instance().Script({ 2 });
        weather.RefreshCompanyWeather();
        // Shows that the rain really appeared; without it, a case that expects hidden particles
        // could pass without hiding them.
        ASSERT_TRUE(weather.weatherEffectGroup()->ActiveSelf());

        engine::Clock::Set(*engine::DateTime::FromCivil(2026, c.month, 10, 9, 0, 0));
        // Each refresh is given its own roll, after the one scripted for the rain.
        engine::Random::Instance().Script({ c.roll });
        weather.RefreshCompanyWeather();
        EXPECT_EQ(weather.weatherGroup()->ActiveSelf(), c.group);
        engine::GameObject& background = weather.weatherBackground()->GetGameObject();
        EXPECT_EQ(background.ActiveSelf(), !c.background.empty());
        if (!c.background.empty())
        {
            EXPECT_EQ(weather.weatherBackground()->SpriteName(), c.background);
            // A name can be set without a picture behind it, so the atlas lookup is checked as
            // well.
            EXPECT_FALSE(weather.weatherBackground()->IsMissing());
        }
        EXPECT_EQ(weather.weatherEffectGroup()->ActiveSelf(), c.particles != eWeatherType::None);
        if (c.particles != eWeatherType::None)
        {
            // Particles share one weather type. It is compared only when they are shown.
            for (const auto& particle : weather.weatherEffectArr())
                EXPECT_EQ(particle.Get()->weatherType(), c.particles);
        }
    }
}

TEST_F(SkyWeatherTest, ParticlesSwayFromTheirSideAndTakeOneOfThreeLooks)
{
    CompanyWeather& weather = MakeWeather();
    Frame();
    const auto& particles = weather.weatherEffectArr();
    ASSERT_GE(particles.size(), 4u);
    // The look is the index modulo 3, so index 3 takes the first picture again.
    const std::vector<std::string> looks { "CompanyWeatherSnowEffect01", "CompanyWeatherSnowEffect02",
        "CompanyWeatherSnowEffect03", "CompanyWeatherSnowEffect01" };
    for (int i = 0; i < 4; ++i)
    {
        KwWeatherAnimation& particle = *particles[static_cast<std::size_t>(i)].Get();
        particle.Init(eWeatherType::Snow, i);
        engine::UISprite& sprite = *particle.Sprite();
        EXPECT_EQ(sprite.SpriteName(), looks[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(sprite.IsMissing());
        // The sprite is drawn at five times the width of its atlas frame.
        EXPECT_EQ(sprite.Width(), 5 * sprite.Frame()->rect.w);
        EXPECT_EQ(particle.directionType(),
            i % 2 == 0 ? KwWeatherAnimation::eDirectionType::Right : KwWeatherAnimation::eDirectionType::Left);
        const float x = particle.pos().x;
        // The draws are not scripted here, so the half-width is checked against its limits and not
        // against one value.
        EXPECT_GE(particle.endPosRight() - x, KwWeatherAnimation::MOVE_WIDTH_MIN);
        EXPECT_LE(particle.endPosRight() - x, KwWeatherAnimation::MOVE_WIDTH_MAX);
        // The particle starts midway between its two ends.
        EXPECT_FLOAT_EQ(particle.endPosRight() - x, x - particle.endPosLeft());
    }
}

TEST_F(SkyWeatherTest, ASwayingParticleTurnsAtItsEndsAndFallsAsItGoes)
{
    engine::GameObject& object = world.CreateObject("Flake");
    object.AddComponent<engine::UISprite>();
    KwWeatherAnimation& flake = object.AddComponent<KwWeatherAnimation>();
    Frame();
    // Sideways 1, down 0.5, half-width 30 around x 0.
    engine::Random::Instance().ScriptFloat({ 1.0f, 0.5f, 30.0f });
    flake.Init(eWeatherType::Snow, 0);
    std::vector<KwWeatherAnimation::eDirectionType> turns;
    float lowest = flake.pos().y;
    for (int i = 0; i < 200; ++i)
    {
        const KwWeatherAnimation::eDirectionType before = flake.directionType();
        Frame(0.02f); // each frame is one step
        if (flake.directionType() != before)
            turns.push_back(flake.directionType());
        // Strictly lower after each step, including the steps on which the flake turns.
        EXPECT_LT(flake.pos().y, lowest);
        lowest = flake.pos().y;
        // The flake may pass its end at 30 by one sideways step before it turns.
        EXPECT_GE(flake.pos().x, -31.0f);
        EXPECT_LE(flake.pos().x, 31.0f);
    }
    using Dir = KwWeatherAnimation::eDirectionType;
    // The turns come near steps 30, 90 and 150, so 200 steps have room for three.
    ASSERT_GE(turns.size(), 3u);
    EXPECT_EQ(turns[0], Dir::Left);
    EXPECT_EQ(turns[1], Dir::Right);
    EXPECT_EQ(turns[2], Dir::Left);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, flake.pos().y);
    // 200 steps of 0.5 from a start at 0.
    EXPECT_FLOAT_EQ(flake.pos().y, -100.0f);
}

TEST_F(SkyWeatherTest, RainFallsStraightOutAndStartsAgainAtTheTop)
{
    engine::GameObject& object = world.CreateObject("Drop");
    object.GetTransform().SetLocalPosition({ 40.0f, -260.0f, 0.0f });
    object.AddComponent<engine::UISprite>();
    KwWeatherAnimation& drop = object.AddComponent<KwWeatherAnimation>();
    Frame();
    // The first value is the fall per step. The other two are used up when the drop starts again:
    // its new x, then its new fall per step.
    engine::Random::Instance().ScriptFloat({ 10.0f, 123.0f, 7.0f });
    drop.Init(eWeatherType::Rain, 5);
    EXPECT_EQ(drop.directionType(), KwWeatherAnimation::eDirectionType::Down);
    // Index 5 modulo 3 is 2, which is the third look.
    EXPECT_EQ(object.GetComponent<engine::UISprite>()->SpriteName(), "CompanyWeatherRainEffect03");

    Frame(0.02f);
    EXPECT_FLOAT_EQ(drop.pos().x, 40.0f);
    EXPECT_FLOAT_EQ(drop.pos().y, -270.0f);
    // A step timer that has not run out moves nothing.
    Frame(0.005f);
    EXPECT_FLOAT_EQ(drop.pos().y, -270.0f);
    Frame(0.02f); // down to -280: fallen out
    // The restart happens in the frame that takes the drop out at the bottom, so -280 is never
    // seen from outside.
    EXPECT_FLOAT_EQ(drop.pos().x, 123.0f);
    EXPECT_FLOAT_EQ(drop.pos().y, KwWeatherAnimation::INIT_POS_Y);
    EXPECT_FLOAT_EQ(drop.movePosY(), 7.0f);
    EXPECT_EQ(drop.directionType(), KwWeatherAnimation::eDirectionType::Down);

    GameManager::Instance().SetGamePause();
    Frame(0.02f);
    EXPECT_FLOAT_EQ(drop.pos().y, KwWeatherAnimation::INIT_POS_Y);
    GameManager::Instance().SetGameResume();
    Frame(0.02f);
    // One step of 7 from the top: the frame spent paused is not made up afterwards.
    EXPECT_FLOAT_EQ(drop.pos().y, KwWeatherAnimation::INIT_POS_Y - 7.0f);
}

// The particle keeps the sprite it found, and lets go of it when it goes: a new one takes over.
TEST_F(SkyWeatherTest, AParticleMovesTheSpriteThatReplacedItsOwn)
{
    engine::GameObject& object = world.CreateObject("Drop");
    auto& first = object.AddComponent<engine::UISprite>();
    KwWeatherAnimation& drop = object.AddComponent<KwWeatherAnimation>();
    Frame();
    engine::Random::Instance().ScriptFloat({ 10.0f });
    drop.Init(eWeatherType::Rain, 1);
    // Proves that the first sprite was in use, so that the later change of sprite means something.
    ASSERT_EQ(drop.Sprite(), &first);
    world.Destroy(first);
    Frame(0.02f); // gone at the end of this frame
    EXPECT_EQ(drop.Sprite(), nullptr);
    auto& second = object.AddComponent<engine::UISprite>();
    Frame(0.02f);
    EXPECT_EQ(drop.Sprite(), &second);
    // Two steps of 10, one with each sprite, so the exchange costs no movement.
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, -20.0f);
}

TEST_F(SkyWeatherTest, HeatWaveAndNoWeatherLeaveAParticleStill)
{
    engine::GameObject& object = world.CreateObject("Still");
    object.GetTransform().SetLocalPosition({ 5.0f, 6.0f, 0.0f });
    auto& sprite = object.AddComponent<engine::UISprite>();
    KwWeatherAnimation& particle = object.AddComponent<KwWeatherAnimation>();
    Frame();
    // Each of these frames is long enough for a step, so a particle that had a weather to follow
    // would have moved.
    for (int i = 0; i < 10; ++i)
        Frame(0.02f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 6.0f); // never given a weather

    particle.Init(eWeatherType::HeatWave, 0);
    // Heat wave has no particle picture to show, so the sprite is switched off and not left with
    // its earlier look.
    EXPECT_FALSE(sprite.Enabled());
    EXPECT_EQ(particle.directionType(), KwWeatherAnimation::eDirectionType::None);
    for (int i = 0; i < 10; ++i)
        Frame(0.02f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 6.0f);

    // The next weather shows the sprite again.
    particle.Init(eWeatherType::Blossom, 1);
    // Init has to switch the sprite back on, because the heat wave left it disabled.
    EXPECT_TRUE(sprite.Enabled());
    EXPECT_EQ(sprite.SpriteName(), "CompanyWeatherBlossomEffect02");
}

TEST_F(SkyWeatherTest, TheWindowWithSkyAndSnowLooksRight)
{
    MakeSky();
    CompanyWeather& weather = MakeWeather();
    // January with a roll of 4 gives snow.
    engine::Clock::Set(*engine::DateTime::FromCivil(2026, 1, 10, 9, 0, 0));
    engine::Random::Instance().Script({ 4 });
    weather.RefreshCompanyWeather();
    for (int i = 0; i < 120; ++i)
        Frame();
    SaveTestScreenshot(harness, "sky_snow");
    // June with a roll of 2 replaces the snow with rain in the same objects.
    engine::Clock::Set(*engine::DateTime::FromCivil(2026, 6, 10, 9, 0, 0));
    engine::Random::Instance().Script({ 2 });
    weather.RefreshCompanyWeather();
    for (int i = 0; i < 30; ++i)
        Frame();
    SaveTestScreenshot(harness, "sky_rain");
    // Every picture the window asks for is in the atlases.
    std::vector<engine::UISprite*> sprites;
    // Gathered after the second refresh, so the names checked are those that the sprites hold in
    // the rain.
    world.Find("SkyBackground(Clone)")->GetComponentsInChildren(sprites);
    world.Find("CompanyWeather(Clone)")->GetComponentsInChildren(sprites);
    for (const engine::UISprite* sprite : sprites)
        EXPECT_FALSE(sprite->IsMissing()) << sprite->SpriteName();
}

} // namespace
