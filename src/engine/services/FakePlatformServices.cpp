/*
 * Wires the fakes, a real cloud store and one shared queue into a set of platform services. The
 * result owns the services and also carries plain pointers to the fakes inside them.
 */
#include "engine/services/FakePlatformServices.h"

namespace engine::services
{

FakePlatformServices FakePlatformServices::Create(std::shared_ptr<MemoryCloudFolder> sharedFolder)
{
    FakePlatformServices fake;
    fake.cloudFolder = sharedFolder ? std::move(sharedFolder) : std::make_shared<MemoryCloudFolder>();

    PlatformServices::Parts parts;
    parts.queue = std::make_unique<ServiceQueue>();
    // Moving the parts later moves only the owning pointer; the queue stays at its address, so
    // this reference stays good.
    ServiceQueue& queue = *parts.queue;
    auto links = std::make_unique<FakeUrlOpener>();
    auto game = std::make_unique<FakeGameServices>(queue);
    auto notifications = std::make_unique<FakeLocalNotifications>(queue);
    auto share = std::make_unique<FakeShareService>(queue);
    auto review = std::make_unique<FakeReviewPrompt>();
    // Taken before the moves below, which leave the local pointers null.
    fake.links = links.get();
    fake.game = game.get();
    fake.notifications = notifications.get();
    fake.share = share.get();
    fake.review = review.get();

    parts.opener = std::move(links);
    parts.game = std::move(game);
    // Store and reachability use the same folder, so making it unreachable affects both.
    parts.cloud = std::make_unique<CloudStore>(queue, fake.cloudFolder);
    parts.network = CreateCloudFolderReachability(fake.cloudFolder);
    parts.notifications = std::move(notifications);
    parts.share = std::move(share);
    parts.review = std::move(review);
    fake.services = std::make_unique<PlatformServices>(std::move(parts));
    return fake;
}

} // namespace engine::services
