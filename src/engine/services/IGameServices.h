#pragma once

#include "engine/services/EventSource.h"
#include "engine/services/GameServiceTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::services
{

// Sign-in, achievements and leaderboards. Every completion and event arrives through the
// service queue, never inside the call.
class IGameServices
{
public:
    using AchievementsCallback = std::function<void(const std::vector<Achievement>&, const ServiceResult&)>;
    using DescriptionsCallback = std::function<void(const std::vector<AchievementDescription>&, const ServiceResult&)>;
    using LeaderboardsCallback = std::function<void(const std::vector<Leaderboard>&, const ServiceResult&)>;
    using DoneCallback = std::function<void(const ServiceResult&)>;

    virtual ~IGameServices() = default;

    // The achievements and leaderboards the game defines; reports to other ids fail.
    virtual void SetCatalogue(
        std::vector<AchievementDescription> achievements, std::vector<LeaderboardDescription> leaderboards)
        = 0;

    virtual bool IsAvailable() const = 0;
    // Raises SigningIn, then SignedIn or an error, on AuthStatusChanged.
    virtual void Authenticate() = 0;
    virtual AuthStatus Status() const = 0;
    virtual EventSource<AuthStatusEvent>& AuthStatusChanged() = 0;

    // The player's achievements with any progress (completed or not, with their dates).
    virtual void LoadAchievements(AchievementsCallback callback) = 0;
    virtual void LoadAchievementDescriptions(DescriptionsCallback callback) = 0;
    // Progress only rises: a lower percent than the one kept changes nothing.
    virtual void ReportAchievement(const std::string& id, double percent, DoneCallback callback) = 0;
    virtual void ReportAchievement(const AchievementDescription& description, double percent, DoneCallback callback)
        = 0;

    virtual void LoadLeaderboards(LeaderboardsCallback callback) = 0;
    // The best score of all time is kept; a lower one changes nothing.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, DoneCallback callback) = 0;

    // Raise a GameViewRequest; onClosed runs when the overlay is closed (CloseView), or with an
    // error when nothing listens for view requests.
    virtual void ShowAchievementsView(DoneCallback onClosed) = 0;
    // The leaderboards' view of all time.
    virtual void ShowLeaderboardsView(DoneCallback onClosed) = 0;
    virtual EventSource<GameViewRequest>& ViewRequested() = 0;
    virtual void CloseView(GameView view) = 0;
};

// Kept in an SQLite file (":memory:" keeps nothing). A file that cannot be opened leaves the
// services unavailable, and the file untouched.
std::unique_ptr<IGameServices> CreateLocalGameServices(ServiceQueue& queue, const std::string& databasePath);

} // namespace engine::services
