/*
 * Builds the desktop services from a config and checks which folders, files and services come of
 * it, first with the default cloud folder and then with a chosen one that does not exist. Requests
 * are made first and a single Pump then delivers their events.
 */
#include "ServicesTestSupport.h"
#include "engine/Log.h"
#include "engine/services/PlatformServices.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace engine::services;

namespace
{

TEST(ServicesDesktop, TheDefaultCloudFolderIsMadeInTheDataFolder)
{
    TempDir dir;
    DesktopServicesConfig config;
    config.appName = "test";
    config.dataDir = dir.Sub("data");
    auto services = PlatformServices::CreateDesktop(config);

    EXPECT_TRUE(std::filesystem::is_directory(dir.Sub("data/cloud")));
    EXPECT_TRUE(services->Network().IsReachable());
    EXPECT_TRUE(std::filesystem::exists(dir.Sub("data/game-services.sqlite")));
    EXPECT_FALSE(services->Review().IsAvailable());

    // Starts as an outcome the test does not expect, so the check below passes only when the event
    // has arrived.
    AuthStatus status = AuthStatus::NotAvailable;
    services->Game().AuthStatusChanged().Subscribe([&](const AuthStatusEvent& e) { status = e.status; });
    bool synced = false;
    services->Cloud().SynchronizeCompleted().Subscribe([&](const CloudSyncComplete& e) { synced = e.success; });
    services->Game().Authenticate();
    services->Cloud().SetString("Key", "value");
    services->Cloud().Synchronize();
    services->Pump();
    EXPECT_EQ(status, AuthStatus::SignedIn);
    EXPECT_TRUE(synced);
    EXPECT_TRUE(std::filesystem::exists(dir.Sub("data/cloud/Key.kv")));
}

TEST(ServicesDesktop, AChosenCloudFolderThatIsMissingMeansNoNetwork)
{
    TempDir dir;
    DesktopServicesConfig config;
    config.appName = "test";
    config.dataDir = dir.Sub("data");
    config.cloudDir = dir.Sub("unmounted/cloud");
    config.reviewUrl = "https://zorvane.example/review";
    engine::LogCapture log;
    auto services = PlatformServices::CreateDesktop(config);
    // Reachability follows the cloud folder, whereas the game services, whose database lies in
    // dataDir, are still available.
    EXPECT_FALSE(services->Network().IsReachable());
    EXPECT_FALSE(std::filesystem::exists(config.cloudDir));
    EXPECT_TRUE(services->Review().IsAvailable());
    EXPECT_TRUE(services->Game().IsAvailable());
}

} // namespace
