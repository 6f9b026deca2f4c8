/*
 * Puts recording and injected failures in front of the local game services. An overridden load,
 * report, show or sign-in call first asks TakeFailure whether it should fail, and goes on to the
 * base class if not. An injected error reaches the caller the way a result would, through the
 * callback or the authentication event. Reports, scores and closed views are noted before anything
 * else happens to them.
 */
#include "engine/services/FakeGameServices.h"

namespace engine::services
{

FakeGameServices::FakeGameServices(ServiceQueue& queue)
    : LocalGameServices(queue, ":memory:")
{
}

int FakeGameServices::CallCount(Call call) const
{
    // A lookup with find adds no entry for a kind that was never called, which operator[] would
    // do.
    const auto it = m_calls.find(call);
    return it == m_calls.end() ? 0 : it->second;
}

ServiceResult FakeGameServices::TakeFailure(Call call)
{
    // Counted before the outcome is known, so failed calls count too. After one FailNext for
    // ReportScore and two reports, the first fails, the second goes through, and CallCount gives
    // 2.
    ++m_calls[call];
    const auto it = m_failures.find(call);
    if (it == m_failures.end())
        return std::nullopt;
    ServiceResult error = Failure(it->second);
    // Removing the entry is what limits the failure to one call.
    m_failures.erase(it);
    return error;
}

void FakeGameServices::Authenticate()
{
    ++m_authenticateCount;
    // An injected failure wins over unavailability, and it is used up even while the services are
    // unavailable.
    if (ServiceResult error = TakeFailure(Call::Authenticate))
    {
        AuthStatusChanged().Raise({ AuthStatus::NotAvailable, std::move(error) });
        return;
    }
    if (!m_available)
    {
        AuthStatusChanged().Raise({ AuthStatus::NotAvailable, Failure("game services are not available") });
        return;
    }
    LocalGameServices::Authenticate();
}

void FakeGameServices::LoadAchievements(AchievementsCallback callback)
{
    // The error is posted, not delivered here, so the callback runs only when the queue is pumped.
    // It gets an empty result along with the error.
    if (ServiceResult error = TakeFailure(Call::LoadAchievements))
        Queue().Post(
            [callback, error]
            {
                if (callback)
                    callback({}, error);
            });
    else
        LocalGameServices::LoadAchievements(std::move(callback));
}

void FakeGameServices::LoadAchievementDescriptions(DescriptionsCallback callback)
{
    if (ServiceResult error = TakeFailure(Call::LoadAchievementDescriptions))
        Queue().Post(
            [callback, error]
            {
                if (callback)
                    callback({}, error);
            });
    else
        LocalGameServices::LoadAchievementDescriptions(std::move(callback));
}

void FakeGameServices::ReportAchievement(const std::string& id, double percent, DoneCallback callback)
{
    // Noted before the failure check: a report that fails still appears among the reported
    // achievements.
    m_reports.emplace_back(id, percent);
    if (ServiceResult error = TakeFailure(Call::ReportAchievement))
        Complete(callback, std::move(error));
    else
        LocalGameServices::ReportAchievement(id, percent, std::move(callback));
}

void FakeGameServices::LoadLeaderboards(LeaderboardsCallback callback)
{
    if (ServiceResult error = TakeFailure(Call::LoadLeaderboards))
        Queue().Post(
            [callback, error]
            {
                if (callback)
                    callback({}, error);
            });
    else
        LocalGameServices::LoadLeaderboards(std::move(callback));
}

void FakeGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, DoneCallback callback)
{
    m_scores.emplace_back(leaderboardId, score);
    if (ServiceResult error = TakeFailure(Call::ReportScore))
        Complete(callback, std::move(error));
    else
        LocalGameServices::ReportScore(leaderboardId, score, std::move(callback));
}

void FakeGameServices::ShowAchievementsView(DoneCallback onClosed)
{
    // Both views share one kind of call. A single injected failure hits whichever view is shown
    // first, and the call count is the sum of the two.
    if (ServiceResult error = TakeFailure(Call::ShowView))
        Complete(onClosed, std::move(error));
    else
        LocalGameServices::ShowAchievementsView(std::move(onClosed));
}

void FakeGameServices::ShowLeaderboardsView(DoneCallback onClosed)
{
    if (ServiceResult error = TakeFailure(Call::ShowView))
        Complete(onClosed, std::move(error));
    else
        LocalGameServices::ShowLeaderboardsView(std::move(onClosed));
}

void FakeGameServices::CloseView(GameView view)
{
    // No failure can be injected here; the view is noted and the call always goes on to the base
    // class.
    m_closedViews.push_back(view);
    LocalGameServices::CloseView(view);
}

} // namespace engine::services
