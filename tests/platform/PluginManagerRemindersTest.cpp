/*
 * Checks which local reminders the facade schedules, with what delay and text, and when it asks
 * for the notification permission. Tests fix the clock, the reminder table and the random draw
 * before calling SettingPushNotification, since delays and texts are worked out inside that call.
 * The fake holds the scheduled reminders at once, while errors reach the log only through Settle.
 * Scheduling is limited to once per Init by a flag in the facade, and the permission question to
 * once per save by a flag in GameManager, so tests reset or set these to repeat a step.
 */
#include "PluginTestSupport.h"

namespace
{
using engine::DateTime;
using engine::services::LocalNotification;
using engine::services::NotificationPermission;

// A time in one fixed month, so cases differ only in day and time. The result is dereferenced
// unchecked: the arguments must form a valid time.
DateTime At(int day, int hour, int minute, int second)
{
    return *DateTime::FromCivil(2026, 3, day, hour, minute, second);
}

class PluginRemindersTest : public PluginTest
{
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        LocalizeManager::Instance().Init();
        LocalizeManager::Instance().LoadLocalization();
        // With the switch off nothing is scheduled at all.
        Registry().SetSettingPush(true);
        // Every adventure in stock: no adventure reminder unless a test takes one.
        Player().AddNumOfPossibleAdventure(10);
    }

    // Both reminder times of the data at one time of day.
    static void PushTimes(int hour, int minute)
    {
        // Both rows get the same time, so the delay does not depend on which row the random draw
        // picks; only the message does.
        Registry().SetPushMessageDataList({ std::make_shared<PushMessageData>(
                                                PushMessageData::Row { .index = 1, .hour = hour, .minute = minute }),
            std::make_shared<PushMessageData>(PushMessageData::Row { .index = 2, .hour = hour, .minute = minute }) });
    }

    // The pointer leads into the fake's own list, so it must not be kept once reminders are
    // scheduled or cancelled again or the fakes are replaced.
    const LocalNotification* Scheduled(const std::string& id) const
    {
        for (const auto& n : m_fake.notifications->Scheduled())
            if (n.id == id)
                return &n;
        return nullptr;
    }

    // A missing reminder gives -1, which the tests use to check that none was scheduled.
    std::int64_t DelayOf(const std::string& id) const
    {
        const LocalNotification* n = Scheduled(id);
        return n ? n->delaySeconds : -1;
    }
};

