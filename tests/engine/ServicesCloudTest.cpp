#include "ServicesTestSupport.h"
#include "engine/Log.h"
#include "engine/services/CloudKey.h"
#include "engine/services/CloudStore.h"
#include "engine/services/ICloudFolder.h"
#include "engine/services/MemoryCloudFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace engine::services;
using namespace std::string_view_literals;

namespace
{

// One machine: its own store over the shared cloud folder, with what its events said.
struct Machine
{
    explicit Machine(const std::string& cloudDir, bool create = false)
        : store(queue, CreateDirectoryCloudFolder(cloudDir, create))
    {
        store.SynchronizeCompleted().Subscribe([this](const CloudSyncComplete& e) { syncs.push_back(e.success); });
        store.SavedDataChanged().Subscribe([this](const CloudDataChange& e) { changes.push_back(e); });
    }

    bool Sync()
    {
        store.Synchronize();
        queue.Pump();
        return !syncs.empty() && syncs.back();
    }

    ServiceQueue queue;
    CloudStore store;
    std::vector<bool> syncs;
    std::vector<CloudDataChange> changes;
};

TEST(ServicesCloud, TwoMachinesShareEntriesThroughTheFolder)
{
    TempDir dir;
    const std::string cloud = dir.Sub("cloud");
    Machine a(cloud, true);
    Machine b(cloud);
    ASSERT_TRUE(a.Sync());
    ASSERT_TRUE(b.Sync());
    EXPECT_EQ(b.store.SnapshotCount(), 0u);

    ASSERT_TRUE(a.store.SetString("SaveData", "career one"));
    // A set is seen at once on its own machine, and by the others after a synchronisation.
    EXPECT_EQ(a.store.GetString("SaveData"), "career one");
    ASSERT_TRUE(a.Sync());
    EXPECT_EQ(b.store.GetString("SaveData"), std::nullopt);
    EXPECT_TRUE(a.changes.empty());

    ASSERT_TRUE(b.Sync());
    EXPECT_EQ(b.store.GetString("SaveData"), "career one");
    ASSERT_EQ(b.changes.size(), 1u);
    EXPECT_EQ(b.changes[0].reason, CloudChangeReason::ServerChange);
    EXPECT_EQ(b.changes[0].keys, (std::vector<std::string> { "SaveData" }));

    ASSERT_TRUE(b.store.SetString("SaveData", "career two"));
    ASSERT_TRUE(b.Sync());
    ASSERT_TRUE(a.Sync());
    EXPECT_EQ(a.store.GetString("SaveData"), "career two");
    EXPECT_EQ(a.store.SnapshotCount(), 1u);

    // A third machine starting up finds everything at its first synchronisation.
    Machine c(cloud);
    ASSERT_TRUE(c.Sync());
    ASSERT_EQ(c.changes.size(), 1u);
    EXPECT_EQ(c.changes[0].reason, CloudChangeReason::InitialSync);
    EXPECT_EQ(c.store.GetString("SaveData"), "career two");
}

TEST(ServicesCloud, KeysCannotNamePathsOutsideTheFolder)
{
    struct Case
    {
        std::string_view key;
        bool valid;
    };
    const Case cases[] = {
        { "SaveData", true },
        { "save_data-2.v1", true },
        { "", false },
        { ".", false },
        { "..", false },
        { "../escape", false },
        { "a/b", false },
        { "/etc/passwd", false },
        { ".hidden", false },
        { "a\\b", false },
        { "with space", false },
        { "nul\0byte"sv, false },
        { "caf\xc3\xa9", false },
    };
    TempDir dir;
    Machine m(dir.Sub("cloud"), true);
    engine::LogCapture log;
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsValidCloudKey(c.key), c.valid) << c.key;
        EXPECT_EQ(m.store.SetString(std::string(c.key), "x"), c.valid) << c.key;
    }
    std::string longKey(129, 'k');
    EXPECT_FALSE(IsValidCloudKey(longKey));
    ASSERT_TRUE(m.Sync());
    // Only the two valid keys became files, both inside the folder.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2u);
    EXPECT_EQ(m.store.SnapshotCount(), 2u);
}

