#pragma once

#include "engine/services/ServiceError.h"

#include <string>
#include <vector>

namespace engine::services
{

// The cloud account changed (never on the desktop: one folder is one account).
struct CloudUserChange
{
    ServiceResult error;
};

enum class CloudChangeReason
{
    // The first synchronisation of the run found these entries.
    InitialSync,
    // Another machine changed these entries since the last synchronisation.
    ServerChange,
};

struct CloudDataChange
{
    CloudChangeReason reason = CloudChangeReason::ServerChange;
    std::vector<std::string> keys;
};

struct CloudSyncComplete
{
    bool success = false;
    ServiceResult error;
};

} // namespace engine::services
