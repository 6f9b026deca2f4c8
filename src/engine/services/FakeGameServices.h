#pragma once

#include "engine/services/LocalGameServices.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine::services
{

// The local game services in memory, for tests: it records what was asked, can be made
// unavailable, and can make the next call of a kind fail with a given error.
class FakeGameServices : public LocalGameServices
{
public:
    enum class Call
    {
        Authenticate,
        LoadAchievements,
        LoadAchievementDescriptions,
        ReportAchievement,
        LoadLeaderboards,
        ReportScore,
        ShowView,
    };

    explicit FakeGameServices(ServiceQueue& queue);

    void SetAvailable(bool available) { m_available = available; }
    void FailNext(Call call, std::string description) { m_failures[call] = std::move(description); }

    int AuthenticateCount() const { return m_authenticateCount; }
    int CallCount(Call call) const;
    const std::vector<std::pair<std::string, double>>& ReportedAchievements() const { return m_reports; }
    const std::vector<std::pair<std::string, std::int64_t>>& ReportedScores() const { return m_scores; }
    // The views the game's overlay closed, in order.
    const std::vector<GameView>& ClosedViews() const { return m_closedViews; }

    bool IsAvailable() const override { return m_available && LocalGameServices::IsAvailable(); }
    void Authenticate() override;
    void LoadAchievements(AchievementsCallback callback) override;
    void LoadAchievementDescriptions(DescriptionsCallback callback) override;
    void ReportAchievement(const std::string& id, double percent, DoneCallback callback) override;
    using LocalGameServices::ReportAchievement;
    void LoadLeaderboards(LeaderboardsCallback callback) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, DoneCallback callback) override;
    void ShowAchievementsView(DoneCallback onClosed) override;
    void ShowLeaderboardsView(DoneCallback onClosed) override;
    void CloseView(GameView view) override;

private:
    // The injected error of this kind of call, once; none when the call should go through.
    ServiceResult TakeFailure(Call call);

    bool m_available = true;
    int m_authenticateCount = 0;
    std::map<Call, std::string> m_failures;
    std::map<Call, int> m_calls;
    std::vector<std::pair<std::string, double>> m_reports;
    std::vector<std::pair<std::string, std::int64_t>> m_scores;
    std::vector<GameView> m_closedViews;
};

} // namespace engine::services
