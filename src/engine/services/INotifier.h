#pragma once

#include "engine/services/ServiceError.h"

#include <memory>
#include <string>

namespace engine::services
{

// Shows one notification now.
class INotifier
{
public:
    virtual ~INotifier() = default;
    virtual ServiceResult Show(const std::string& title, const std::string& body) = 0;
};

// The freedesktop notification service through libnotify. Fails, without trying to start a
// bus, when the session has no D-Bus session bus.
std::unique_ptr<INotifier> CreateLibnotifyNotifier(const std::string& appName);

} // namespace engine::services
