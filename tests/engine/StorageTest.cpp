/*
 * Tests the SQLite key-value store on real folders, and runs its in-memory twin through the same
 * basic checks. A change can be read back at once from the same store but reaches prefs.sqlite3
 * only through Flush. Opening takes a lock on the folder and moves a damaged file aside to start
 * empty, whereas ReadSqliteKeyValueStore works on a private copy and leaves the folder as it was.
 * An open store holds that lock, so most tests end its scope or reset it before they open the
 * folder again.
 */
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/storage/IKeyValueStore.h"
#include "support/TempDir.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// A failed open is recorded but does not end the test, because ASSERT macros only work in
// functions that return void.
std::unique_ptr<engine::IKeyValueStore> OpenSqlite(const TempDir& dir)
{
    auto opened = engine::CreateSqliteKeyValueStore(dir.Str());
    EXPECT_EQ(opened.status, engine::StoreOpenStatus::Opened) << opened.message;
    // A member of a local is not moved on return by itself, and a unique_ptr cannot be copied.
    return std::move(opened.store);
}

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are on file when the
    // function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The same behaviour from the real store and its fake twin.
void CheckBasics(engine::IKeyValueStore& store)
{
    store.SetInt("level", 7);
    store.SetFloat("promotionPercent", 12.3456f);
    store.SetString("myRetirements", "3=True,5=False");
    EXPECT_EQ(store.GetInt("level", -1), 7);
    // Compared exactly: a float must come back as the same value, without rounding on the way.
    EXPECT_EQ(store.GetFloat("promotionPercent", -1), 12.3456f);
    EXPECT_EQ(store.GetString("myRetirements", "none"), "3=True,5=False");
    // Another kind, or no entry, gives the fallback.
    EXPECT_EQ(store.GetInt("myRetirements", -1), -1);
    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_TRUE(store.HasKey("level"));
    // A key holds one value of one kind, so the string replaces the int, and asking for an int now
    // gives the fallback.
    store.SetString("level", "seven");
    EXPECT_EQ(store.GetInt("level", -1), -1);
    store.DeleteKey("level");
    EXPECT_FALSE(store.HasKey("level"));
    // Keys come back sorted, not in the order they were set: promotionPercent was written first.
    EXPECT_EQ(store.Keys(), (std::vector<std::string> { "myRetirements", "promotionPercent" }));
    EXPECT_TRUE(store.Flush());
}

TEST(Storage, BothStoresKeepIntsFloatsAndStringsByKey)
{
    TempDir dir;
    CheckBasics(*OpenSqlite(dir));
    CheckBasics(*engine::CreateMemoryKeyValueStore());
}

TEST(Storage, AFlushSurvivesReopeningAndUnflushedChangesDoNot)
{
    TempDir dir;
    // Pasted into an SQL statement, this key would end it and drop the table. It must come back as
    // an ordinary key.
    const std::string hostile = "'); DROP TABLE entries; --";
    {
        auto store = OpenSqlite(dir);
        store->SetInt("money", 1200);
        store->SetFloat("hpChargingTime", 0.1f);
        store->SetString(hostile, "kept \"as\" it is\n");
        store->SetString("gone", "x");
        // This flush puts "gone" on disk, so the next one has to delete a stored row and not just
        // forget a waiting change.
        ASSERT_TRUE(store->Flush());
        store->DeleteKey("gone");
        ASSERT_TRUE(store->Flush());
        store->SetInt("money", 99); // never flushed
    }
    auto store = OpenSqlite(dir);
    EXPECT_EQ(store->GetInt("money"), 1200);
    EXPECT_EQ(store->GetFloat("hpChargingTime"), 0.1f);
    EXPECT_EQ(store->GetString(hostile), "kept \"as\" it is\n");
    EXPECT_FALSE(store->HasKey("gone"));
}

