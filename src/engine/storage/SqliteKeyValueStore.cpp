/*
 * Keeps the key-value store in an SQLite file, guarded by a lock file beside it. Opening takes the
 * lock, configures and checks the database, then loads the entries into the buffered base class,
 * which answers reads from memory; a flush comes back as one transaction. A damaged file is moved
 * aside and replaced when the store is opened for use. Reading without changes instead copies the
 * files to a temporary folder and opens the copy, which is deleted with the store.
 */
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/storage/BufferedKeyValueStore.h"
#include "engine/storage/FileLock.h"
#include "engine/storage/PersistFiles.h"

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sqlite3.h>
#include <system_error>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* kStoreFile = "prefs.sqlite3";
constexpr const char* kLockFile = "prefs.lock";
// A save store holds a few hundred short entries; anything far larger is not one.
constexpr std::uintmax_t kMaxStoreBytes = 64u << 20;

// These numbers are written to the kind column, so changing one would make existing entries load
// as another kind or not at all.
enum Kind : int
{
    kKindInt = 0,
    kKindFloat = 1,
    kKindString = 2,
};

// The distinction decides what happens to the file: Damaged lets it be moved aside, while Other
// leaves it in place.
enum class OpenError
{
    None,
    Damaged, // the file is not a database of ours, or a broken one
    Other, // permissions, a full disk, ...: not the file's fault
};

bool IsDamage(int rc)
{
    // The low byte is the primary result code; extended codes add detail above it. For example
    // 779, a corrupt index, is 11 + 3 * 256 and masks to 11, SQLITE_CORRUPT.
    switch (rc & 0xff)
    {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR: // our fixed statements fail only on a foreign schema
    case SQLITE_MISMATCH:
        return true;
    default:
        return false;
    }
}

class SqliteKeyValueStore final : public BufferedKeyValueStore
{
public:
    explicit SqliteKeyValueStore(FileLock lock)
        : m_lock(std::move(lock))
    {
    }
    ~SqliteKeyValueStore() override
    {
        // The database must be closed before its folder is removed, and the lock member goes after
        // both.
        Close();
        if (!m_scratch.empty())
        {
            std::error_code ec;
            fs::remove_all(m_scratch, ec);
        }
    }
    // The folder of a private copy, removed with the store.
    void RemoveWhenClosed(fs::path folder) { m_scratch = std::move(folder); }

    OpenError Open(const std::string& path, std::string& error);
    void Close();
    // Leaves this store without a lock, so its destruction no longer releases the data folder.
    FileLock TakeLock() { return std::move(m_lock); }

protected:
    bool Commit(const Changes& changes) override;

private:
    OpenError Fail(int rc, std::string& error);
    int Prepare(const char* sql, sqlite3_stmt** statement);
    int Configure();
    int Load();
    int Step(sqlite3_stmt* statement);
    bool WriteChange(const std::string& key, const std::optional<StoreValue>& value);

    FileLock m_lock; // first in, last out: held until the database is closed
    // Empty for a store that works directly in the data folder; otherwise the whole folder is
    // deleted on destruction.
    fs::path m_scratch;
    // Null before Open and after Close; Commit refuses to write then.
    sqlite3* m_db = nullptr;
    // Prepared once in Configure, reused by each flush and finalized in Close.
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
};

// Prefers the connection's message, which is more specific, and falls back to the general text for
// the code when there is no connection.
OpenError SqliteKeyValueStore::Fail(int rc, std::string& error)
{
    error = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
    return IsDamage(rc) ? OpenError::Damaged : OpenError::Other;
}

