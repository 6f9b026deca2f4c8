#pragma once

#include "engine/services/INetworkReachability.h"
#include "engine/services/INotifier.h"

#include <memory>

namespace engine::services
{

// The browser's notifications, shown where the player allows them (asked for once, at the first
// reminder); elsewhere each one fails, and the game goes on without it.
std::unique_ptr<INotifier> CreateBrowserNotifier();

// Online as the browser says (navigator.onLine).
std::unique_ptr<INetworkReachability> CreateBrowserReachability();

} // namespace engine::services