TEST(ServicesCloud, AMissingOrReadOnlyFolderFailsAndChangesNothing)
{
    TempDir dir;
    const std::string cloud = dir.Sub("cloud");
    engine::LogCapture log;
    {
        // A folder the player chose is not made up when it is missing (an unmounted drive).
        Machine missing(cloud);
        EXPECT_FALSE(missing.store.IsReachable());
        EXPECT_FALSE(missing.Sync());
        EXPECT_FALSE(std::filesystem::exists(cloud));
    }
    {
        std::ofstream(cloud) << "a file where the folder should be";
        Machine notAFolder(cloud);
        EXPECT_FALSE(notAFolder.store.IsReachable());
        EXPECT_FALSE(notAFolder.Sync());
        std::filesystem::remove(cloud);
    }
    Machine m(cloud, true);
    ASSERT_TRUE(m.store.IsReachable());
    m.store.SetString("SaveData", "kept");
    ASSERT_TRUE(m.Sync());

    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    std::filesystem::permissions(cloud, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(m.store.IsReachable());
    m.store.SetString("SaveData", "new");
    EXPECT_FALSE(m.Sync());
    std::filesystem::permissions(cloud, std::filesystem::perms::owner_all);

    Machine other(cloud);
    ASSERT_TRUE(other.Sync());
    EXPECT_EQ(other.store.GetString("SaveData"), "kept");
    // The failed set is still waiting and goes out with the next synchronisation.
    ASSERT_TRUE(m.Sync());
    ASSERT_TRUE(other.Sync());
    EXPECT_EQ(other.store.GetString("SaveData"), "new");
}

// The same as a read-only folder, for any user (root may write into read-only folders).
TEST(ServicesCloud, AFailingFolderKeepsTheSnapshotAndTheSetsForTheNextTry)
{
    auto folder = std::make_shared<MemoryCloudFolder>();
    folder->Put("SaveData", "old");
    ServiceQueue queue;
    CloudStore store(queue, folder);
    std::vector<CloudSyncComplete> syncs;
    store.SynchronizeCompleted().Subscribe([&](const CloudSyncComplete& e) { syncs.push_back(e); });
    store.Synchronize();

    folder->SetFailing(true);
    folder->Put("SaveData", "changed elsewhere");
    store.SetString("SaveData", "mine");
    engine::LogCapture log;
    store.Synchronize();
    queue.Pump();
    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_TRUE(syncs[0].success);
    EXPECT_FALSE(syncs[1].success);
    ASSERT_TRUE(syncs[1].error);
    EXPECT_EQ(log.Warnings().size(), 1u);
    // Its own set reads back; nothing of the folder was taken in.
    EXPECT_EQ(store.GetString("SaveData"), "mine");
    EXPECT_EQ(folder->Stored().at("SaveData"), "changed elsewhere");

    folder->SetFailing(false);
    store.Synchronize();
    queue.Pump();
    EXPECT_TRUE(syncs.back().success);
    EXPECT_EQ(folder->Stored().at("SaveData"), "mine");
}

TEST(ServicesCloud, ADamagedEntryFailsTheSynchronisationAndKeepsTheSnapshot)
{
    TempDir dir;
    const std::string cloud = dir.Sub("cloud");
    Machine a(cloud, true);
    a.store.SetString("SaveData", "good career");
    a.store.SetString("Other", "other value");
    ASSERT_TRUE(a.Sync());
    Machine b(cloud);
    ASSERT_TRUE(b.Sync());

    const std::vector<std::string> damages
        = { "", "KV1 11 0000\ngood career", "garbage without a header", "KV1 99 abc\nshort" };
    for (const auto& damage : damages)
    {
        std::ofstream(cloud + "/SaveData.kv", std::ios::binary | std::ios::trunc) << damage;
        engine::LogCapture log;
        EXPECT_FALSE(b.Sync()) << damage;
        EXPECT_TRUE(log.Contains("damaged cloud entry")) << damage;
        EXPECT_EQ(b.store.GetString("SaveData"), "good career");
        EXPECT_EQ(b.store.GetString("Other"), "other value");
    }
    // A sound file written again mends it.
    a.store.SetString("SaveData", "mended");
    ASSERT_TRUE(a.Sync());
    ASSERT_TRUE(b.Sync());
    EXPECT_EQ(b.store.GetString("SaveData"), "mended");
}

TEST(ServicesCloud, OtherFilesOfASyncedFolderAreNoEntries)
{
    TempDir dir;
    const std::string cloud = dir.Sub("cloud");
    std::filesystem::create_directories(cloud + "/sub.kv");
    std::ofstream(cloud + "/notes.txt") << "the player's own file";
    std::ofstream(cloud + "/.SaveData.1234.tmp") << "half written";
    std::ofstream(cloud + "/SaveData.kv.tmp-Ab12Cd") << "half written";
    std::filesystem::create_symlink("/etc/hostname", cloud + "/Linked.kv");
    Machine m(cloud);
    engine::LogCapture log;
    // A link is no entry of ours: it is read as damaged, never followed.
    EXPECT_FALSE(m.Sync());
    std::filesystem::remove(cloud + "/Linked.kv");
    EXPECT_FALSE(m.Sync()); // the folder named like an entry is not a file either
    std::filesystem::remove(cloud + "/sub.kv");
    ASSERT_TRUE(m.Sync());
    EXPECT_EQ(m.store.SnapshotCount(), 0u);
}

} // namespace