OpenError SqliteKeyValueStore::Open(const std::string& path, std::string& error)
{
    // SQLite does not read the file's contents here, so damage shows up in Configure or Load. A
    // missing file becomes a new database. NOMUTEX means that two threads must not use this
    // connection at the same time.
    int rc = sqlite3_open_v2(
        path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        return Fail(rc, error);
    rc = Configure();
    // Configure sets SQLITE_CORRUPT itself when the check reports problems in its result row.
    // SQLite has then recorded no error, and its own message would be of no use.
    if (rc == SQLITE_CORRUPT && sqlite3_errcode(m_db) == SQLITE_OK)
    {
        error = "the integrity check failed";
        return OpenError::Damaged;
    }
    if (rc != SQLITE_OK)
        return Fail(rc, error);
    rc = Load();
    if (rc != SQLITE_OK)
        return Fail(rc, error);
    return OpenError::None;
}

// The flag tells SQLite that the statement will be kept for long. On failure the statement is
// null, which sqlite3_finalize accepts, so callers clean up the same way in both cases.
int SqliteKeyValueStore::Prepare(const char* sql, sqlite3_stmt** statement)
{
    return sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
}

int SqliteKeyValueStore::Step(sqlite3_stmt* statement)
{
    const int rc = sqlite3_step(statement);
    // Reset makes the statement ready for its next use and ends its hold on the database; the
    // result is kept from before it.
    sqlite3_reset(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

// WAL with synchronous=NORMAL: a commit is atomic; a power cut may lose the newest
// commit but never leaves a mix of two.
int SqliteKeyValueStore::Configure()
{
    sqlite3_stmt* statement = nullptr;
    int rc = Prepare("PRAGMA journal_mode=WAL", &statement);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(statement) == SQLITE_ROW ? SQLITE_OK : sqlite3_errcode(m_db);
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK)
        return rc;
    if ((rc = sqlite3_exec(m_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return rc;

    statement = nullptr;
    // Runs before the table is created and before any entry is loaded. A sound database gives a
    // single row reading ok, so looking at the first row is enough.
    rc = Prepare("PRAGMA quick_check", &statement);
    if (rc == SQLITE_OK)
    {
        const int step = sqlite3_step(statement);
        const auto* text = step == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
        if (step != SQLITE_ROW)
            rc = sqlite3_errcode(m_db);
        else if (!text || std::string_view(reinterpret_cast<const char*>(text)) != "ok")
            rc = SQLITE_CORRUPT;
    }
    // The text belongs to the statement, so it had to be compared before this.
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK)
        return rc;

    // An existing table named entries is accepted here whatever its columns. If they do not fit,
    // preparing the statements below fails with SQLITE_ERROR, which counts as damage.
    rc = sqlite3_exec(m_db,
        "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
        " WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = Prepare("BEGIN IMMEDIATE", &m_begin);
    if (rc == SQLITE_OK)
        rc = Prepare("COMMIT", &m_commit);
    if (rc == SQLITE_OK)
        rc = Prepare("ROLLBACK", &m_rollback);
    // Setting a key that already exists replaces both kind and value, so an entry can change from
    // an int to a string.
    if (rc == SQLITE_OK)
        rc = Prepare("INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
            &m_upsert);
    if (rc == SQLITE_OK)
        rc = Prepare("DELETE FROM entries WHERE key = ?1", &m_delete);
    return rc;
}

// Hands the rows to Preload, which puts them in memory without marking them as changes. An error
// midway ends the loop and is returned, so Open fails instead of offering a partial store.
int SqliteKeyValueStore::Load()
{
    sqlite3_stmt* select = nullptr;
    int rc = Prepare("SELECT key, kind, value FROM entries", &select);
    while (rc == SQLITE_OK)
    {
        const int step = sqlite3_step(select);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW)
        {
            rc = step;
            break;
        }
        const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const int kind = sqlite3_column_int(select, 1);
        const int type = sqlite3_column_type(select, 2);
        // A row of a kind we never write is skipped: it reads as missing.
        if (!key)
            continue;
        if (kind == kKindInt && type == SQLITE_INTEGER)
        {
            const sqlite3_int64 v = sqlite3_column_int64(select, 2);
            // SQLite integers have 64 bits. A value such as 3000000000 does not fit a 32-bit int
            // and is skipped rather than cut short.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                Preload(key, static_cast<int>(v));
        }
        else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER))
            Preload(key, static_cast<float>(sqlite3_column_double(select, 2)));
        else if (kind == kKindString && type == SQLITE_TEXT)
        {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            // The length comes from SQLite, so a string containing zero bytes is loaded whole. It
            // is asked for after the text, when it is the length of that UTF-8 form.
            Preload(key, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 2))));
        }
    }
    sqlite3_finalize(select);
    return rc;
}

// Statements go first, because sqlite3_close refuses while any are left. Everything is set to
// null, so the destructor can call this again after Recover has.
void SqliteKeyValueStore::Close()
{
    for (sqlite3_stmt* statement : { m_begin, m_commit, m_rollback, m_upsert, m_delete })
        sqlite3_finalize(statement);
    m_begin = m_commit = m_rollback = m_upsert = m_delete = nullptr;
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
}

