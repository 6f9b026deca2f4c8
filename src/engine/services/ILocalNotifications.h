#pragma once

#include "engine/services/LocalNotification.h"
#include "engine/services/ServiceError.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::services
{

class ServiceQueue;

// Local reminders. Completions arrive through the service queue.
class ILocalNotifications
{
public:
    using SettingsCallback = std::function<void(NotificationPermission)>;
    using PermissionCallback = std::function<void(bool granted, const ServiceResult& error)>;
    using DoneCallback = std::function<void(const ServiceResult&)>;

    virtual ~ILocalNotifications() = default;

    virtual void GetPermission(SettingsCallback callback) = 0;
    // kinds: NotificationKind flags. prePermissionDialog: explain before the system asks.
    virtual void RequestPermission(unsigned kinds, bool prePermissionDialog, PermissionCallback callback) = 0;
    // Fails for an invalid id or a delay under one second.
    virtual void Schedule(const LocalNotification& notification, DoneCallback callback) = 0;
    // Removes every scheduled reminder, those of earlier runs too.
    virtual void CancelAll() = 0;
    // Shows what has come due; the frame's pump calls it.
    virtual void Update() = 0;
};

// The desktop's reminders, named after the application (letters, digits, '_', '-'): shown by
// the notification service while the game runs, and handed to per-user timers when it closes,
// where the session has a per-user service manager.
std::unique_ptr<ILocalNotifications> CreateDesktopLocalNotifications(ServiceQueue& queue, const std::string& appName);

} // namespace engine::services
