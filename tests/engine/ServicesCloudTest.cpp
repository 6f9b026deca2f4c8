/*
 * Drives CloudStore over real temporary folders and one in-memory folder, to pin down what a
 * synchronisation writes, takes in, refuses and reports. Several machines are played by stores
 * with separate queues that share nothing but the directory. SetString changes a store's own view
 * at once, Synchronize exchanges it with the folder, and the resulting events reach subscribers
 * when the queue is pumped. Several tests then open a fresh machine on the same directory to see
 * what really got stored.
 */
#include "ServicesTestSupport.h"
#include "engine/Log.h"
#include "engine/services/CloudKey.h"
#include "engine/services/CloudStore.h"
#include "engine/services/ICloudFolder.h"
#include "engine/services/MemoryCloudFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine::services;
using namespace std::string_view_literals;

namespace
{

// One machine: its own store over the shared cloud folder, with what its events said.
struct Machine
{
    // The subscriptions capture this, so a Machine has to stay where it was built; copying or
    // moving it would leave the callbacks pointing at the old object. With create left false, a
    // missing directory is not made.
    explicit Machine(const std::string& cloudDir, bool create = false)
        : store(queue, CreateDirectoryCloudFolder(cloudDir, create))
    {
        store.SynchronizeCompleted().Subscribe([this](const CloudSyncComplete& e) { syncs.push_back(e.success); });
        store.SavedDataChanged().Subscribe([this](const CloudDataChange& e) { changes.push_back(e); });
    }

    // Runs one whole round: Synchronize, then Pump so that the completion event lands in syncs,
    // whose last entry is the answer. Before any event has arrived it returns false.
    bool Sync()
    {
        store.Synchronize();
        queue.Pump();
        return !syncs.empty() && syncs.back();
    }

