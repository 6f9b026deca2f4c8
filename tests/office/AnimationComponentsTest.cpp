/*
 * Plays sprite, tween and button animations in an engine test world and checks the resulting
 * pictures, sizes, colours and positions. AnimationTest builds one object with a sprite and a
 * KwSpriteAnimation; its Frame steps the world and then ticks UpdateManager, where a playing
 * sprite animation is registered. The tween and button fixtures derive from it and add components
 * to the same object. UpdateManager is a shared singleton, so it is reset around the tests to keep
 * a leftover registration from reaching the next one. The drawing test builds its own harness,
 * because it needs a renderer that counts drawn frames.
 */
#include "engine/Log.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/KwButtonAnimation.h"
#include "office/KwSpriteAnimation.h"
#include "office/KwTweenAnimation.h"
#include "office/UpdateManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// The three GoldIcon pictures differ in width (8, 10 and 6), so the sprite's width tells which one
// it was sized to: at factor 5 they become 40, 50 and 30.
constexpr const char* kEffects = R"({"image": "Effects.png", "sprites": {
    "GoldIcon_1": {"x": 0, "y": 0, "w": 8, "h": 8},
    "GoldIcon_2": {"x": 8, "y": 0, "w": 10, "h": 8},
    "GoldIcon_3": {"x": 18, "y": 0, "w": 6, "h": 8},
    "Sleep_1": {"x": 0, "y": 8, "w": 4, "h": 4},
    "Sleep_2": {"x": 4, "y": 8, "w": 4, "h": 4},
    "Btn": {"x": 0, "y": 20, "w": 20, "h": 10},
    "BtnPress": {"x": 0, "y": 30, "w": 20, "h": 10},
    "Plain": {"x": 0, "y": 40, "w": 20, "h": 10},
    "Icon": {"x": 0, "y": 50, "w": 5, "h": 5}}})";
// A press face in another atlas is not the face's own.
constexpr const char* kOther = R"({"image": "Other.png", "sprites": {
    "PlainPress": {"x": 0, "y": 0, "w": 20, "h": 10}}})";

const engine::Color kWhite { 1, 1, 1, 1 };
const engine::Color kGrey { 0.5f, 0.5f, 0.5f, 1 };

// Members are initialised in declaration order and the references come from earlier ones, so
// harness must stay first and object must precede its components. They exist before SetUp loads
// the atlases.
class AnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UpdateManager::ResetInstance();
        ASSERT_TRUE(world.AddAtlasJson("Effects", kEffects));
        ASSERT_TRUE(world.AddAtlasJson("Other", kOther));
    }
    void TearDown() override { UpdateManager::ResetInstance(); }

    // One frame as the scene controllers run it: the world, then the office's own ticks.
    void Frame(float dt)
    {
        harness.Step(1, dt);
        UpdateManager::Instance().Kw_OnUpdate();
    }

    engine::Harness harness;
    engine::World& world = harness.GetWorld();
    engine::GameObject& object = world.CreateObject("Anim");
    engine::UISprite& sprite = object.AddComponent<engine::UISprite>();
    KwSpriteAnimation& anim = object.AddComponent<KwSpriteAnimation>();
};

TEST_F(AnimationTest, LoopingFramesShowTheFirstForTwoPeriodsThenCycle)
{
    anim.PlaySpriteAnimation("GoldIcon", 3, 0.15f, true, 5.0f);
    EXPECT_EQ(sprite.SpriteName(), "GoldIcon_1");
    EXPECT_EQ(sprite.Width(), 40);
    EXPECT_TRUE(UpdateManager::Instance().Contains(&anim));

    // Half a period per frame: the frame changes every second frame, the first one after the
    // play request's own showing of frame 1 two periods later.
    std::vector<std::string> shown;
    for (int i = 0; i < 12; ++i)
    {
        Frame(0.075f);
        shown.push_back(sprite.SpriteName());
    }
    // Counting from 1, tick 2 completes the first period and shows frame 1 again, tick 4 shows
    // frame 2, tick 6 frame 3, and tick 8 wraps to frame 1. Tick 12 lands on GoldIcon_3, whose 6
    // by 8 picture gives the 30 by 40 checked below.
    const std::vector<std::string> expected { "GoldIcon_1", "GoldIcon_1", "GoldIcon_1", "GoldIcon_2", "GoldIcon_2",
        "GoldIcon_3", "GoldIcon_3", "GoldIcon_1", "GoldIcon_1", "GoldIcon_2", "GoldIcon_2", "GoldIcon_3" };
    EXPECT_EQ(shown, expected);
    // Each frame is sized to its own picture at the factor.
    EXPECT_EQ(sprite.Width(), 30);
    EXPECT_EQ(sprite.Height(), 40);
    EXPECT_TRUE(UpdateManager::Instance().Contains(&anim));
}

