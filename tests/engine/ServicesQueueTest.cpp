/*
 * Pins down the rule that service answers arrive at the next Pump and not inside the call that
 * asked. ServiceQueue holds the tasks in order, EventSource posts its events through that queue,
 * and the fakes of FakePlatformServices answer by the same path. The tests therefore look at their
 * results twice: empty before the pump, filled after it.
 */
#include "engine/services/EventSource.h"
#include "engine/services/FakePlatformServices.h"
#include "engine/services/ServiceQueue.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace engine::services;

namespace
{

TEST(ServicesQueue, RunsTasksAtThePumpInOrderAndLeavesLaterOnesForTheNext)
{
    ServiceQueue queue;
    std::vector<std::string> ran;
    queue.Post(
        [&]
        {
            ran.push_back("first");
            // Asking again from a completion must not run within this pump.
            queue.Post([&] { ran.push_back("asked again"); });
        });
    queue.Post([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());

    // Pump returns how many tasks it ran: the two that were waiting when it began. The one posted
    // meanwhile stays pending, so a completion that keeps asking again cannot hold a pump in an
    // endless loop.
    EXPECT_EQ(queue.Pump(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string> { "first", "second" }));
    EXPECT_EQ(queue.PendingCount(), 1u);

    EXPECT_EQ(queue.Pump(), 1u);
    EXPECT_EQ(ran.back(), "asked again");
    EXPECT_EQ(queue.Pump(), 0u);
}

TEST(ServicesQueue, EventsReachTheSubscribersPresentAtDelivery)
{
    ServiceQueue queue;
    EventSource<int> source(queue);
    std::vector<std::string> got;
    const auto early = source.Subscribe([&](int v) { got.push_back("early " + std::to_string(v)); });
    // Raised while only "early" listens. The list of subscribers is looked up at delivery, so
    // "early" hears nothing and the two that joined after the raise hear 1.
    source.Raise(1);
    source.Unsubscribe(early);
    source.Subscribe([&](int v) { got.push_back("late " + std::to_string(v)); });
    // Subscribing twice means hearing twice.
    source.Subscribe([&](int v) { got.push_back("late " + std::to_string(v)); });
    EXPECT_TRUE(got.empty());

    queue.Pump();
    EXPECT_EQ(got, (std::vector<std::string> { "late 1", "late 1" }));
}

TEST(ServicesQueue, AnEventOfAServiceGoneBeforeThePumpIsDropped)
{
    ServiceQueue queue;
    int heard = 0;
    {
        EventSource<int> source(queue);
        source.Subscribe([&](int) { ++heard; });
        // The event is still in the queue when the source is destroyed at the end of this block;
        // its delivery must then neither call the handler nor touch the dead source.
        source.Raise(7);
    }
    queue.Pump();
    EXPECT_EQ(heard, 0);
}

// Every fake answers through the queue too: nothing inside the call, all at the next pump.
TEST(ServicesQueue, FakesDeliverOnlyAtThePump)
{
    auto fake = FakePlatformServices::Create();
    auto& services = *fake.services;
    std::vector<std::string> got;

    // Subscribing comes before Authenticate, though anything up to the pump would do.
    services.Game().AuthStatusChanged().Subscribe(
        [&](const AuthStatusEvent& e) { got.push_back("auth " + std::to_string(static_cast<int>(e.status))); });
    services.Game().Authenticate();
    services.Cloud().SynchronizeCompleted().Subscribe(
        [&](const CloudSyncComplete& e) { got.push_back(e.success ? "synced" : "sync failed"); });
    services.Cloud().Synchronize();
    services.Notifications().GetPermission(
        [&](NotificationPermission p) { got.push_back("permission " + std::to_string(static_cast<int>(p))); });
    services.Notifications().Schedule({ "NextDay", "t", "b", 60 },
        [&](const ServiceResult& e) { got.push_back(e ? "schedule failed" : "scheduled"); });
    services.Share().ShareStory("story.jpg", "https://a.example",
        [&](bool ok, const std::string&) { got.push_back(ok ? "story shared" : "story refused"); });
    EXPECT_TRUE(got.empty());

    services.Pump();
    // Answers come in the order of the requests. One Authenticate gives two status events, and the
    // refused story is reported through its callback like the successes.
    EXPECT_EQ(
        got, (std::vector<std::string> { "auth 1", "auth 2", "synced", "permission 0", "scheduled", "story refused" }));
}

} // namespace
