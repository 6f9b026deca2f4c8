#pragma once

#include "engine/services/CloudStore.h"
#include "engine/services/IGameServices.h"
#include "engine/services/ILocalNotifications.h"
#include "engine/services/INetworkReachability.h"
#include "engine/services/IReviewPrompt.h"
#include "engine/services/IShareService.h"
#include "engine/services/IUrlOpener.h"
#include "engine/services/ServiceQueue.h"

#include <memory>
#include <string>

namespace engine::services
{

struct DesktopServicesConfig
{
    // Names the notifications and the reminder timers (letters, digits, '_', '-').
    std::string appName = "app";
    // The player's data folder (empty: Paths::DataDir): progress, scores and shared pictures live there.
    std::string dataDir;
    // The cloud folder; empty for "cloud" in the data folder (created when missing).
    std::string cloudDir;
    // Opened by the review prompt; empty: no prompt (the game then opens its store page).
    std::string reviewUrl;
    std::string pictureFileName = "shared-picture.jpg";
    std::string gameServicesFileName = "game-services.sqlite";
};

// Every platform service of the game with the queue that delivers their completions. The main
// loop calls Pump once at the start of every frame.
class PlatformServices
{
public:
    struct Parts
    {
        std::unique_ptr<ServiceQueue> queue;
        std::unique_ptr<IUrlOpener> opener;
        std::unique_ptr<IGameServices> game;
        std::unique_ptr<CloudStore> cloud;
        std::unique_ptr<INetworkReachability> network;
        std::unique_ptr<ILocalNotifications> notifications;
        std::unique_ptr<IShareService> share;
        std::unique_ptr<IReviewPrompt> review;
    };

    explicit PlatformServices(Parts parts);
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    static std::unique_ptr<PlatformServices> CreateDesktop(const DesktopServicesConfig& config);

    // Shows the reminders that came due, then delivers every queued completion and event.
    void Pump();

    ServiceQueue& Queue() { return *m_parts.queue; }
    IUrlOpener& Links() { return *m_parts.opener; }
    IGameServices& Game() { return *m_parts.game; }
    CloudStore& Cloud() { return *m_parts.cloud; }
    INetworkReachability& Network() { return *m_parts.network; }
    ILocalNotifications& Notifications() { return *m_parts.notifications; }
    IShareService& Share() { return *m_parts.share; }
    IReviewPrompt& Review() { return *m_parts.review; }

private:
    Parts m_parts;
};

} // namespace engine::services