// The window draws only frames whose picture changed: a running animation gets a frame drawn
// at each of its periods and none between them.
TEST(AnimationDrawing, FramesAreDrawnAtTheAnimationsPeriodsAndNotBetween)
{
    UpdateManager::ResetInstance();
    engine::HarnessOptions options;
    options.renderer = engine::CreateSoftwareRenderer(360, 640);
    engine::Harness harness(std::move(options));
    engine::World& world = harness.GetWorld();
    ASSERT_TRUE(world.AddAtlasJson("Effects", kEffects));
    engine::GameObject& object = world.CreateObject("Anim");
    engine::UISprite& sprite = object.AddComponent<engine::UISprite>();
    KwSpriteAnimation& anim = object.AddComponent<KwSpriteAnimation>();
    anim.PlaySpriteAnimation("GoldIcon", 3, 0.15f, true, 5.0f);

    std::vector<int> changed;
    std::vector<int> drawn;
    std::string last;
    std::uint64_t frames = 0;
    for (int frame = 0; frame < 120; ++frame)
    {
        harness.Step(1, 1.0f / 60.0f);
        UpdateManager::Instance().Kw_OnUpdate();
        // A change in frame 119, the last, would have no later frame to be drawn in, so it is left
        // out. Frame 0 counts as a change because last starts empty.
        if (sprite.SpriteName() != last && frame < 119)
            changed.push_back(frame);
        last = sprite.SpriteName();
        // The picture of the frame's changes shows in the next frame's drawing.
        if (harness.Renderer().Stats().framesDrawn != frames)
            drawn.push_back(frame - 1);
        frames = harness.Renderer().Stats().framesDrawn;
    }
    drawn.erase(drawn.begin()); // the first picture
    ASSERT_GE(changed.size(), 6u);
    // Entry 0 of changed is the picture already set by the play request; its drawing was erased
    // from drawn just above. The size check before this keeps begin() + 1 in range.
    EXPECT_EQ(drawn, std::vector<int>(changed.begin() + 1, changed.end()));
    // A period of 0.15 s is nine frames of 1/60 s, with one frame allowed for float rounding. The
    // gap before changed[1] spans two periods, about 18 frames, because frame 1 is shown twice, so
    // the loop starts at the gap after it.
    for (std::size_t i = 2; i < changed.size(); ++i)
        EXPECT_NEAR(changed[i] - changed[i - 1], 9, 1) << "frames between pictures " << i;
    UpdateManager::ResetInstance();
}

// Two pictures take two periods: tick 1 shows Sleep_1 again, and tick 2 shows Sleep_2 and ends the
// run at once, without holding it for a further period. Inside the callback the sprite must
// already wear the last picture.
TEST_F(AnimationTest, ANonLoopingRunEndsRightAfterItsLastFrameAndCallsBackOnce)
{
    int finished = 0;
    anim.PlaySpriteAnimation("Sleep", 2, 0.1f, false, 1.0f);
    anim.SetOnFinishedAnimationCallback(
        [&]
        {
            ++finished;
            EXPECT_EQ(sprite.SpriteName(), "Sleep_2");
        });
    Frame(0.1f); // frame 1 again
    Frame(0.1f); // frame 2, and the end
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim.checkTime());
    EXPECT_FALSE(UpdateManager::Instance().Contains(&anim));
    for (int i = 0; i < 5; ++i)
        Frame(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sprite.SpriteName(), "Sleep_2");
}