bool SqliteKeyValueStore::WriteChange(const std::string& key, const std::optional<StoreValue>& value)
{
    // No value means a deletion. Both statements take the key as parameter 1, and deleting a key
    // that is not in the table succeeds.
    sqlite3_stmt* statement = value ? m_upsert : m_delete;
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so key and value
    // must stay unchanged until the step is done.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value)
    {
        if (const int* i = std::get_if<int>(&*value))
        {
            sqlite3_bind_int(statement, 2, kKindInt);
            sqlite3_bind_int(statement, 3, *i);
        }
        else if (const float* f = std::get_if<float>(&*value))
        {
            sqlite3_bind_int(statement, 2, kKindFloat);
            // A float widens to double without loss, so Load gets the same number back when it
            // narrows it.
            sqlite3_bind_double(statement, 3, *f);
        }
        else
        {
            const auto& s = std::get<std::string>(*value);
            sqlite3_bind_int(statement, 2, kKindString);
            sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
    }
    const bool ok = Step(statement) == SQLITE_OK;
    // Drops the pointers to the caller's strings before those can go away.
    sqlite3_clear_bindings(statement);
    return ok;
}

bool SqliteKeyValueStore::Commit(const Changes& changes)
{
    if (!m_db)
        return false;
    bool ok = Step(m_begin) == SQLITE_OK;
    // Stops at the first failure; the rollback below then undoes the changes already made.
    for (auto it = changes.begin(); ok && it != changes.end(); ++it)
        ok = WriteChange(it->first, it->second);
    ok = ok && Step(m_commit) == SQLITE_OK;
    if (!ok)
    {
        // Logged before the rollback, which would replace SQLite's message.
        Log::Error(Format("SqliteKeyValueStore:: Flush - nothing written: {0}", sqlite3_errmsg(m_db)));
        // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already
        // rolled back by itself, there is nothing to undo.
        if (!sqlite3_get_autocommit(m_db))
            Step(m_rollback);
    }
    else
        PersistFiles();
    return ok;
}

std::string Stamp()
{
    const DateTime now = Clock::Now();
    return Format("{0}{1:00}{2:00}-{3:00}{4:00}{5:00}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
        now.Second());
}

// Moves the damaged file (and SQLite's side files) to a stamped name beside it; never deletes.
bool MoveAside(const fs::path& file, std::string& movedTo, std::string& error)
{
    const std::string base = file.string() + ".damaged-" + Stamp();
    // A rename can replace an existing file, so a free name is looked for first: a second damaged
    // file within the same second gets -2 at the end, the next -3.
    std::string target = base;
    for (int n = 2; fs::exists(target) || fs::exists(target + "-wal"); ++n)
        target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec)
    {
        error = ec.message();
        return false;
    }
    // SQLite finds its log by the database's name. The side files follow the damaged file so that
    // they keep matching it and are not taken for the new store's.
    for (const char* side : { "-wal", "-shm" })
        if (fs::exists(file.string() + side))
            fs::rename(file.string() + side, target + side, ec);
    movedTo = target;
    return true;
}

// The damaged file goes aside and a new, empty store takes its place under the same lock.
void Recover(SqliteKeyValueStore& damaged, const fs::path& file, const std::string& damage, StoreOpenResult& result)
{
    // Ends SQLite's use of the files before they are renamed. The lock stays held and then passes
    // to the new store, so no other process can step in between.
    damaged.Close();
    std::string error;
    if (!MoveAside(file, result.movedTo, error))
    {
        result.message
            = Format("The store {0} is damaged ({1}) and could not be moved aside: {2}", file.string(), damage, error);
        // The status is still Failed from its default, and no store is returned.
        return;
    }
    auto fresh = std::make_unique<SqliteKeyValueStore>(damaged.TakeLock());
    if (fresh->Open(file.string(), error) != OpenError::None)
    {
        result.message = Format("The damaged store {0} was moved to {1}, but a new one cannot be opened: {2}",
            file.string(), result.movedTo, error);
        return;
    }
    result.status = StoreOpenStatus::RecoveredFromDamage;
    result.message = Format("The store {0} was damaged ({1}); it was moved to {2} and an empty store was started.",
        file.string(), damage, result.movedTo);
    result.store = std::move(fresh);
}
// Takes the data folder's lock; false, with what to tell in result, when another process holds
// it or it cannot be taken. Without create, a folder that has no lock file is held by no one.
bool LockDataFolder(const std::string& dataDir, bool create, FileLock& lock, StoreOpenResult& result)
{
    std::string error;
    switch (lock.TryAcquire((fs::path(dataDir) / kLockFile).string(), error, create))
    {
    case FileLock::Result::Acquired:
        return true;
    case FileLock::Result::HeldElsewhere:
        result.status = StoreOpenStatus::Locked;
        result.message = Format(
            "The data folder {0} is in use by another running copy of the program; close that one first.", dataDir);
        return false;
    case FileLock::Result::Failed:
        break;
    }
    // The status keeps its default of Failed, so only the message is set.
    result.message = Format("Cannot lock the data folder {0}: {1}", dataDir, error);
    return false;
}
} // namespace

