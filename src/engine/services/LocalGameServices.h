/*
 * Keeps a player's progress and scores behind one SQLite handle and answers callers through
 * callbacks and events. Availability rests on that handle alone, while the sign-in state is held
 * apart in m_status, so code that needs both must ask for both. Changes of status and requests to
 * show a view leave through two event sources. Callbacks waiting for a view to close are held in
 * one list for each kind of view.
 */
#pragma once

#include "engine/services/IGameServices.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace engine::services
{

// The desktop's game services: the local profile always signs in; progress and best scores
// are kept in SQLite in the player's data folder, and the views are the game's own overlays.
class LocalGameServices : public IGameServices
{
public:
    LocalGameServices(ServiceQueue& queue, const std::string& databasePath);
    ~LocalGameServices() override;
    // A copy would share the raw m_db pointer and the m_lifetime token, so two objects would stand
    // for one connection.
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

    void SetCatalogue(
        std::vector<AchievementDescription> achievements, std::vector<LeaderboardDescription> leaderboards) override;

    // m_db starts as null, so the services count as unavailable until a database handle is set.
    bool IsAvailable() const override { return m_db != nullptr; }
    void Authenticate() override;
    AuthStatus Status() const override { return m_status; }
    EventSource<AuthStatusEvent>& AuthStatusChanged() override { return m_authEvents; }

    void LoadAchievements(AchievementsCallback callback) override;
    void LoadAchievementDescriptions(DescriptionsCallback callback) override;
    void ReportAchievement(const std::string& id, double percent, DoneCallback callback) override;
    void ReportAchievement(const AchievementDescription& description, double percent, DoneCallback callback) override;

    void LoadLeaderboards(LeaderboardsCallback callback) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, DoneCallback callback) override;

    void ShowAchievementsView(DoneCallback onClosed) override;
    void ShowLeaderboardsView(DoneCallback onClosed) override;
    EventSource<GameViewRequest>& ViewRequested() override { return m_viewEvents; }
    void CloseView(GameView view) override;

protected:
    ServiceQueue& Queue() { return m_queue; }
    void Complete(const DoneCallback& callback, ServiceResult result);

private:
    bool Open(const std::string& path);
    // A ServiceResult is empty on success, so "if (result)" on this or the Read and Write methods
    // below means failure.
    ServiceResult CheckSignedIn() const;
    ServiceResult ReadAchievements(std::vector<Achievement>& out) const;
    ServiceResult ReadLeaderboards(std::vector<Leaderboard>& out) const;
    ServiceResult WriteProgress(const std::string& id, double percent);
    ServiceResult WriteScore(const std::string& id, std::int64_t score);
    GameViewRequest BuildView(GameView view) const;
    void RequestView(GameView view, DoneCallback onClosed);
    // Hands out the list itself, not a copy, so a caller can add to it or empty it in place.
    std::vector<DoneCallback>& PendingCloses(GameView view);

    // Borrowed, so the queue must outlive this object. PlatformServices::Parts declares its queue
    // first, which makes it the last part destroyed.
    ServiceQueue& m_queue;
    sqlite3* m_db = nullptr;
    std::string m_openError;
    AuthStatus m_status = AuthStatus::NotAvailable;
    EventSource<AuthStatusEvent> m_authEvents;
    EventSource<GameViewRequest> m_viewEvents;
    std::vector<AchievementDescription> m_achievements;
    std::vector<LeaderboardDescription> m_leaderboards;
    std::vector<DoneCallback> m_achievementViewCloses;
    std::vector<DoneCallback> m_leaderboardViewCloses;
    // Tasks that reach back into this object check it is still alive when they run.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace engine::services