// The callback plays the same name that has just finished. A running name is ignored, so the
// component must count the run as over before it calls back, or the second run would never start.
TEST_F(AnimationTest, TheFinishCallbackMayStartTheNextRunWithItsOwnCallback)
{
    std::vector<std::string> ends;
    anim.PlaySpriteAnimation("Sleep", 2, 1.0f, false, 1.0f);
    anim.SetOnFinishedAnimationCallback(
        [&]
        {
            ends.push_back("first");
            anim.PlaySpriteAnimation("Sleep", 2, 1.0f, false, 1.0f);
            // Set while the first callback is still executing. The component must not clear its
            // callback after the call returns, or "second" would never be recorded.
            anim.SetOnFinishedAnimationCallback([&] { ends.push_back("second"); });
        });
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(ends, (std::vector<std::string> { "first" }));
    EXPECT_TRUE(anim.checkTime());
    EXPECT_EQ(UpdateManager::Instance().Count(), 1u);
    EXPECT_EQ(sprite.SpriteName(), "Sleep_1");
    Frame(1.0f);
    Frame(1.0f);
    EXPECT_EQ(ends, (std::vector<std::string> { "first", "second" }));
    EXPECT_EQ(UpdateManager::Instance().Count(), 0u);
}

// Two half-second ticks bring GoldIcon_2 up, so a wrongly accepted replay would be seen as a jump
// back to GoldIcon_1. The repeated request differs in count, period, loop and factor, and the
// getters show that none of the last three was taken over.
TEST_F(AnimationTest, PlayingTheRunningNameChangesNothingAndAnotherNameRestarts)
{
    anim.PlaySpriteAnimation("GoldIcon", 3, 0.5f, true, 5.0f);
    Frame(0.5f);
    Frame(0.5f);
    ASSERT_EQ(sprite.SpriteName(), "GoldIcon_2");
    engine::LogCapture log;
    anim.PlaySpriteAnimation("GoldIcon", 9, 0.1f, false, 1.0f);
    EXPECT_EQ(sprite.SpriteName(), "GoldIcon_2");
    EXPECT_FLOAT_EQ(anim.pauseTime(), 0.5f);
    EXPECT_FLOAT_EQ(anim.scale(), 5.0f);
    EXPECT_TRUE(anim.isLoop());

    anim.PlaySpriteAnimation("Sleep", 2, 0.25f, true, 3.0f);
    EXPECT_EQ(sprite.SpriteName(), "Sleep_1");
    EXPECT_EQ(sprite.Width(), 12);
    EXPECT_TRUE(log.Warnings().empty()); // no second registration
    EXPECT_EQ(UpdateManager::Instance().Count(), 1u);
}

// The second run sets no callback and gets three ticks, one more than it needs to finish, so a
// callback kept from the first run would raise finished.
TEST_F(AnimationTest, DisablingStopsTheRunAndDropsItsCallback)
{
    int finished = 0;
    anim.PlaySpriteAnimation("Sleep", 2, 0.1f, false, 1.0f);
    anim.SetOnFinishedAnimationCallback([&] { ++finished; });
    object.SetActive(false);
    EXPECT_FALSE(anim.checkTime());
    EXPECT_FALSE(UpdateManager::Instance().Contains(&anim));
    object.SetActive(true);
    anim.PlaySpriteAnimation("Sleep", 2, 0.1f, false, 1.0f);
    for (int i = 0; i < 3; ++i)
        Frame(0.1f);
    EXPECT_EQ(finished, 0);
}

// Tweens are moved by the world's step itself, so these tests call harness.Step and skip the
// UpdateManager tick.
class TweenAnimationTest : public AnimationTest
{
protected:
    float X() const { return object.GetTransform().LocalPosition().x; }
};

