/*
 * Exercises the desktop reminders with a fake notifier and a fake command runner, so nothing is
 * displayed and no systemd command runs. Reminders wait inside DesktopLocalNotifications until
 * Update finds them due on the frozen clock; destroying the object hands those still waiting to
 * systemd timers. The fixture keeps the notifier's address and the list of commands, which the
 * tests read to see what happened. A ServiceResult that converts to true means failure, hence the
 * ASSERT_FALSE around a Schedule that should succeed.
 */
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/services/DesktopLocalNotifications.h"
#include "engine/services/FakeCommandRunner.h"
#include "engine/services/FakeNotifier.h"
#include "engine/services/SystemdUserTimers.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::services;

namespace
{

using Commands = std::vector<std::vector<std::string>>;

class ServicesNotifications : public ::testing::Test
{
protected:
    void SetUp() override { Clock::Set(*DateTime::FromCivil(2026, 3, 14, 10, 35, 20)); }
    void TearDown() override { Clock::UseSystemClock(); }

    // The returned object owns the notifier, so m_notifier dangles once that object is destroyed.
    // m_commands belongs to the fixture and can still be read afterwards, which the hand-over
    // tests rely on.
    std::unique_ptr<DesktopLocalNotifications> Create(bool withTimers = true)
    {
        auto notifier = std::make_unique<FakeNotifier>();
        m_notifier = notifier.get();
        std::unique_ptr<IUserTimers> timers;
        if (withTimers)
            timers = std::make_unique<SystemdUserTimers>("game", std::make_unique<FakeCommandRunner>(m_commands));
        return std::make_unique<DesktopLocalNotifications>(m_queue, std::move(notifier), std::move(timers));
    }

    ServiceResult Schedule(ILocalNotifications& n, LocalNotification notification)
    {
        // Starts as a failure, so a completion that does not arrive at the pump is not taken for
        // success. The callback writes to this local by reference, so the pump has to run before
        // the return.
        ServiceResult result = Failure("not answered");
        n.Schedule(notification, [&](const ServiceResult& r) { result = r; });
        m_queue.Pump();
        return result;
    }

