/*
 * Runs a world in fixed frame steps and checks its clock, delayed and repeating calls, and
 * coroutine routines, including the events that end them. The test component's routines append a
 * word between waits, so the recorded sequence shows how far a routine got. A step moves the clock
 * and lets due calls and routines run, so the expected results follow from frame count times frame
 * length.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/time/Routine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::Routine;

class Waiter : public engine::Component
{
public:
    std::vector<std::string> steps;

    // The 0.5 s wait follows the time scale, so at scale zero this stays at "begin".
    Routine ScaledSteps()
    {
        steps.push_back("begin");
        co_await engine::WaitForSeconds(0.5f);
        steps.push_back("half");
        co_await engine::WaitForFrame();
        steps.push_back("frame");
    }
    Routine RealSteps()
    {
        co_await engine::WaitForSecondsRealtime(0.3f);
        steps.push_back("real");
    }
    Routine Immediate()
    {
        steps.push_back("done");
        // co_return makes this a coroutine even though it never waits; without it the body would
        // be a plain function with no Routine to return.
        co_return;
    }
    Routine DisablesItself()
    {
        co_await engine::WaitForFrame();
        GetGameObject().SetActive(false); // cancels this routine, which still runs to its next wait
        steps.push_back("after disable");
        co_await engine::WaitForFrame();
        steps.push_back("never");
    }
};

class TimeTest : public ::testing::Test
{
protected:
    // Members initialise in declaration order: the world comes from the harness, the object from
    // the world and the component from the object, so this order must stay.
    engine::Harness harness;
    engine::World& world = harness.GetWorld();
    engine::GameObject& object = world.CreateObject("Waiter");
    Waiter& waiter = object.AddComponent<Waiter>();
};

TEST_F(TimeTest, ScaledAndUnscaledFrameTime)
{
    world.GetTime().SetTimeScale(0.5f);
    harness.Step(1, 0.1f);
    EXPECT_FLOAT_EQ(world.GetTime().DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(world.GetTime().UnscaledDeltaTime(), 0.1f);
    // A negative scale acts as zero: scaled time stays at the 0.05 s of the first frame while
    // unscaled time reaches 0.2 s.
    world.GetTime().SetTimeScale(-1.0f);
    harness.Step(1, 0.1f);
    EXPECT_FLOAT_EQ(world.GetTime().DeltaTime(), 0.0f);
    EXPECT_NEAR(world.GetTime().ElapsedTime(), 0.05, 1e-6);
    EXPECT_NEAR(world.GetTime().UnscaledElapsedTime(), 0.2, 1e-6);
}

TEST_F(TimeTest, InvokeFiresOnTheFirstFrameAtOrAfterItsDelay)
{
    int calls = 0;
    waiter.Invoke([&] { ++calls; }, 1.0f, "Later");
    EXPECT_TRUE(waiter.IsInvoking("Later"));
    harness.Step(9, 0.1f);
    EXPECT_EQ(calls, 0);
    harness.Step(1, 0.1f); // ten frames of 0.1 s make the second, sums' rounding or not
    EXPECT_EQ(calls, 1);
    harness.Step(20, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(waiter.IsInvoking("Later"));
}

TEST_F(TimeTest, InvokeRepeatingAndCancelByName)
{
    int calls = 0;
    waiter.InvokeRepeating([&] { ++calls; }, 0.2f, 0.3f, "Effect");
    // Calls fall due at 0.2, 0.5 and 0.8 s, so two frames give one call and eight give three.
    harness.Step(2, 0.1f);
    EXPECT_EQ(calls, 1);
    harness.Step(6, 0.1f);
    EXPECT_EQ(calls, 3);
    waiter.CancelInvoke("Effect");
    harness.Step(10, 0.1f);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimeTest, RoutinesRunToTheirFirstWaitAndResumeWhenDue)
{
    // The routine runs to its first wait inside StartRoutine, so "begin" is there before any
    // frame.
    waiter.StartRoutine(waiter.ScaledSteps());
    EXPECT_EQ(waiter.steps, (std::vector<std::string> { "begin" }));
    harness.Step(4, 0.1f);
    EXPECT_EQ(waiter.steps.size(), 1u);
    harness.Step(1, 0.1f);
    EXPECT_EQ(waiter.steps.back(), "half");
    harness.Step(1, 0.1f);
    EXPECT_EQ(waiter.steps.back(), "frame");
    // Immediate ends without waiting, so nothing is left to schedule and no usable id comes back.
    EXPECT_EQ(waiter.StartRoutine(waiter.Immediate()), engine::kNoSchedule);
    EXPECT_EQ(waiter.steps.back(), "done");
}

TEST_F(TimeTest, RealTimeWaitsRunWhileTimeStandsStill)
{
    world.GetTime().SetTimeScale(0.0f);
    waiter.StartRoutine(waiter.ScaledSteps());
    waiter.StartRoutine(waiter.RealSteps());
    harness.Step(3, 0.1f);
    EXPECT_EQ(waiter.steps, (std::vector<std::string> { "begin", "real" }));
}

TEST_F(TimeTest, InvokesAndRoutinesEndWithTheirComponent)
{
    struct Case
    {
        const char* what;
        void (*end)(engine::World&, engine::GameObject&, Waiter&);
    };
    const Case cases[] = {
        { "object destroyed", [](engine::World& w, engine::GameObject& o, Waiter&) { w.Destroy(o); } },
        { "component destroyed", [](engine::World& w, engine::GameObject&, Waiter& c) { w.Destroy(c); } },
        { "component disabled", [](engine::World&, engine::GameObject&, Waiter& c) { c.SetEnabled(false); } },
        { "object deactivated", [](engine::World&, engine::GameObject& o, Waiter&) { o.SetActive(false); } },
    };
    for (const auto& c : cases)
    {
        // Each case needs its own world, because some of them destroy the owner.
        engine::Harness h;
        engine::World& w = h.GetWorld();
        engine::GameObject& o = w.CreateObject("Owner");
        Waiter& comp = o.AddComponent<Waiter>();
        const engine::ObjectRef<Waiter> ref = comp;
        int calls = 0;
        comp.Invoke([&] { ++calls; }, 0.2f);
        const auto id = comp.StartRoutine(comp.ScaledSteps());
        c.end(w, o, comp);
        // One second would pass both the 0.2 s call and the 0.5 s wait, had they survived.
        h.Step(10, 0.1f);
        EXPECT_EQ(calls, 0) << c.what;
        EXPECT_EQ(w.GetScheduler().RoutineCount(), 0u) << c.what;
        EXPECT_EQ(w.GetScheduler().InvokeCount(), 0u) << c.what;
        // Two cases destroy the component, so comp may be used again only if the reference still
        // holds.
        if (ref)
        {
            EXPECT_FALSE(comp.IsRoutineRunning(id)) << c.what;
            EXPECT_EQ(comp.steps, (std::vector<std::string> { "begin" })) << c.what;
        }
    }
}

TEST_F(TimeTest, ARoutineThatDisablesItsObjectStopsAtItsNextWait)
{
    waiter.StartRoutine(waiter.DisablesItself());
    harness.Step(5, 0.1f);
    EXPECT_EQ(waiter.steps, (std::vector<std::string> { "after disable" }));
    EXPECT_EQ(world.GetScheduler().RoutineCount(), 0u);
}

TEST_F(TimeTest, StopRoutinesByName)
{
    waiter.StartRoutine(waiter.ScaledSteps(), "ShowEndText");
    waiter.StartRoutine(waiter.ScaledSteps(), "ShowEndText");
    waiter.StartRoutine(waiter.RealSteps(), "Other");
    // Both "begin" entries were written at the start, before this stop; the routine under the
    // other name goes on to "real".
    waiter.StopRoutines("ShowEndText");
    harness.Step(10, 0.1f);
    EXPECT_EQ(waiter.steps, (std::vector<std::string> { "begin", "begin", "real" }));
}

} // namespace
