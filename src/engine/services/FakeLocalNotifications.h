#pragma once

#include "engine/services/ILocalNotifications.h"
#include "engine/services/ServiceQueue.h"

#include <string>
#include <vector>

namespace engine::services
{

// Reminders that are only recorded: the permission state and the answer to a request are the
// test's to set, and the next schedule can be made to fail.
class FakeLocalNotifications : public ILocalNotifications
{
public:
    explicit FakeLocalNotifications(ServiceQueue& queue)
        : m_queue(queue)
    {
    }

    void SetPermission(NotificationPermission permission) { m_permission = permission; }
    void SetRequestAnswer(bool granted, ServiceResult error);
    void FailNextSchedule(std::string description) { m_scheduleFailure = Failure(std::move(description)); }

    int RequestCount() const { return m_requests; }
    int CancelCount() const { return m_cancels; }
    const std::vector<LocalNotification>& Scheduled() const { return m_scheduled; }

    void GetPermission(SettingsCallback callback) override;
    void RequestPermission(unsigned kinds, bool prePermissionDialog, PermissionCallback callback) override;
    void Schedule(const LocalNotification& notification, DoneCallback callback) override;
    void CancelAll() override;
    void Update() override { }

private:
    ServiceQueue& m_queue;
    NotificationPermission m_permission = NotificationPermission::NotDetermined;
    bool m_granted = true;
    ServiceResult m_requestError;
    ServiceResult m_scheduleFailure;
    int m_requests = 0;
    int m_cancels = 0;
    std::vector<LocalNotification> m_scheduled;
};

} // namespace engine::services
