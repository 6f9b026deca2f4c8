// Local reminders: the permission, asked at most once per saved game, and the three
// one-shot reminders scheduled when a career starts from the start menu.
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"

namespace
{
using engine::DateTime;
using engine::services::NotificationPermission;
using engine::services::ServiceResult;

constexpr std::int64_t kDay = 24 * 3600;

// Keeps the date of day and replaces its time, with the seconds at 0. If no valid moment results,
// day comes back unchanged, with its own time.
DateTime AtTime(DateTime day, int hour, int minute)
{
    return DateTime::FromCivil(day.Year(), day.Month(), day.Day(), hour, minute, 0).value_or(day);
}
} // namespace

std::int64_t PluginManager::ReminderInterval(DateTime now, DateTime target)
{
    // Only the hours, minutes and seconds of the difference count: whole days are lost. A
    // difference of whole days would come out as 0 and fire at once: it waits one day instead.
    const std::int64_t seconds = target.SecondsSince(now) % kDay;
    // A target 25 hours ahead is 90000 seconds, which leaves 3600, so it fires after one hour; 48
    // hours leaves 0 and becomes 86400. A negative remainder would also become one day.
    return seconds > 0 ? seconds : kDay;
}

void PluginManager::Init_Notification()
{
    if (m_services)
        m_services->Notifications().GetPermission(
            [this](NotificationPermission result) { OnFinishedGetNotificationSettings(result); });
}

void PluginManager::OnFinishedGetNotificationSettings(NotificationPermission result)
{
    GameManager& g = GameManager::Instance();
    // Only a permission not yet decided leads to the question. pushPermission records that the
    // question was put, not that it was granted.
    if (result == NotificationPermission::Denied || result == NotificationPermission::Authorized || g.pushPermission())
        return;
    // Set before asking: the question is put once per saved game, whatever the answer.
    g.SetPushPermission(true);
    using namespace engine::services;
    m_services->Notifications().RequestPermission(NotificationBadge | NotificationSound | NotificationAlert, true,
        [this](bool granted, const ServiceResult& error) { OnFinishedRequestPermission(granted, error); });
}

void PluginManager::OnFinishedRequestPermission(bool, const ServiceResult& error)
{
    if (error)
        engine::Log::Warning("PluginManager:: OnFinishedRequestPermission - error: " + error->description);
}

void PluginManager::SettingPushNotification()
{
    GameManager& g = GameManager::Instance();
    // With the player's setting off, the method returns before the flag is set, so a later call
    // can still schedule once the setting is on.
    if (!g.settingPush() || m_isAlreadySettingNoti || !m_services)
        return;
    m_isAlreadySettingNoti = true;

    // The platform's reminders and the local list are emptied together, so that
    // RemindersDueBetween does not name a cancelled one.
    m_services->Notifications().CancelAll();
    m_reminders.clear();
    const DateTime now = engine::Clock::Now();
    const DateTime tomorrow = now.AddSeconds(kDay);
    // At 15:45:20 the target is 15:00:00 tomorrow, 83680 seconds away. At exactly 15:00:00 the
    // difference is a whole day and the interval is 86400.
    Schedule("NextDayAlarm", "WhyDoNotYouGoToWork", ReminderInterval(now, AtTime(tomorrow, now.Hour(), 0)));
    // A charge time already past is skipped, because ReminderInterval needs a target that is not
    // before now.
    if (g.isCheckAdventureTime() && g.adventureChargeTime() > now)
        Schedule("AdventureAlarm", "AdventureChargingComplete", ReminderInterval(now, g.adventureChargeTime()));
    SchedulePushMessage(now);
}

void PluginManager::SchedulePushMessage(DateTime now)
{
    const int k = engine::Random::Instance().Range(1, 2);
    const PushMessageData* d = GameManager::Instance().GetPushMessageData(k);
    if (!d)
        return;
    DateTime target = AtTime(now, d->hour(), d->minute());
    // A time already past today moves to tomorrow: a 9:00 message at 14:00 waits 19 hours. A
    // target equal to now stays, and ReminderInterval turns its 0 into one day.
    if (target < now)
        target = AtTime(now.AddSeconds(kDay), d->hour(), d->minute());
    Schedule("RandomAlarm", engine::Format("PushMessage{0:00}", d->index()), ReminderInterval(now, target));
}

void PluginManager::Schedule(const char* id, const std::string& bodyKey, std::int64_t interval)
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    // Removing the old entry first keeps at most one per id.
    std::erase_if(m_reminders, [id](const ScheduledReminder& r) { return r.id == id; });
    // The due time comes from the interval, not from the caller's target, so it matches when the
    // reminder fires even where whole days were dropped.
    m_reminders.push_back({ id, bodyKey, engine::Clock::Now().AddSeconds(interval) });
    m_services->Notifications().Schedule({ id, texts.Get("AppName"), texts.Get(bodyKey), interval },
        [this](const ServiceResult& error) { OnFinishedScheduledNotifications(error); });
}

void PluginManager::OnFinishedScheduledNotifications(const ServiceResult& error)
{
    if (error && !error->description.empty())
        engine::Log::Warning("PluginManager:: OnFinishedScheduledNotifications - error: " + error->description);
}

void PluginManager::ClearNotifications()
{
    // The list is emptied even without services. m_isAlreadySettingNoti is left alone, so clearing
    // does not by itself let SettingPushNotification schedule again.
    m_reminders.clear();
    if (m_services)
        m_services->Notifications().CancelAll();
}

std::vector<std::string> PluginManager::RemindersDueBetween(DateTime from, DateTime to) const
{
    std::vector<std::string> due;
    // The start is excluded and the end included, so calls over adjoining spans name a reminder
    // once: one due at 10:05 belongs to 10:00–10:05, not to 10:05–10:10.
    for (const ScheduledReminder& r : m_reminders)
        if (r.due > from && r.due <= to)
            due.push_back(r.bodyKey);
    return due;
}
