#pragma once

#include <cstdint>
#include <string>

namespace engine::services
{

// Permission states, with the values the game's rules name.
enum class NotificationPermission
{
    NotDetermined = 0,
    Denied = 1,
    Authorized = 2,
    Provisional = 3,
};

// Kinds of notification permission, combined as flags.
enum NotificationKind : unsigned
{
    NotificationBadge = 1u << 0,
    NotificationSound = 1u << 1,
    NotificationAlert = 1u << 2,
};

// A one-shot reminder: shown once, delaySeconds after it was scheduled. Scheduling an id again
// replaces the earlier one.
struct LocalNotification
{
    std::string id;
    std::string title;
    std::string body;
    std::int64_t delaySeconds = 0;
};

// Ids name per-user timer units, so they hold letters, digits, '_' and '-' only.
bool IsValidNotificationId(const std::string& id);

} // namespace engine::services
