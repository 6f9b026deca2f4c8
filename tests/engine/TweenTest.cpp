/*
 * Plays tweens frame by frame through a harness and checks the values they write, along with
 * delay, direction, looping, easing, time scale and restarting from a callback. The position tests
 * share one helper and read the object's x, which runs from 0 to 100 and so equals the percentage
 * of the way covered. The other kinds are sampled directly, without stepping frames.
 */
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vec3;

class TweenTest : public ::testing::Test
{
protected:
    // The finish callback captures the fixture and counts into finished. With enabled false the
    // tween waits for a Play call; with true it starts on the first frame.
    engine::TweenPosition& MakePosition(bool enabled)
    {
        auto& tween = object.AddComponent<engine::TweenPosition>();
        tween.SetFrom({ 0, 0, 0 });
        tween.SetTo({ 100, 0, 0 });
        tween.SetDuration(1.0f);
        tween.SetEnabled(enabled);
        tween.AddOnFinished([this] { ++finished; });
        return tween;
    }
    float X() const { return object.GetTransform().LocalPosition().x; }

    engine::Harness harness;
    engine::World& world = harness.GetWorld();
    engine::GameObject& object = world.CreateObject("Tweened");
    int finished = 0;
};

TEST_F(TweenTest, PlaysForwardOverItsDurationAndFinishesOnce)
{
    auto& tween = MakePosition(false);
    tween.PlayForward();
    harness.Step(1, 0.25f); // the Start frame counts too
    EXPECT_NEAR(X(), 25.0f, 1e-3f);
    harness.Step(2, 0.25f);
    EXPECT_NEAR(X(), 75.0f, 1e-3f);
    EXPECT_EQ(finished, 0);
    // The fourth frame reaches 1 s: the tween lands on its end value, calls back and disables
    // itself, so later frames do not finish it again.
    harness.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(X(), 100.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.Enabled());
    harness.Step(4, 0.25f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, AnEnabledTweenPlaysFromTheFirstFrameAfterItsDelay)
{
    auto& tween = MakePosition(true);
    tween.SetDelay(0.5f);
    harness.Step(2, 0.25f); // starts on the first frame, then waits out the delay
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // The delay counts from the first frame at 0.25 s and ends at 0.75 s, so the fifth frame, at
    // 1.25 s, has half a second of play behind it.
    harness.Step(3, 0.25f);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
}

TEST_F(TweenTest, PlaysInReverseAndResetsToTheBeginningOfItsDirection)
{
    auto& tween = MakePosition(false);
    // Starts from the end, so that reverse play has the full way to go: 50 after 0.5 s, 0 after 1
    // s.
    tween.Sample(1.0f, false);
    tween.PlayReverse();
    harness.Step(2, 0.25f);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    harness.Step(2, 0.25f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(finished, 1);

    tween.ResetToBeginning(); // reverse: its beginning is the end value
    EXPECT_FLOAT_EQ(X(), 100.0f);
    tween.PlayForward();
    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(TweenTest, LoopAndPingPongKeepPlaying)
{
    auto& tween = MakePosition(false);
    tween.SetStyle(engine::TweenStyle::PingPong);
    tween.PlayForward();
    harness.Step(6, 0.25f); // up to 1 at 1 s, back down to 0.5 at 1.5 s
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    EXPECT_FALSE(tween.IsForward());
    tween.SetStyle(engine::TweenStyle::Loop);
    // Another full second passes without an end, since neither repeating style finishes.
    harness.Step(4, 0.25f);
    EXPECT_TRUE(tween.Enabled());
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, EasingShapesTheWay)
{
    auto& tween = MakePosition(false);
    tween.SetMethod(engine::Ease::EaseOut);
    tween.PlayForward();
    harness.Step(2, 0.25f);
    EXPECT_GT(X(), 50.0f); // arrivals start fast
    tween.SetMethod(engine::Ease::EaseIn);
    // Sampling applies the curve too, so no frames are needed to see the slow start.
    tween.Sample(0.5f, false);
    EXPECT_LT(X(), 50.0f);
}

TEST_F(TweenTest, UITweensRunInUnscaledTimeUnlessTold)
{
    auto& tween = MakePosition(false);
    world.GetTime().SetTimeScale(0.0f);
    tween.PlayForward();
    harness.Step(2, 0.25f);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
    tween.SetIgnoreTimeScale(false);
    harness.Step(2, 0.25f);
    EXPECT_NEAR(X(), 50.0f, 1e-3f);
}

TEST_F(TweenTest, EachKindTweensItsValue)
{
    auto& sprite = object.AddComponent<engine::UISprite>();
    auto& alpha = object.AddComponent<engine::TweenAlpha>();
    alpha.SetFrom(1.0f);
    alpha.SetTo(0.0f);
    auto& rotation = object.AddComponent<engine::TweenRotation>();
    rotation.SetTo(90.0f);
    auto& scale = object.AddComponent<engine::TweenScale>();
    scale.SetTo({ 3, 3, 1 });
    // Rotation and scale start from defaults of 0 and 1, so half way gives 45 and (1 + 3) / 2 = 2.
    for (engine::UITweener* t : { static_cast<engine::UITweener*>(&alpha), static_cast<engine::UITweener*>(&rotation),
             static_cast<engine::UITweener*>(&scale) })
        t->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(sprite.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalRotation(), 45.0f);
    EXPECT_EQ(object.GetTransform().LocalScale(), (Vec3 { 2, 2, 1 }));

    auto& color = object.AddComponent<engine::TweenColor>();
    color.SetFrom({ 0, 0, 0, 1 });
    color.SetTo({ 1, 1, 1, 1 });
    color.Sample(1.0f, true);
    EXPECT_EQ(sprite.GetColor(), (engine::Color { 1, 1, 1, 1 }));
}

TEST_F(TweenTest, AFinishedCallbackMayRestartItsTween)
{
    auto& tween = MakePosition(false);
    tween.SetDuration(0.5f);
    // SetOnFinished replaces the counter that MakePosition added; with both, each finish would
    // count twice.
    tween.SetOnFinished(
        [&]
        {
            if (++finished < 3)
            {
                // The restart happens inside the callback, so the tween must not disable itself
                // after the callback returns. A run takes two frames, so three fit into the eight
                // stepped below.
                tween.ResetToBeginning();
                tween.PlayForward();
            }
        });
    tween.PlayForward();
    harness.Step(8, 0.25f);
    EXPECT_EQ(finished, 3);
}

} // namespace
