/*
 * Builds the desktop set of platform services around one ServiceQueue and drives them from a
 * single Pump. CreateDesktop makes the queue first because game, cloud, notifications and share
 * are handed it, then the opener, which share and review need. One cloud folder object is shared
 * by the CloudStore and, outside the browser build, by the reachability check, so both look at the
 * same place.
 */
#include "engine/services/PlatformServices.h"

#include "engine/Paths.h"
#include "engine/services/ICloudFolder.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/BrowserServices.h"
#endif

#include <filesystem>

namespace engine::services
{
namespace
{
class CloudFolderReachability : public INetworkReachability
{
public:
    explicit CloudFolderReachability(std::shared_ptr<ICloudFolder> folder)
        : m_folder(std::move(folder))
    {
    }
    bool IsReachable() const override { return m_folder->IsReachable(); }

private:
    std::shared_ptr<ICloudFolder> m_folder;
};
} // namespace

std::unique_ptr<INetworkReachability> CreateCloudFolderReachability(std::shared_ptr<ICloudFolder> folder)
{
    return std::make_unique<CloudFolderReachability>(std::move(folder));
}

PlatformServices::PlatformServices(Parts parts)
    : m_parts(std::move(parts))
{
}

std::unique_ptr<PlatformServices> PlatformServices::CreateDesktop(const DesktopServicesConfig& config)
{
    const std::filesystem::path dataDir(config.dataDir.empty() ? Paths::DataDir() : config.dataDir);
    std::error_code ec;
    // The error_code overload keeps a failure from throwing, and a folder that already exists is
    // no error.
    std::filesystem::create_directories(dataDir, ec);
    // With data folder "/d" and an empty cloudDir the folder is "/d/cloud" and the flag is true;
    // with cloudDir "/c" it is "/c" and false.
    const bool defaultCloud = config.cloudDir.empty();
    auto folder
        = CreateDirectoryCloudFolder(defaultCloud ? (dataDir / "cloud").string() : config.cloudDir, defaultCloud);

    Parts parts;
    parts.queue = std::make_unique<ServiceQueue>();
    // Refers to the queue on the heap, not to the unique_ptr, so it stays valid when parts is
    // moved below.
    ServiceQueue& queue = *parts.queue;
    parts.opener = CreateSystemUrlOpener();
    parts.game = CreateLocalGameServices(queue, (dataDir / config.gameServicesFileName).string());
    parts.cloud = std::make_unique<CloudStore>(queue, folder);
#ifdef __EMSCRIPTEN__
    parts.network = CreateBrowserReachability();
#else
    parts.network = CreateCloudFolderReachability(folder);
#endif
    parts.notifications = CreateDesktopLocalNotifications(queue, config.appName);
    parts.share = CreateDesktopShareService(queue, *parts.opener, dataDir.string(), config.pictureFileName);
    parts.review = CreateUrlReviewPrompt(*parts.opener, config.reviewUrl);
    return std::make_unique<PlatformServices>(std::move(parts));
}

void PlatformServices::Pump()
{
    // Update goes first so that a task it posts is delivered by the same Pump, not a frame later.
    m_parts.notifications->Update();
    m_parts.queue->Pump();
}

} // namespace engine::services