    ServiceQueue m_queue;
    FakeNotifier* m_notifier = nullptr;
    Commands m_commands;
};

TEST_F(ServicesNotifications, TheDesktopCountsAsAuthorised)
{
    auto n = Create();
    NotificationPermission permission = NotificationPermission::NotDetermined;
    bool granted = false;
    n->GetPermission([&](NotificationPermission p) { permission = p; });
    n->RequestPermission(NotificationBadge | NotificationSound | NotificationAlert, true,
        [&](bool g, const ServiceResult& e) { granted = g && !e; });
    m_queue.Pump();
    EXPECT_EQ(permission, NotificationPermission::Authorized);
    EXPECT_TRUE(granted);
}

TEST_F(ServicesNotifications, ADueReminderIsShownAtThePumpOnce)
{
    auto n = Create();
    ASSERT_FALSE(Schedule(*n, { "Later", "Title", "body later", 120 }));
    ASSERT_FALSE(Schedule(*n, { "Soon", "Title", "first body", 30 }));
    // The same id again replaces the earlier reminder.
    ASSERT_FALSE(Schedule(*n, { "Soon", "Title", "second body", 30 }));
    // One second short of the 30 second delay nothing may show; at exactly 30 the reminder is due.
    // The second Update in a row checks that a shown reminder is forgotten.
    Clock::Advance(29);
    n->Update();
    EXPECT_TRUE(m_notifier->Shown().empty());
    Clock::Advance(1);
    n->Update();
    n->Update();
    ASSERT_EQ(m_notifier->Shown().size(), 1u);
    EXPECT_EQ(m_notifier->Shown()[0], (std::pair<std::string, std::string> { "Title", "second body" }));
    // Only "Later", due at 120 seconds, is left, since the second "Soon" took the place of the
    // first.
    EXPECT_EQ(n->PendingCount(), 1u);
}

TEST_F(ServicesNotifications, BadIdsAndDelaysAreRefused)
{
    auto n = Create();
    // An id becomes part of a systemd unit name, so spaces, slashes and semicolons are refused
    // along with an empty id. A delay has to be at least one second.
    for (const auto& bad : std::vector<LocalNotification> {
             { "", "t", "b", 10 },
             { "has space", "t", "b", 10 },
             { "../unit", "t", "b", 10 },
             { "semi;colon", "t", "b", 10 },
             { "Ok", "t", "b", 0 },
             { "Ok", "t", "b", -5 },
         })
        EXPECT_TRUE(Schedule(*n, bad)) << bad.id << " " << bad.delaySeconds;
    EXPECT_EQ(n->PendingCount(), 0u);
}

TEST_F(ServicesNotifications, ClosingHandsTheWaitingRemindersToPerUserTimers)
{
    auto n = Create();
    Schedule(*n, { "NextDay", "App $HOME", "Go to work -- now; rm -rf ~ `x` $(y)", 3600 });
    // Ten minutes of the hour have passed, so the timer must get the remaining 3600 - 600 = 3000
    // seconds, not the original delay.
    Clock::Advance(600);
    n.reset();

    ASSERT_EQ(m_commands.size(), 2u);
    // Timers of an earlier run are stopped by pattern before new ones start, so an old reminder
    // cannot fire beside its successor.
    EXPECT_EQ(m_commands[0], (std::vector<std::string> { "systemctl", "--user", "stop", "game-reminder-*.timer" }));
    // Arguments go as a list with no shell between, so backticks and semicolons stay plain text.
    // systemd itself expands "$" in a command, which is why each one is doubled. The second "--"
    // keeps notify-send from reading a title or body as an option.
    const std::vector<std::string> expected = {
        "systemd-run",
        "--user",
        "--quiet",
        "--collect",
        "--unit=game-reminder-NextDay",
        "--on-active=3000s",
        "--timer-property=AccuracySec=1s",
        "--timer-property=RemainAfterElapse=no",
        "--",
        "notify-send",
        "--app-name=game",
        "--",
        "App $$HOME",
        "Go to work -- now; rm -rf ~ `x` $$(y)",
    };
    EXPECT_EQ(m_commands[1], expected);
}

TEST_F(ServicesNotifications, CancelAllStopsTheTimersAndARunThatDidNothingLeavesThem)
{
    {
        // Nothing was scheduled or cancelled here, so timers set by an earlier run stay in place.
        auto idle = Create();
    }
    EXPECT_TRUE(m_commands.empty());

    auto n = Create();
    Schedule(*n, { "A", "t", "b", 60 });
    n->CancelAll();
    // CancelAll issues its stop command at once and does not wait for the object to close.
    ASSERT_EQ(m_commands.size(), 1u);
    EXPECT_EQ(m_commands[0][2], "stop");
    Clock::Advance(120);
    n->Update();
    EXPECT_TRUE(m_notifier->Shown().empty());
    n.reset();
    // Cancelled: the hand-over only clears the timers, it starts none.
    ASSERT_EQ(m_commands.size(), 2u);
    EXPECT_EQ(m_commands[1][2], "stop");
}

TEST_F(ServicesNotifications, WithoutANotificationServiceTheRemindersAreSkippedWithOneLine)
{
    auto n = Create(false);
    m_notifier->SetFailing(true);
    Schedule(*n, { "A", "t", "b", 1 });
    Schedule(*n, { "B", "t", "b", 2 });
    Schedule(*n, { "C", "t", "b", 50 });
    LogCapture log;
    Clock::Advance(10);
    n->Update();
    Clock::Advance(100);
    n->Update();
    EXPECT_EQ(log.Warnings().size(), 1u);
    // A fails at the first Update, and B, due by then too, is dropped without another attempt. C
    // falls due at the second Update and is dropped in the same way, leaving nothing pending.
    EXPECT_EQ(m_notifier->Attempts(), 1);
    EXPECT_EQ(n->PendingCount(), 0u);
}

} // namespace
