#pragma once

#include "engine/services/GameServiceTypes.h"

#include <functional>
#include <memory>

// How the facade shows the platform's achievement and leaderboard views without depending on the
// popups: the game installs its overlay here at start-up. Until then (and in tests that install
// nothing) no view can be shown.
class ServiceViews
{
public:
    using CloseCallback = std::function<void()>;

    virtual ~ServiceViews() = default;

    // Shows the view in place of one that is open; onClose runs when the player closes it. False
    // when it could not be shown, and onClose then never runs.
    virtual bool Show(const engine::services::GameViewRequest& request, CloseCallback onClose) = 0;

    static void Install(std::unique_ptr<ServiceViews> views);
    // The installed views, or the null twin that shows none.
    static ServiceViews& Get();
    // Back to the null twin (tests).
    static void Reset();
};

// Shows no view: no overlay could be made.
class NullServiceViews : public ServiceViews
{
public:
    bool Show(const engine::services::GameViewRequest&, CloseCallback) override { return false; }
};