// A flush that fails half-way writes nothing, says so, and is tried again by the next one.
TEST(Storage, AFailedFlushWritesNothingAndKeepsItsChanges)
{
    TempDir dir;
    auto store = OpenSqlite(dir);
    // A second connection straight to the file, past the store's own lock. It can plant the
    // trigger because opening the store has already created the entries table.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
    // Makes the insert of one key fail inside SQLite, while "a", "b" and "z" would be accepted on
    // their own.
    ASSERT_EQ(sqlite3_exec(other,
                  "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'poison'"
                  " BEGIN SELECT RAISE(ABORT, 'refused'); END",
                  nullptr, nullptr, nullptr),
        SQLITE_OK);
    for (const char* key : { "a", "b", "poison", "z" })
        store->SetString(key, key);
    {
        engine::LogCapture log;
        EXPECT_FALSE(store->Flush());
        EXPECT_TRUE(log.Contains("SqliteKeyValueStore:: Flush - nothing written: refused"));
    }
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT count(*) FROM entries", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    // This connection sees only what was committed, so zero rows mean that the accepted inserts
    // were rolled back together with the refused one.
    EXPECT_EQ(sqlite3_column_int(count, 0), 0);
    // sqlite3_close fails with SQLITE_BUSY while a statement is not finalized, and the connection
    // would stay open.
    sqlite3_finalize(count);

    ASSERT_EQ(sqlite3_exec(other, "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Nothing is set again here. The store must have kept the four changes from the failed flush,
    // and reopening the folder shows that they reached the disk.
    EXPECT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(OpenSqlite(dir)->Keys(), (std::vector<std::string> { "a", "b", "poison", "z" }));
}

TEST(Storage, ASecondProcessOnTheSameFolderIsRefused)
{
    TempDir dir;
    // The child writes one byte here once it has tried to open the store. Without that signal the
    // parent might get to the folder first and take the lock itself.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        auto opened = engine::CreateSqliteKeyValueStore(dir.Str());
        const char ok = opened.store ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        // The child keeps its store open, and with it the lock, until the parent kills it. _exit
        // would leave without running the cleanup the child inherited from the test program.
        pause();
        _exit(0);
    }
    char ok = 0;
    // Blocks until the child has reported; '1' means that it holds the store.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, '1');

    auto refused = engine::CreateSqliteKeyValueStore(dir.Str());
    EXPECT_EQ(refused.status, engine::StoreOpenStatus::Locked);
    EXPECT_FALSE(refused.store);
    EXPECT_NE(refused.message.find(dir.Str()), std::string::npos) << refused.message;
    EXPECT_NE(refused.message.find("another running copy"), std::string::npos) << refused.message;

    // SIGKILL gives the child no chance to clean up. waitpid then returns only when the process is
    // gone, so the reopening below does not race with its end.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(OpenSqlite(dir)); // the lock died with its holder
}

TEST(Storage, ADamagedStoreFileIsMovedAsideAndAnEmptyStoreOpens)
{
    // Each entry spoils a closed, valid store in its own way: two replace the content with
    // something foreign, two cut the real file short.
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        { "garbage", [](const fs::path& file) { WriteFile(file, std::string(4096, '\x5a')); } },
        { "text", [](const fs::path& file) { WriteFile(file, "level=7\nmoney=1200\n"); } },
        { "truncated",
            [](const fs::path& file)
            {
                // The header survives this cut, so the file still looks like a database while half
                // of it is missing.
                const std::string bytes = ReadFile(file);
                WriteFile(file, bytes.substr(0, bytes.size() / 2));
            } },
        { "torn header", [](const fs::path& file) { WriteFile(file, ReadFile(file).substr(0, 60)); } },
    };
    // The frozen time makes the name of the moved file predictable: 7 March 2026, 09:05:00 becomes
    // "20260307-090500".
    engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 7, 9, 5, 0));
    for (const auto& [name, damage] : damages)
    {
        TempDir dir;
        {
            auto store = OpenSqlite(dir);
            // 400 values of 100 bytes make at least 40000 bytes, so the file spans many pages and
            // cutting it in half loses real content.
            for (int i = 0; i < 400; ++i)
                store->SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
            ASSERT_TRUE(store->Flush());
        }
        const fs::path file = dir.Path() / "prefs.sqlite3";
        damage(file);
        // Taken after the damage, to show that the file is moved with these very bytes and not
        // altered or partly repaired.
        const std::string damagedBytes = ReadFile(file);

        auto opened = engine::CreateSqliteKeyValueStore(dir.Str());
        ASSERT_EQ(opened.status, engine::StoreOpenStatus::RecoveredFromDamage) << name << ": " << opened.message;
        ASSERT_TRUE(opened.store);
        EXPECT_TRUE(opened.store->Keys().empty()) << name;
        EXPECT_EQ(opened.movedTo, file.string() + ".damaged-20260307-090500") << name;
        EXPECT_EQ(ReadFile(opened.movedTo), damagedBytes) << name;
        EXPECT_NE(opened.message.find(opened.movedTo), std::string::npos) << opened.message;

        // The replacement has to be a full store: it accepts a flush, and the next open reports a
        // plain Opened without a second recovery.
        opened.store->SetInt("level", 2);
        EXPECT_TRUE(opened.store->Flush());
        opened.store.reset();
        EXPECT_EQ(OpenSqlite(dir)->GetInt("level"), 2) << name;
    }
    engine::Clock::UseSystemClock();
}

TEST(Storage, ASecondDamageTheSameSecondKeepsTheFirstCopy)
{
    TempDir dir;
    // Both recoveries happen in the same frozen second, so the time alone would give them the same
    // name and the second move could overwrite the first copy.
    engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 7, 9, 5, 0));
    const fs::path file = dir.Path() / "prefs.sqlite3";
    std::vector<std::string> moved;
    for (const char* garbage : { "first garbage", "second garbage" })
    {
        // Replaces the empty store left by the round before, which was closed when its loop body
        // ended.
        WriteFile(file, std::string(garbage) + std::string(200, '!'));
        auto opened = engine::CreateSqliteKeyValueStore(dir.Str());
        ASSERT_EQ(opened.status, engine::StoreOpenStatus::RecoveredFromDamage);
        moved.push_back(opened.movedTo);
    }
    engine::Clock::UseSystemClock();
    ASSERT_NE(moved[0], moved[1]);
    // 13 and 14 are the lengths of the two texts, which leaves out the padding.
    EXPECT_EQ(ReadFile(moved[0]).substr(0, 13), "first garbage");
    EXPECT_EQ(ReadFile(moved[1]).substr(0, 14), "second garbage");
}