TEST_F(PluginRemindersTest, TheIntervalKeepsOnlyHoursMinutesAndSeconds)
{
    struct Case
    {
        DateTime now;
        DateTime target;
        std::int64_t seconds;
    };
    // The first row runs from 10:35:20 to 10:00:00 the next day, which is 23 h 24 min 40 s: 82800
    // + 1440 + 40 = 84280. In the fourth, two days, one hour and five seconds shrink to 3605 once
    // the days are dropped.
    const Case cases[] = {
        { At(7, 10, 35, 20), At(8, 10, 0, 0), 84280 },
        { At(7, 8, 59, 30), At(7, 9, 0, 0), 30 },
        { At(7, 10, 0, 0), At(8, 9, 0, 0), 23 * 3600 },
        // Whole days are lost...
        { At(7, 10, 0, 0), At(9, 11, 0, 5), 3605 },
        // ...and a whole number of days waits one day rather than firing at once.
        { At(7, 10, 0, 0), At(8, 10, 0, 0), 86400 },
        { At(7, 10, 0, 0), At(7, 10, 0, 0), 86400 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluginManager::ReminderInterval(c.now, c.target), c.seconds)
            << c.now.Hour() << ":" << c.now.Minute() << " to " << c.target.Day() << " " << c.target.Hour();
}

TEST_F(PluginRemindersTest, StartingACareerSchedulesTheNextDayAndTheDataReminders)
{
    engine::Clock::Set(At(7, 10, 35, 20));
    PushTimes(9, 0);
    // Fixes the draw so that the second row's message is chosen, which is why PushMessage02 is
    // expected below.
    engine::Random::Instance().Script({ 2 });
    Plugin().SettingPushNotification();
    Settle();

    // Earlier reminders are cancelled once before the new ones are set, so repeated starts do not
    // pile them up.
    EXPECT_EQ(m_fake.notifications->CancelCount(), 1);
    ASSERT_EQ(m_fake.notifications->Scheduled().size(), 2u);
    const LocalNotification* nextDay = Scheduled("NextDayAlarm");
    ASSERT_NE(nextDay, nullptr);
    // The next-day reminder aims at 10:00 tomorrow, the same span as the first row of the interval
    // table.
    EXPECT_EQ(nextDay->delaySeconds, 84280);
    EXPECT_EQ(nextDay->title, LocalizeManager::Instance().Get("AppName"));
    EXPECT_FALSE(nextDay->title.empty());
    EXPECT_EQ(nextDay->body, LocalizeManager::Instance().Get("WhyDoNotYouGoToWork"));
    const LocalNotification* random = Scheduled("RandomAlarm");
    ASSERT_NE(random, nullptr);
    // 09:00 asked at 10:35:20 is tomorrow's.
    EXPECT_EQ(random->delaySeconds, 22 * 3600 + 24 * 60 + 40);
    EXPECT_EQ(random->body, LocalizeManager::Instance().Get("PushMessage02"));
    EXPECT_FALSE(random->body.empty());
    EXPECT_EQ(DelayOf("AdventureAlarm"), -1);
}

TEST_F(PluginRemindersTest, ADataReminderLaterTodayIsToday)
{
    engine::Clock::Set(At(7, 8, 59, 30));
    PushTimes(9, 0);
    Plugin().SettingPushNotification();
    // From 08:59:30 to 09:00:00 today is 30 seconds; moving the reminder to tomorrow regardless
    // would give a day more.
    EXPECT_EQ(DelayOf("RandomAlarm"), 30);
}

TEST_F(PluginRemindersTest, TheAdventureReminderWaitsForTheRecharge)
{
    engine::Clock::Set(At(7, 10, 0, 0));
    // Uses up the whole stock given in SetUp, which sets the recharge running; without that no
    // adventure reminder is due.
    Player().MinusNumOfPossibleAdventure(10);
    ASSERT_TRUE(Registry().isCheckAdventureTime());
    // A fixed end makes the delay predictable: 10:00 to 10:45 is 2700 seconds.
    Registry().SetAdventureChargeTime(At(7, 10, 45, 0));
    Plugin().SettingPushNotification();
    const LocalNotification* adventure = Scheduled("AdventureAlarm");
    ASSERT_NE(adventure, nullptr);
    EXPECT_EQ(adventure->delaySeconds, 45 * 60);
    EXPECT_EQ(adventure->body, LocalizeManager::Instance().Get("AdventureChargingComplete"));

    // A recharge already due asks for nothing.
    PluginManager::ResetInstance();
    // Scheduling works once per start, so the second half needs a new facade. The adventure
    // pointer belongs to the fakes replaced here and is not used again.
    Install(engine::services::FakePlatformServices::Create());
    Registry().SetAdventureChargeTime(At(7, 9, 0, 0));
    Plugin().SettingPushNotification();
    EXPECT_EQ(DelayOf("AdventureAlarm"), -1);
    // Shows that scheduling did run and left out only the adventure reminder.
    EXPECT_NE(DelayOf("NextDayAlarm"), -1);
}

TEST_F(PluginRemindersTest, SchedulingHappensOncePerStartAndOnlyWithTheSwitchOn)
{
    Registry().SetSettingPush(false);
    Plugin().SettingPushNotification();
    // With the switch off the call returns without cancelling, and without using up this start's
    // one scheduling: the call after switching on still works.
    EXPECT_EQ(m_fake.notifications->CancelCount(), 0);
    EXPECT_TRUE(m_fake.notifications->Scheduled().empty());

    Registry().SetSettingPush(true);
    Plugin().SettingPushNotification();
    Plugin().SettingPushNotification();
    EXPECT_EQ(m_fake.notifications->CancelCount(), 1);
    EXPECT_TRUE(Plugin().isAlreadySettingNoti());

    // The next start of the start menu schedules them anew.
    Plugin().Init();
    EXPECT_FALSE(Plugin().isAlreadySettingNoti());
    Plugin().SettingPushNotification();
    EXPECT_EQ(m_fake.notifications->CancelCount(), 2);
    // Two and not four: the reminders of the previous start were cancelled first.
    EXPECT_EQ(m_fake.notifications->Scheduled().size(), 2u);

    Plugin().ClearNotifications();
    EXPECT_TRUE(m_fake.notifications->Scheduled().empty());
}

TEST_F(PluginRemindersTest, ASchedulingErrorIsLoggedAndTheOthersGoOn)
{
    // Only the next request fails. Of the two reminders due, the next-day one and the one from the
    // data, the other must still be scheduled.
    m_fake.notifications->FailNextSchedule("no service");
    Plugin().SettingPushNotification();
    Settle();
    EXPECT_TRUE(m_log.Contains("PluginManager:: OnFinishedScheduledNotifications - error: no service"));
    EXPECT_EQ(m_fake.notifications->Scheduled().size(), 1u);
}

TEST_F(PluginRemindersTest, PermissionIsAskedAtMostOncePerSave)
{
    struct Case
    {
        NotificationPermission status;
        bool alreadyAsked;
        int requests;
    };
    // The question is put only while the system's status is undecided or provisional, and only if
    // the save does not record an earlier request.
    const Case cases[] = {
        { NotificationPermission::NotDetermined, false, 1 },
        { NotificationPermission::Provisional, false, 1 },
        { NotificationPermission::NotDetermined, true, 0 },
        { NotificationPermission::Denied, false, 0 },
        { NotificationPermission::Authorized, false, 0 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.status));
        PluginManager::ResetInstance();
        Install(engine::services::FakePlatformServices::Create());
        m_fake.notifications->SetPermission(c.status);
        Registry().SetPushPermission(c.alreadyAsked);
        StartUp();
        EXPECT_EQ(m_fake.notifications->RequestCount(), c.requests);
        // Asking sets the flag in the save and nothing clears it; a status that needs no question
        // leaves it as it was.
        EXPECT_EQ(Registry().pushPermission(), c.alreadyAsked || c.requests == 1);
    }

    // Refused or not, the question is not put again with the same save.
    PluginManager::ResetInstance();
    Install(engine::services::FakePlatformServices::Create());
    Registry().SetPushPermission(false);
    m_fake.notifications->SetRequestAnswer(false, engine::services::Failure("dismissed"));
    StartUp();
    EXPECT_TRUE(m_log.Contains("PluginManager:: OnFinishedRequestPermission - error: dismissed"));
    // Back to a status that would lead to the question, so that only the flag in the save can hold
    // it back on the second start.
    m_fake.notifications->SetPermission(NotificationPermission::NotDetermined);
    StartUp();
    EXPECT_EQ(m_fake.notifications->RequestCount(), 1);
}

TEST_F(PluginRemindersTest, WithoutNetworkThePermissionIsNotAskedButRemindersAreScheduled)
{
    m_fake.cloudFolder->SetReachable(false);
    // Cleared so that the missing network is the only thing left to prevent the question.
    Registry().SetPushPermission(false);
    StartUp();
    EXPECT_EQ(m_fake.notifications->RequestCount(), 0);
    Plugin().SettingPushNotification();
    // Reminders are local to the device, so the next-day one and the one from the data are set
    // without a sign-in.
    EXPECT_EQ(m_fake.notifications->Scheduled().size(), 2u);
}

} // namespace