StoreOpenResult CreateSqliteKeyValueStore(const std::string& dataDir)
{
    StoreOpenResult result;
    std::error_code ec;
    // The error is not examined here: if the folder could not be made, creating the lock file in
    // it fails and reports the reason.
    fs::create_directories(dataDir, ec);
    const fs::path file = fs::path(dataDir) / kStoreFile;

    FileLock lock;
    std::string error;
    // Comes before the database is touched, since opening may create, change or move files.
    if (!LockDataFolder(dataDir, true, lock, result))
        return result;

    auto store = std::make_unique<SqliteKeyValueStore>(std::move(lock));
    const OpenError opened = store->Open(file.string(), error);
    if (opened == OpenError::None)
    {
        result.status = StoreOpenStatus::Opened;
        result.store = std::move(store);
        return result;
    }
    if (opened == OpenError::Other)
    {
        result.message = Format("Cannot open the store {0}: {1}", file.string(), error);
        return result;
    }

    // Reached only for damage; the other outcomes have returned above.
    Recover(*store, file, error, result);
    return result;
}

namespace
{
// Copies the store file and its log into a private folder; a reader there sees every committed
// change (SQLite replays the log) and can make side files without touching the data folder.
bool CopyForReading(const fs::path& file, const fs::path& into, std::string& error)
{
    // The shared-memory side file is not copied, because SQLite rebuilds it from the log.
    for (const std::string side : { "", "-wal" })
    {
        const fs::path from = file.string() + side;
        std::error_code ec;
        const fs::file_status status = fs::status(from, ec);
        // A missing log is normal, but a missing store file falls through to the error below.
        if (!side.empty() && !fs::exists(status))
            continue;
        if (!fs::is_regular_file(status))
        {
            error = from.string() + (fs::is_directory(status) ? " is a folder, not a file" : " is not a regular file");
            return false;
        }
        if (fs::file_size(from, ec) > kMaxStoreBytes)
        {
            error = from.string() + " is larger than " + std::to_string(kMaxStoreBytes >> 20) + " MiB";
            return false;
        }
        // The copies keep the matching names, without which SQLite would not find the log and the
        // changes still in it would be lost.
        if (!fs::copy_file(from, into / (std::string(kStoreFile) + side), ec))
        {
            error = "cannot read " + from.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}
} // namespace

StoreOpenResult ReadSqliteKeyValueStore(const std::string& dataDir)
{
    StoreOpenResult result;
    const fs::path file = fs::path(dataDir) / kStoreFile;
    std::error_code ec;
    // The link itself is examined, so a link to nothing counts as present and is reported as
    // unreadable, not as a missing career.
    if (!fs::exists(fs::symlink_status(file, ec)))
    {
        result.status = StoreOpenStatus::Missing;
        result.message = Format("There is no saved career in {0} (no {1}).", dataDir, kStoreFile);
        return result;
    }
    // Held while the files are copied, so that no running copy of the game writes meanwhile.
    FileLock lock;
    std::string error;
    if (!LockDataFolder(dataDir, false, lock, result))
        return result;
    std::string scratch = (fs::temp_directory_path(ec) / "orlumet-read-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so scratch holds the real folder name
    // afterwards.
    if (ec || !::mkdtemp(scratch.data()))
    {
        result.message = "Cannot make a folder to read the store in: " + ec.message();
        return result;
    }
    // Created before the copying so that its destructor removes the folder on every later return.
    // Its lock is empty: the copy needs none.
    auto store = std::make_unique<SqliteKeyValueStore>(FileLock());
    store->RemoveWhenClosed(scratch);
    if (!CopyForReading(file, scratch, error))
    {
        result.status = StoreOpenStatus::Damaged;
        result.message = Format("The store {0} cannot be read: {1}", file.string(), error);
        return result;
    }
    // The copies are complete, so the data folder is released before the slower checking and
    // loading.
    lock = FileLock();
    const OpenError opened = store->Open((fs::path(scratch) / kStoreFile).string(), error);
    if (opened != OpenError::None)
    {
        const bool damaged = opened == OpenError::Damaged;
        result.status = damaged ? StoreOpenStatus::Damaged : StoreOpenStatus::Failed;
        result.message = damaged ? Format("The store {0} is damaged ({1}); it is left as it is.", file.string(), error)
                                 : Format("Cannot open the store {0}: {1}", file.string(), error);
        return result;
    }
    result.status = StoreOpenStatus::Opened;
    // Flushes to this store go to the temporary copy and vanish with it.
    result.store = std::move(store);
    return result;
}

} // namespace engine
