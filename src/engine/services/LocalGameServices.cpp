/*
 * Keeps achievement progress and best scores in an SQLite file and answers the game through the
 * service queue. A load or report first passes CheckSignedIn, then does its database work inside
 * the call; only the callback is deferred. The catalogue from SetCatalogue decides which ids may
 * be reported and which rows a view lists, so it has to be set before either. Showing a view
 * stores the caller's callback until CloseView, or a queued check that finds no subscriber,
 * answers it.
 */
#include "engine/services/LocalGameServices.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sqlite3.h>
#include <utility>

namespace engine::services
{
namespace
{
// Runs at each opening, hence IF NOT EXISTS. completed_at is the one column that may be NULL,
// which means not completed yet.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS achievement_progress("
                                " id TEXT PRIMARY KEY NOT NULL, percent REAL NOT NULL,"
                                " reported_at INTEGER NOT NULL, completed_at INTEGER);"
                                "CREATE TABLE IF NOT EXISTS leaderboard_best("
                                " id TEXT PRIMARY KEY NOT NULL, score INTEGER NOT NULL,"
                                " reported_at INTEGER NOT NULL);";

// Progress only rises; the first completion keeps its date.
constexpr const char* kWriteProgress
    = "INSERT INTO achievement_progress(id, percent, reported_at, completed_at)"
      " VALUES(?1, ?2, ?3, CASE WHEN ?2 >= 100 THEN ?3 END)"
      " ON CONFLICT(id) DO UPDATE SET percent = excluded.percent, reported_at = excluded.reported_at,"
      " completed_at = COALESCE(achievement_progress.completed_at, excluded.completed_at)"
      " WHERE excluded.percent > achievement_progress.percent";

// With 500 stored, a report of 300 fails the WHERE and leaves score and date alone, yet the
// statement still succeeds. An equal score also keeps the earlier date.
constexpr const char* kWriteScore = "INSERT INTO leaderboard_best(id, score, reported_at) VALUES(?1, ?2, ?3)"
                                    " ON CONFLICT(id) DO UPDATE SET score = excluded.score,"
                                    " reported_at = excluded.reported_at WHERE excluded.score > leaderboard_best.score";

// Returns stored rows whether or not the current catalogue still defines their ids.
constexpr const char* kReadProgress
    = "SELECT id, percent, reported_at, completed_at FROM achievement_progress ORDER BY id";
constexpr const char* kReadScore = "SELECT score, reported_at FROM leaderboard_best WHERE id = ?1";

// One prepared statement; parameters are always bound, never spliced into the text.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql)
    {
        // On failure the pointer stays null, which sqlite3_finalize accepts. Callers check Ok()
        // before they bind or step.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_stmt != nullptr; }
    sqlite3_stmt* Get() const { return m_stmt; }
    void BindText(int index, const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the string may go away before the
        // step. Parameter indexes start at 1.
        sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// sqlite3_errmsg describes the latest call on the connection, so this has to run straight after
// the one that failed. In a return statement it runs before the local Statement is finalized.
ServiceResult DatabaseError(sqlite3* db, const char* what)
{
    return Failure(std::string(what) + ": " + sqlite3_errmsg(db));
}

std::string ColumnText(sqlite3_stmt* stmt, int column)
{
    // The text is fetched before its byte count, so the count belongs to the UTF-8 form. A NULL
    // column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

std::int64_t NowSeconds()
{
    return Clock::Now().SecondsSinceEpoch();
}
} // namespace

// A file that cannot be opened does not throw: the object exists, and later requests are refused
// with m_openError.
LocalGameServices::LocalGameServices(ServiceQueue& queue, const std::string& databasePath)
    : m_queue(queue)
    , m_authEvents(queue)
    , m_viewEvents(queue)
{
    if (!Open(databasePath))
        Log::Warning("GameServices:: Open - " + m_openError);
}

LocalGameServices::~LocalGameServices()
{
    // sqlite3_close needs every statement finalized first. That holds because each Statement is
    // local to the method using it.
    sqlite3_close(m_db);
}

bool LocalGameServices::Open(const std::string& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    {
        // A failed open usually still returns a handle, which carries the message and must be
        // closed. It is null only when SQLite could not allocate it.
        m_openError = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return false;
    }
    // Waits up to 1000 ms for a lock held by another connection instead of failing at once. Set
    // first so that it covers the statements below too.
    sqlite3_busy_timeout(db, 1000);
    // A damaged file fails here, before anything is written to it.
    if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        m_openError = "cannot use " + path + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    // Assigned only after the schema is in place, so the other methods can take a non-null m_db as
    // ready for use.
    m_db = db;
    return true;
}

void LocalGameServices::SetCatalogue(
    std::vector<AchievementDescription> achievements, std::vector<LeaderboardDescription> leaderboards)
{
    // Replaces the earlier lists as a whole; progress and scores already stored are not touched.
    m_achievements = std::move(achievements);
    m_leaderboards = std::move(leaderboards);
}

// Posts the result by value. The queued function does not use this object, so it can still run
// after the object is gone. An empty callback is skipped.
void LocalGameServices::Complete(const DoneCallback& callback, ServiceResult result)
{
    if (callback)
        m_queue.Post([callback, result = std::move(result)] { callback(result); });
}

void LocalGameServices::Authenticate()
{
    if (!m_db)
    {
        m_status = AuthStatus::NotAvailable;
        m_authEvents.Raise({ AuthStatus::NotAvailable, Failure("game services are not available: " + m_openError) });
        return;
    }
    m_authEvents.Raise({ AuthStatus::SigningIn, std::nullopt });
    // Changes within the call, so a report made right after Authenticate already passes
    // CheckSignedIn.
    m_status = AuthStatus::SignedIn;
    m_authEvents.Raise({ AuthStatus::SignedIn, std::nullopt });
}

// Returns nullopt when work may go on. The database is tested first, so an unusable file is
// reported as such and not as a missing sign-in.
ServiceResult LocalGameServices::CheckSignedIn() const
{
    if (!m_db)
        return Failure("game services are not available: " + m_openError);
    if (m_status != AuthStatus::SignedIn)
        return Failure("the player is not signed in");
    return std::nullopt;
}

// The list is a snapshot taken now; reports made before the callback runs do not show in it. If
// reading breaks off midway, the callback gets the rows read so far along with the error.
void LocalGameServices::LoadAchievements(AchievementsCallback callback)
{
    std::vector<Achievement> list;
    ServiceResult error = CheckSignedIn();
    if (!error)
        error = ReadAchievements(list);
    if (callback)
        m_queue.Post([callback, list = std::move(list), error = std::move(error)] { callback(list, error); });
}

void LocalGameServices::LoadAchievementDescriptions(DescriptionsCallback callback)
{
    ServiceResult error = CheckSignedIn();
    // A copy, so a later SetCatalogue cannot alter what the queued callback receives. It is empty
    // on error.
    auto list = error ? std::vector<AchievementDescription> {} : m_achievements;
    if (callback)
        m_queue.Post([callback, list = std::move(list), error = std::move(error)] { callback(list, error); });
}

// The row is written before this returns, even when no callback is given.
void LocalGameServices::ReportAchievement(const std::string& id, double percent, DoneCallback callback)
{
    ServiceResult error = CheckSignedIn();
    if (!error)
        error = WriteProgress(id, percent);
    Complete(callback, std::move(error));
}

void LocalGameServices::ReportAchievement(
    const AchievementDescription& description, double percent, DoneCallback callback)
{
    ReportAchievement(description.id, percent, std::move(callback));
}

void LocalGameServices::LoadLeaderboards(LeaderboardsCallback callback)
{
    std::vector<Leaderboard> list;
    ServiceResult error = CheckSignedIn();
    if (!error)
        error = ReadLeaderboards(list);
    if (callback)
        m_queue.Post([callback, list = std::move(list), error = std::move(error)] { callback(list, error); });
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, DoneCallback callback)
{
    ServiceResult error = CheckSignedIn();
    if (!error)
        error = WriteScore(leaderboardId, score);
    Complete(callback, std::move(error));
}

ServiceResult LocalGameServices::WriteProgress(const std::string& id, double percent)
{
    const bool known
        = std::any_of(m_achievements.begin(), m_achievements.end(), [&id](const auto& a) { return a.id == id; });
    if (!known)
        return Failure("unknown achievement: " + id);
    // std::clamp would let a NaN through, and SQLite stores NaN as NULL, which the percent column
    // forbids. Infinities are refused too.
    if (!std::isfinite(percent))
        return Failure("not a percent for achievement " + id);
    Statement stmt(m_db, kWriteProgress);
    if (!stmt.Ok())
        return DatabaseError(m_db, "cannot report achievement");
    stmt.BindText(1, id);
    // 130 is stored as 100 and so counts as completed; -5 becomes 0. Reports of 60, 100 and 40 in
    // turn insert a row without a completion date, raise it to 100 with one, then change nothing.
    // All three succeed.
    sqlite3_bind_double(stmt.Get(), 2, std::clamp(percent, 0.0, 100.0));
    sqlite3_bind_int64(stmt.Get(), 3, NowSeconds());
    if (sqlite3_step(stmt.Get()) != SQLITE_DONE)
        return DatabaseError(m_db, "cannot report achievement");
    return std::nullopt;
}

// The first score for a board is inserted whatever its value, zero and negative ones included; the
// comparison applies from the second on.
ServiceResult LocalGameServices::WriteScore(const std::string& id, std::int64_t score)
{
    const bool known = std::any_of(
        m_leaderboards.begin(), m_leaderboards.end(), [&id](const auto& board) { return board.id == id; });
    if (!known)
        return Failure("unknown leaderboard: " + id);
    Statement stmt(m_db, kWriteScore);
    if (!stmt.Ok())
        return DatabaseError(m_db, "cannot report score");
    stmt.BindText(1, id);
    sqlite3_bind_int64(stmt.Get(), 2, score);
    sqlite3_bind_int64(stmt.Get(), 3, NowSeconds());
    if (sqlite3_step(stmt.Get()) != SQLITE_DONE)
        return DatabaseError(m_db, "cannot report score");
    return std::nullopt;
}

// Appends to out without clearing it. nullopt means every row was read.
ServiceResult LocalGameServices::ReadAchievements(std::vector<Achievement>& out) const
{
    Statement stmt(m_db, kReadProgress);
    if (!stmt.Ok())
        return DatabaseError(m_db, "cannot load achievements");
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.Get())) == SQLITE_ROW)
    {
        Achievement a;
        a.id = ColumnText(stmt.Get(), 0);
        a.percent = sqlite3_column_double(stmt.Get(), 1);
        // Derived from the percent, not from the date: 99.9 is not completed.
        a.completed = a.percent >= 100.0;
        a.lastReportedAt = DateTime::FromSecondsSinceEpoch(sqlite3_column_int64(stmt.Get(), 2));
        // Without this test a NULL would read as 0 and turn into a date at the epoch.
        if (sqlite3_column_type(stmt.Get(), 3) != SQLITE_NULL)
            a.completedAt = DateTime::FromSecondsSinceEpoch(sqlite3_column_int64(stmt.Get(), 3));
        out.push_back(std::move(a));
    }
    // The loop also ends on an error, and only SQLITE_DONE tells that the rows really ran out.
    if (rc != SQLITE_DONE)
        return DatabaseError(m_db, "cannot load achievements");
    return std::nullopt;
}

// Follows the catalogue, not the table: a board without a score is still listed, with both
// optionals empty. An error stops at that board and leaves the earlier ones in out.
ServiceResult LocalGameServices::ReadLeaderboards(std::vector<Leaderboard>& out) const
{
    for (const auto& description : m_leaderboards)
    {
        Statement stmt(m_db, kReadScore);
        if (!stmt.Ok())
            return DatabaseError(m_db, "cannot load leaderboards");
        stmt.BindText(1, description.id);
        Leaderboard board { description.id, description.title, std::nullopt, std::nullopt };
        const int rc = sqlite3_step(stmt.Get());
        if (rc == SQLITE_ROW)
        {
            board.bestScore = sqlite3_column_int64(stmt.Get(), 0);
            board.bestScoreAt = DateTime::FromSecondsSinceEpoch(sqlite3_column_int64(stmt.Get(), 1));
        }
        else if (rc != SQLITE_DONE)
            return DatabaseError(m_db, "cannot load leaderboards");
        out.push_back(std::move(board));
    }
    return std::nullopt;
}

// A failed read is logged rather than returned, so the overlay still gets every defined
// achievement, at worst with no progress.
GameViewRequest LocalGameServices::BuildView(GameView view) const
{
    GameViewRequest request;
    request.view = view;
    std::vector<Achievement> progress;
    if (ReadAchievements(progress))
        Log::Warning("GameServices:: BuildView - cannot read the achievements");
    // Points into progress, which must not grow or be moved from while the map is in use.
    std::map<std::string, const Achievement*> byId;
    for (const auto& a : progress)
        byId[a.id] = &a;
    // Rows keep the catalogue's order, and stored ids outside it are dropped. With two
    // achievements defined and only the second stored, at 40, the rows show 0 and 40, neither
    // earned.
    for (const auto& description : m_achievements)
    {
        AchievementRow row { description, 0.0, false, std::nullopt };
        if (const auto it = byId.find(description.id); it != byId.end())
        {
            row.percent = it->second->percent;
            row.earned = it->second->completed;
            row.earnedAt = it->second->completedAt;
        }
        request.achievements.push_back(std::move(row));
    }
    if (ReadLeaderboards(request.leaderboards))
        Log::Warning("GameServices:: BuildView - cannot read the leaderboards");
    return request;
}

// Returns the list itself, not a copy, so that callers can add to it or empty it.
std::vector<LocalGameServices::DoneCallback>& LocalGameServices::PendingCloses(GameView view)
{
    return view == GameView::Achievements ? m_achievementViewCloses : m_leaderboardViewCloses;
}

void LocalGameServices::RequestView(GameView view, DoneCallback onClosed)
{
    if (ServiceResult error = CheckSignedIn())
    {
        Complete(onClosed, std::move(error));
        return;
    }
    // Stored before the event is raised, so a CloseView made in response finds it.
    PendingCloses(view).push_back(std::move(onClosed));
    m_viewEvents.Raise(BuildView(view));
    // Without an overlay listening, nobody would ever close the view: answer with an error.
    std::weak_ptr<int> alive = m_lifetime;
    // The subscriber count is read when the queue gets here, not at the request. The function
    // holds a plain this, so the weak pointer is tested before any member is touched.
    m_queue.Post(
        [this, alive, view]
        {
            if (alive.expired() || m_viewEvents.SubscriberCount() > 0)
                return;
            // Takes the whole list and leaves an empty one, so no callback is answered twice.
            auto closes = std::exchange(PendingCloses(view), {});
            for (auto& close : closes)
                Complete(close, Failure("no view is available to show"));
        });
}

void LocalGameServices::ShowAchievementsView(DoneCallback onClosed)
{
    RequestView(GameView::Achievements, std::move(onClosed));
}

void LocalGameServices::ShowLeaderboardsView(DoneCallback onClosed)
{
    RequestView(GameView::Leaderboards, std::move(onClosed));
}

// Answers every request waiting for this view: shown twice and closed once, both callbacks get
// success. With none waiting it does nothing.
void LocalGameServices::CloseView(GameView view)
{
    auto closes = std::exchange(PendingCloses(view), {});
    for (auto& close : closes)
        Complete(close, std::nullopt);
}

// Returns an object even when the file is unusable; Authenticate then raises NotAvailable with the
// reason.
std::unique_ptr<IGameServices> CreateLocalGameServices(ServiceQueue& queue, const std::string& databasePath)
{
    return std::make_unique<LocalGameServices>(queue, databasePath);
}

} // namespace engine::services