TEST_F(TweenAnimationTest, RestartsItsTweensFromTheBeginningOfEitherDirection)
{
    auto& position = object.AddComponent<engine::TweenPosition>();
    position.SetFrom({ 0, 0, 0 });
    position.SetTo({ 100, 0, 0 });
    position.SetDuration(1.0f);
    position.SetEnabled(false);
    int finished = 0;
    position.AddOnFinished([&] { ++finished; });
    auto& tw = object.AddComponent<KwTweenAnimation>();
    tw.SetPositionTween(&position); // the other four stay unset

    tw.PlayAnimation();
    harness.Step(1, 0.5f);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    tw.PlayAnimation(); // mid-way: back to the start
    EXPECT_FLOAT_EQ(X(), 0.0f);
    harness.Step(1, 0.25f);
    EXPECT_NEAR(X(), 25.0f, 1e-3f);

    // Last played forward, a reverse play still runs from the end back to the start.
    tw.PlayReverseAnimation();
    EXPECT_FLOAT_EQ(X(), 100.0f);
    harness.Step(1, 0.25f);
    EXPECT_NEAR(X(), 75.0f, 1e-3f);
    EXPECT_EQ(finished, 0);
    // 75 units remain after the first quarter, so three more quarters of a second reach 0. Until
    // then finished has counted neither of the two forward runs cut short.
    harness.Step(3, 0.25f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(finished, 1);

    tw.PlayAnimation();
    tw.StopAnimation();
    EXPECT_FALSE(position.Enabled());
    harness.Step(2, 0.25f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

class ButtonAnimationTest : public AnimationTest
{
protected:
    engine::UISprite& Sprite(const std::string& name)
    {
        auto& s = object.AddChild(name).AddComponent<engine::UISprite>();
        s.SetSpriteName(name);
        return s;
    }
    engine::UILabel& Label(const engine::Color& color, const engine::Color& effect)
    {
        auto& l = object.AddChild("Label").AddComponent<engine::UILabel>();
        l.SetColor(color);
        l.SetEffectColor(effect);
        return l;
    }
    KwButtonAnimation& button = object.AddComponent<KwButtonAnimation>();
};

// "Btn" plus "Press" names a picture in the face's atlas, so the face swaps pictures and stays
// white. The icon has no such picture and is dimmed instead.
TEST_F(ButtonAnimationTest, APressFaceShowsAndOnlyTheOtherSpritesTurnGrey)
{
    auto& face = Sprite("Btn");
    auto& icon = Sprite("Icon");
    auto& white = Label(kWhite, kWhite);
    const engine::Color red { 1, 0, 0, 1 };
    auto& coloured = Label(red, { 0, 0, 0, 1 });
    button.SetSprites({ &face, &icon });
    button.SetLabels({ &white, &coloured });

    button.OnPress(true);
    EXPECT_EQ(face.SpriteName(), "BtnPress");
    EXPECT_EQ(face.GetColor(), kWhite);
    EXPECT_EQ(icon.GetColor(), kGrey);
    EXPECT_EQ(white.GetColor(), kGrey);
    EXPECT_EQ(white.EffectColor(), kGrey);
    EXPECT_EQ(coloured.GetColor(), red); // only white labels dim

    button.OnPress(false);
    EXPECT_EQ(face.SpriteName(), "Btn");
    EXPECT_TRUE(button.spriteName().empty());
    EXPECT_EQ(icon.GetColor(), kWhite);
    EXPECT_EQ(white.GetColor(), kWhite);
    EXPECT_EQ(white.EffectColor(), kWhite);
    EXPECT_EQ(coloured.GetColor(), red);
}

TEST_F(ButtonAnimationTest, WithoutItsOwnPressFaceEverySpriteTurnsGrey)
{
    auto& face = Sprite("Plain"); // "PlainPress" lives in another atlas
    auto& icon = Sprite("Icon");
    button.SetSprites({ &face, &icon });
    button.OnPress(true);
    EXPECT_EQ(face.SpriteName(), "Plain");
    EXPECT_EQ(face.GetColor(), kGrey);
    EXPECT_EQ(icon.GetColor(), kGrey);
    button.OnPress(false);
    EXPECT_EQ(face.GetColor(), kWhite);
}

TEST_F(ButtonAnimationTest, MissingPartsAreLoggedAndTheRestHandled)
{
    auto& face = Sprite("Btn");
    auto& gone = Sprite("Icon");
    auto& label = Label(kWhite, kWhite);
    auto& goneLabel = Label(kWhite, kWhite);
    // The destroyed sprite stands last in its list and the destroyed label first, so the test
    // covers a gap on either side of a live part.
    button.SetSprites({ &face, &gone });
    button.SetLabels({ &goneLabel, &label });
    world.Destroy(gone.GetGameObject());
    world.Destroy(goneLabel.GetGameObject());
    harness.Step();

    // Capture starts after the destruction, so the exact list below holds what the press logged:
    // the sprite warning comes before the label one.
    engine::LogCapture log;
    button.OnPress(true);
    EXPECT_EQ(log.Warnings(),
        (std::vector<std::string> {
            "KwButtonAnimation:: OnPress - sprite is null.", "KwButtonAnimation:: OnPress - label is null." }));
    EXPECT_EQ(face.SpriteName(), "BtnPress");
    EXPECT_EQ(label.GetColor(), kGrey);
}

TEST_F(ButtonAnimationTest, ADisabledComponentLeavesTheButtonAlone)
{
    auto& face = Sprite("Btn");
    button.SetSprites({ &face });
    button.SetEnabled(false);
    button.OnPress(true);
    EXPECT_EQ(face.SpriteName(), "Btn");
    EXPECT_EQ(face.GetColor(), kWhite);
}

} // namespace
