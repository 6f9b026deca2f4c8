#pragma once

#include "engine/services/FakeGameServices.h"
#include "engine/services/FakeLocalNotifications.h"
#include "engine/services/FakeReviewPrompt.h"
#include "engine/services/FakeShareService.h"
#include "engine/services/FakeUrlOpener.h"
#include "engine/services/MemoryCloudFolder.h"
#include "engine/services/PlatformServices.h"

#include <memory>

namespace engine::services
{

// Every platform service as a fake, with the typed handles a test needs. The cloud store is the
// real one over a folder in memory; pass one folder to two of these to play two machines. The
// network is there while that folder is reachable.
struct FakePlatformServices
{
    std::unique_ptr<PlatformServices> services;
    std::shared_ptr<MemoryCloudFolder> cloudFolder;
    FakeUrlOpener* links = nullptr;
    FakeGameServices* game = nullptr;
    FakeLocalNotifications* notifications = nullptr;
    FakeShareService* share = nullptr;
    FakeReviewPrompt* review = nullptr;

    static FakePlatformServices Create(std::shared_ptr<MemoryCloudFolder> sharedFolder = nullptr);
};

} // namespace engine::services
