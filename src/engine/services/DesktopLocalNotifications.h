#pragma once

#include "engine/services/ILocalNotifications.h"
#include "engine/services/INotifier.h"
#include "engine/services/IUserTimers.h"
#include "engine/services/ServiceQueue.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::services
{

// Reminders on the desktop, which counts as authorised. While the game runs, Update shows the
// due ones through the notifier; when it closes, what is still waiting goes to the per-user
// timers (none: the reminders end with the game). A notifier that fails is tried no more in
// this run, with one log line.
class DesktopLocalNotifications : public ILocalNotifications
{
public:
    DesktopLocalNotifications(
        ServiceQueue& queue, std::unique_ptr<INotifier> notifier, std::unique_ptr<IUserTimers> timers);
    ~DesktopLocalNotifications() override;
    DesktopLocalNotifications(const DesktopLocalNotifications&) = delete;
    DesktopLocalNotifications& operator=(const DesktopLocalNotifications&) = delete;

    void GetPermission(SettingsCallback callback) override;
    void RequestPermission(unsigned kinds, bool prePermissionDialog, PermissionCallback callback) override;
    void Schedule(const LocalNotification& notification, DoneCallback callback) override;
    void CancelAll() override;
    void Update() override;

    std::size_t PendingCount() const { return m_pending.size(); }
    // Gives what is still waiting to the per-user timers; the destructor does it too.
    void HandOver();

private:
    struct Pending
    {
        LocalNotification notification;
        std::int64_t dueAt = 0;
    };

    ServiceQueue& m_queue;
    std::unique_ptr<INotifier> m_notifier;
    std::unique_ptr<IUserTimers> m_timers;
    std::vector<Pending> m_pending;
    // Only a run that scheduled or cancelled replaces the timers an earlier run left.
    bool m_ownsTimers = false;
    bool m_notifierFailed = false;
};

} // namespace engine::services