// Every file of a folder with its bytes, to see that reading changed nothing.
std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    // With ec a missing folder gives an empty map instead of an exception. Anything that is not a
    // regular file is listed but not read; the link to /dev/zero used further down would never
    // come to an end.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        files[entry.path().string()] = entry.is_regular_file() ? ReadFile(entry.path()) : "(folder)";
    return files;
}

TEST(Storage, ReadingAStoreChangesNothingInItsFolder)
{
    TempDir dir;
    {
        auto store = OpenSqlite(dir);
        store->SetInt("level", 7);
        ASSERT_TRUE(store->Flush());
    }
    // Taken once the writing store has closed, so that whatever it does to its files on closing is
    // not blamed on the reader.
    const auto before = FilesIn(dir.Path());
    {
        auto read = engine::ReadSqliteKeyValueStore(dir.Str());
        ASSERT_EQ(read.status, engine::StoreOpenStatus::Opened) << read.message;
        EXPECT_EQ(read.store->GetInt("level"), 7);
        // What is written goes to the private copy only.
        read.store->SetInt("level", 9);
        EXPECT_TRUE(read.store->Flush());
        // Compared while the reader is open and again after it has closed, so a side file that
        // exists only for a time is noticed too.
        EXPECT_EQ(FilesIn(dir.Path()), before);
    }
    EXPECT_EQ(FilesIn(dir.Path()), before);
    EXPECT_EQ(OpenSqlite(dir)->GetInt("level"), 7);
}

TEST(Storage, ReadingSeesTheChangesOfAStoreThatIsStillOpen)
{
    TempDir dir;
    auto store = OpenSqlite(dir);
    store->SetInt("level", 7);
    ASSERT_TRUE(store->Flush());
    // Held by the game: a reader is refused rather than reading a file being written.
    EXPECT_EQ(engine::ReadSqliteKeyValueStore(dir.Str()).status, engine::StoreOpenStatus::Locked);
    // A process killed with the change only in SQLite's log leaves the lock free.
    fs::remove(dir.Path() / "prefs.lock");
    // The writer is still open, so its flushed value may sit in SQLite's log beside the main file.
    // The reader has to take that log into account to see 7.
    auto read = engine::ReadSqliteKeyValueStore(dir.Str());
    ASSERT_EQ(read.status, engine::StoreOpenStatus::Opened) << read.message;
    EXPECT_EQ(read.store->GetInt("level"), 7);
}

TEST(Storage, ADamagedOrMissingStoreIsReportedAndLeftAsItIs)
{
    // make prepares the data folder, and message is a part of the expected text, looked for
    // anywhere in the report.
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> make;
        engine::StoreOpenStatus status;
        const char* message;
    };
    // Missing and Damaged are kept apart: a folder without a store is no damage, while something
    // other than a regular file under the store's name is. /dev/zero has no end, so the reader
    // must refuse it by its type before it tries to copy it.
    const Case cases[] = {
        { "no folder", [](const fs::path& d) { fs::remove_all(d); }, engine::StoreOpenStatus::Missing,
            "There is no saved career in " },
        { "no store", [](const fs::path&) {}, engine::StoreOpenStatus::Missing, "There is no saved career in " },
        { "garbage", [](const fs::path& d) { WriteFile(d / "prefs.sqlite3", std::string(3000, '#')); },
            engine::StoreOpenStatus::Damaged, "is damaged" },
        { "a folder", [](const fs::path& d) { fs::create_directories(d / "prefs.sqlite3"); },
            engine::StoreOpenStatus::Damaged, "is a folder, not a file" },
        { "endless", [](const fs::path& d) { fs::create_symlink("/dev/zero", d / "prefs.sqlite3"); },
            engine::StoreOpenStatus::Damaged, "is not a regular file" },
    };
    for (const Case& c : cases)
    {
        TempDir dir;
        // The store lives one level down and the comparison covers the parent, so a reader that
        // created the missing folder again would be caught.
        const fs::path data = dir.Path() / "data";
        fs::create_directories(data);
        c.make(data);
        const auto before = FilesIn(dir.Path());
        const auto read = engine::ReadSqliteKeyValueStore(data.string());
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_NE(read.message.find(c.message), std::string::npos) << c.name << ": " << read.message;
        // No store comes back in any of these cases, unlike the opening that recovers with an
        // empty one.
        EXPECT_EQ(read.store, nullptr) << c.name;
        EXPECT_EQ(FilesIn(dir.Path()), before) << c.name;
    }
}

} // namespace