    // Has to be declared before store: members are built in this order and destroyed in reverse,
    // so the queue is ready when the store is built from it and outlives it.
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
    // b already had a first synchronisation, on an empty folder, so this counts as a server
    // change; c below meets the entry in its first one and gets InitialSync.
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
    // The sv suffix keeps the eight characters of the key with the zero byte; as a plain literal
    // it would end at "nul" and pass as valid.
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
    // The walk starts at the parent of the cloud folder, so a file that "../escape" had written
    // beside it would be counted too.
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
    // Read and execute remain, so the folder can still be listed; losing the write right alone is
    // enough to make it unreachable.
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
    // Not pumped yet, so its event waits in the queue. The folder is failing by the time Pump
    // runs, yet syncs[0] reports success: the folder work is done inside Synchronize and the queue
    // merely carries the result.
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
    // The waiting set wins over the value that arrived meanwhile: a store's own pending sets
    // replace what the folder holds.
    EXPECT_EQ(folder->Stored().at("SaveData"), "mine");
}

TEST(ServicesCloud, ADamagedEntryIsSkippedAndKeepsItsLastValueWhileTheOthersRead)
{
    TempDir dir;
    const std::string cloud = dir.Sub("cloud");
    Machine a(cloud, true);
    a.store.SetString("SaveData", "good career");
    a.store.SetString("Other", "other value");
    ASSERT_TRUE(a.Sync());
    Machine b(cloud);
    ASSERT_TRUE(b.Sync());

    // The second text even ends in the right value and is still refused, so a believable body does
    // not make an entry sound.
    const std::vector<std::string> damages
        = { "", "KV1 11 0000\ngood career", "garbage without a header", "KV1 99 abc\nshort" };
    for (const auto& damage : damages)
    {
        // damage refers to the element itself, so comparing addresses finds the first round; a
        // copy in the loop would make this false throughout.
        const bool first = &damage == &damages.front();
        std::ofstream(cloud + "/SaveData.kv", std::ios::binary | std::ios::trunc) << damage;
        a.store.SetString("Other", "changed " + damage);
        ASSERT_TRUE(a.Sync()) << damage;
        // Starts after a has synchronised, so that the warnings counted are those of b.
        engine::LogCapture log;
        EXPECT_TRUE(b.Sync()) << damage;
        EXPECT_TRUE(b.store.IsDamaged("SaveData")) << damage;
        EXPECT_FALSE(b.store.IsDamaged("Other")) << damage;
        EXPECT_EQ(b.store.GetString("SaveData"), "good career");
        EXPECT_EQ(b.store.GetString("Other"), "changed " + damage);
        // Told once, when it is first found.
        EXPECT_EQ(log.Warnings().size(), first ? 1u : 0u) << damage;
    }
    // A sound file written again mends it.
    a.store.SetString("SaveData", "mended");
    ASSERT_TRUE(a.Sync());
    ASSERT_TRUE(b.Sync());
    EXPECT_EQ(b.store.GetString("SaveData"), "mended");
    EXPECT_FALSE(b.store.IsDamaged("SaveData"));
}

TEST(ServicesCloud, OtherFilesOfASyncedFolderAreNoEntries)
{
    TempDir dir;
    const std::string cloud = dir.Sub("cloud");
    // A directory with the entry suffix: it is listed as damaged under its name without .kv, while
    // the text file and the temporary names below are not listed at all.
    std::filesystem::create_directories(cloud + "/sub.kv");
    std::ofstream(cloud + "/notes.txt") << "the player's own file";
    std::ofstream(cloud + "/.SaveData.1234.tmp") << "half written";
    std::ofstream(cloud + "/SaveData.kv.tmp-Ab12Cd") << "half written";
    std::filesystem::create_symlink("/etc/hostname", cloud + "/Linked.kv");
    ::mkfifo((cloud + "/Pipe.kv").c_str(), 0644);
    Machine m(cloud);
    engine::LogCapture log;
    // A link is no entry of ours: it is read as damaged, never followed; a FIFO is never waited on.
    ASSERT_TRUE(m.Sync());
    EXPECT_EQ(m.store.DamagedKeys(), (std::vector<std::string> { "Linked", "Pipe", "sub" }));
    EXPECT_TRUE(log.Contains("CloudStore:: Synchronize - skipped the entries that do not read: Linked, Pipe, sub"));
    EXPECT_EQ(m.store.SnapshotCount(), 0u);
}

TEST(ServicesCloud, EveryReplacedValueIsKeptInTheHistoryTheNewestTwenty)
{
    TempDir dir;
    const std::string cloud = dir.Sub("cloud");
    Machine m(cloud, true);
    for (int i = 1; i <= 23; ++i)
    {
        m.store.SetString("SaveData", "career " + std::to_string(i));
        ASSERT_TRUE(m.Sync());
    }
    const auto history = m.store.History("SaveData");
    // 23 sets replace 22 values, as the first finds nothing to replace. Twenty remain, newest
    // first: index 0 is "career 22" and index 19 is "career 3"; 1 and 2 have been dropped.
    ASSERT_EQ(history.size(), ICloudFolder::kHistoryKeep);
    for (std::size_t i = 0; i < history.size(); ++i)
        EXPECT_EQ(history[i].value, "career " + std::to_string(22 - i)) << i;
    EXPECT_EQ(history.front().date.size(), 19u) << history.front().date;
    EXPECT_EQ(m.store.GetString("SaveData"), "career 23");
    // The history is no entry of the folder.
    EXPECT_EQ(m.store.SnapshotCount(), 1u);
    EXPECT_TRUE(m.store.History("Other").empty());
}

TEST(ServicesCloud, AValueThatCannotBeKeptIsNotReplaced)
{
    TempDir dir;
    const std::string cloud = dir.Sub("cloud");
    Machine m(cloud, true);
    m.store.SetString("SaveData", "further career");
    ASSERT_TRUE(m.Sync());
    // Works because the first write left no history directory; opening a stream on a directory
    // would fail. With a plain file under that name the old value cannot be stored, and the write
    // has to stop before it replaces anything.
    std::ofstream(cloud + "/history") << "a file where the history folder should be";
    m.store.SetString("SaveData", "behind career");
    engine::LogCapture log;
    EXPECT_FALSE(m.Sync());
    EXPECT_TRUE(log.Contains("cannot keep")) << testing::PrintToString(log.Lines());
    Machine other(cloud);
    ASSERT_TRUE(other.Sync());
    EXPECT_EQ(other.store.GetString("SaveData"), "further career");
}

TEST(ServicesCloud, TemporaryFilesOfKilledWritesGoAtTheNextWrite)
{
    TempDir dir;
    const std::string cloud = dir.Sub("cloud");
    Machine m(cloud, true);
    const std::string stale = cloud + "/SaveData.kv.tmp-Ab12Cd";
    const std::string fresh = cloud + "/SaveData.kv.tmp-Zz99Yy";
    const std::string staleHistory = cloud + "/history/SaveData-000001-20260307-090500.kv.tmp-Qq11Ww";
    std::filesystem::create_directories(cloud + "/history");
    for (const std::string& file : { stale, fresh, staleHistory, cloud + "/notes.tmp-Ab12" })
        std::ofstream(file) << "half written";
    // The age of five minutes is given to the foreign name as well, so its pattern alone can save
    // it, while fresh has a matching name and only its youth.
    for (const std::string& file : { stale, staleHistory, cloud + "/notes.tmp-Ab12" })
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    m.store.SetString("SaveData", "one");
    ASSERT_TRUE(m.Sync());
    EXPECT_TRUE(std::filesystem::exists(staleHistory)) << "nothing was replaced yet";
    // Replacing "one" puts it into the history, and that write is what clears the stale file
    // there.
    m.store.SetString("SaveData", "two");
    ASSERT_TRUE(m.Sync());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(staleHistory));
    // Another writer may be busy with a young one; a name of another pattern is the player's.
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_TRUE(std::filesystem::exists(cloud + "/notes.tmp-Ab12"));
}

} // namespace
