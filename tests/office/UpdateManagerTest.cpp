/*
 * Checks how the manager walks its list of tickable objects when that list changes during the
 * walk. Small tickers write their names into one shared journal, so the order and number of ticks
 * can be read from it after each pass. The expected results match a walk by position that looks at
 * the current length on each step: a removal shifts later entries forward, and an addition is
 * still reached. The manager is a single shared instance and is reset around each test.
 */
#include "office/UpdateManager.h"

#include "engine/Log.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Writes its name into the journal on each tick and then runs its action, if any.
class Ticker : public IUpdateable
{
public:
    Ticker(std::vector<std::string>& journal, std::string name)
        : m_journal(journal)
        , m_name(std::move(name))
    {
    }
    void Kw_OnUpdate() override
    {
        // Written before the action runs, so a tick that removes its own object is still recorded.
        m_journal.push_back(m_name);
        if (action)
            action();
    }
    std::function<void()> action;

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

// A tickable object owned by the world, used to see what happens when its owner is destroyed while
// it is still registered.
class TickingComponent : public engine::Component, public IUpdateable
{
public:
    void Kw_OnUpdate() override { ++ticks; }
    int ticks = 0;
};

class UpdateManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { UpdateManager::ResetInstance(); }
    // The list holds pointers to the fixture's tickers, so it is reset before they go.
    void TearDown() override { UpdateManager::ResetInstance(); }
    // Declared before the tickers, which keep a reference to it.
    std::vector<std::string> journal;
    Ticker a { journal, "a" };
    Ticker b { journal, "b" };
    Ticker c { journal, "c" };
};

TEST_F(UpdateManagerTest, TicksInOrderOfRegistrationAndRefusesDuplicates)
{
    UpdateManager::Instance().Kw_OnUpdate(); // an empty list does nothing
    engine::LogCapture log;
    UpdateManager::Instance().AddUpdateableObject(&a);
    UpdateManager::Instance().AddUpdateableObject(&b);
    // The second registration of a is refused with a warning, so a is ticked once per pass.
    UpdateManager::Instance().AddUpdateableObject(&a);
    EXPECT_EQ(log.Warnings(),
        (std::vector<std::string> { "UpdateManager:: AddUpdateableObject - key is Already Contains." }));
    UpdateManager::Instance().Kw_OnUpdate();
    EXPECT_EQ(journal, (std::vector<std::string> { "a", "b" }));

    UpdateManager::Instance().RemoveUpdateableObject(&c); // not there: nothing happens
    UpdateManager::Instance().RemoveUpdateableObject(&a);
    UpdateManager::Instance().Kw_OnUpdate();
    // The journal is not cleared between passes: the first two names are from the earlier one.
    EXPECT_EQ(journal, (std::vector<std::string> { "a", "b", "b" }));
    UpdateManager::Instance().Clear();
    EXPECT_EQ(UpdateManager::Instance().Count(), 0u);
}

TEST_F(UpdateManagerTest, AnObjectRemovingItselfMakesTheNextWaitAFrame)
{
    for (Ticker* t : { &a, &b, &c })
        UpdateManager::Instance().AddUpdateableObject(t);
    b.action = [&] { UpdateManager::Instance().RemoveUpdateableObject(&b); };
    UpdateManager::Instance().Kw_OnUpdate();
    // With b gone from position 1, c slides into it while the walk goes on to position 2, the end.
    // The next pass reaches c.
    EXPECT_EQ(journal, (std::vector<std::string> { "a", "b" }));
    UpdateManager::Instance().Kw_OnUpdate();
    EXPECT_EQ(journal, (std::vector<std::string> { "a", "b", "a", "c" }));
}

TEST_F(UpdateManagerTest, ObjectsAddedDuringAPassAreTickedInIt)
{
    UpdateManager::Instance().AddUpdateableObject(&a);
    a.action = [&]
    {
        // c lands behind a, and the walk still gets to it because the end is not fixed at the
        // start of the pass.
        UpdateManager::Instance().AddUpdateableObject(&c);
        a.action = nullptr;
    };
    UpdateManager::Instance().Kw_OnUpdate();
    EXPECT_EQ(journal, (std::vector<std::string> { "a", "c" }));
}

TEST_F(UpdateManagerTest, RemovedAndAddedAgainInItsOwnTickItIsTickedTwice)
{
    UpdateManager::Instance().AddUpdateableObject(&a);
    UpdateManager::Instance().AddUpdateableObject(&b);
    bool again = true;
    a.action = [&]
    {
        // Limits the exchange to the first tick, so the second pass shows the settled order b, a.
        if (!again)
            return;
        again = false;
        UpdateManager::Instance().RemoveUpdateableObject(&a);
        UpdateManager::Instance().AddUpdateableObject(&a);
    };
    UpdateManager::Instance().Kw_OnUpdate();
    // b moved into a's place and waits; a, now last, is ticked again at the end.
    EXPECT_EQ(journal, (std::vector<std::string> { "a", "a" }));
    UpdateManager::Instance().Kw_OnUpdate();
    EXPECT_EQ(journal, (std::vector<std::string> { "a", "a", "b", "a" }));
}

TEST_F(UpdateManagerTest, NullAndDestroyedEntriesWarnAndStay)
{
    engine::Harness harness;
    engine::GameObject& object = harness.GetWorld().CreateObject("Desk");
    auto& ticking = object.AddComponent<TickingComponent>();
    // Null is accepted and takes a place in the list, as the count of 3 below shows.
    UpdateManager::Instance().AddUpdateableObject(nullptr);
    UpdateManager::Instance().AddUpdateableObject(&ticking);
    UpdateManager::Instance().AddUpdateableObject(&a);
    UpdateManager::Instance().Kw_OnUpdate();
    EXPECT_EQ(ticking.ticks, 1);

    harness.GetWorld().Destroy(object);
    // The destruction takes effect in this step, before the next pass.
    harness.Step();
    // Opened only now, so the warning for the null entry in the first pass is not captured. The
    // two expected are for the null and the destroyed object.
    engine::LogCapture log;
    UpdateManager::Instance().Kw_OnUpdate();
    EXPECT_EQ(log.Warnings(),
        (std::vector<std::string> {
            "UpdateManager:: Kw_OnUpdate - obj is null.", "UpdateManager:: Kw_OnUpdate - obj is null." }));
    EXPECT_EQ(UpdateManager::Instance().Count(), 3u);
    // a stands behind both bad entries and is still ticked in each pass, so they do not stop the
    // walk.
    EXPECT_EQ(journal, (std::vector<std::string> { "a", "a" }));
}

} // namespace
