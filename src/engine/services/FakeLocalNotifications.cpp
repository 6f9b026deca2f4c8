/*
 * Records reminders and gives the answers a test has set. Each answer is captured at the time of
 * the call and posted to the queue, so changing the settings afterwards does not alter one that is
 * already waiting.
 */
#include "engine/services/FakeLocalNotifications.h"

#include <utility>

namespace engine::services
{

void FakeLocalNotifications::SetRequestAnswer(bool granted, ServiceResult error)
{
    m_granted = granted;
    m_requestError = std::move(error);
}

void FakeLocalNotifications::GetPermission(SettingsCallback callback)
{
    if (callback)
        m_queue.Post([callback, permission = m_permission] { callback(permission); });
}

void FakeLocalNotifications::RequestPermission(unsigned, bool, PermissionCallback callback)
{
    ++m_requests;
    // The permission changes at once, before the callback runs, and overrides what SetPermission
    // set.
    m_permission = m_granted ? NotificationPermission::Authorized : NotificationPermission::Denied;
    if (callback)
        m_queue.Post([callback, granted = m_granted, error = m_requestError] { callback(granted, error); });
}

void FakeLocalNotifications::Schedule(const LocalNotification& notification, DoneCallback callback)
{
    // The exchange clears the failure, so it hits one call only. That call leaves the recorded
    // reminders unchanged.
    ServiceResult error = std::exchange(m_scheduleFailure, std::nullopt);
    if (!error)
    {
        std::erase_if(m_scheduled, [&](const LocalNotification& n) { return n.id == notification.id; });
        m_scheduled.push_back(notification);
    }
    if (callback)
        m_queue.Post([callback, error = std::move(error)] { callback(error); });
}

void FakeLocalNotifications::CancelAll()
{
    ++m_cancels;
    m_scheduled.clear();
}

} // namespace engine::services
