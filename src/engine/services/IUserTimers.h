#pragma once

#include "engine/services/LocalNotification.h"
#include "engine/services/ServiceError.h"

#include <cstdint>

namespace engine::services
{

// Per-user timers that show a reminder even when the game is not running.
class IUserTimers
{
public:
    virtual ~IUserTimers() = default;
    virtual ServiceResult Start(const LocalNotification& notification, std::int64_t delaySeconds) = 0;
    // Stops every reminder timer of this application, those of earlier runs too.
    virtual void StopAll() = 0;
};

} // namespace engine::services
