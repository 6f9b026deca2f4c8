/*
 * Checks the local game services, which keep progress and scores in a database file, and the fake
 * that stands in for them. Calls are answered through callbacks or events that arrive when the
 * shared ServiceQueue is pumped, so the fixture helpers make a call, pump and hand back the
 * answer. A ServiceResult converts to true when it holds an error, hence EXPECT_FALSE around a
 * report means success. The clock is fixed by hand to make the completion dates exact.
 */
#include "ServicesTestSupport.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/services/FakeGameServices.h"
#include "engine/services/LocalGameServices.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

using namespace engine;
using namespace engine::services;

namespace
{

// The order matters: the tests read loaded achievements and boards by index, and they come back in
// catalogue order.
const std::vector<AchievementDescription> kAchievements = {
    { "ach_first", "First", "Do it once" },
    { "ach_second", "Second", "Do it twice" },
};
const std::vector<LeaderboardDescription> kBoards = { { "board_money", "Money" }, { "board_count", "Count" } };

DateTime At(int hour, int minute)
{
    // The result is dereferenced unchecked, so callers must pass a valid time of day.
    return *DateTime::FromCivil(2026, 3, 14, hour, minute, 0);
}

class ServicesGame : public ::testing::Test
{
protected:
    // The clock is global; TearDown gives it back, or later tests in the same process would stay
    // at a frozen time.
    void SetUp() override { Clock::Set(At(9, 0)); }
    void TearDown() override { Clock::UseSystemClock(); }

    // Opens the same file on each call, which lets a test close the services and find its data
    // again. The catalogue is set anew each time. The result uses m_queue and must not outlive the
    // fixture.
    std::unique_ptr<LocalGameServices> Open()
    {
        auto services = std::make_unique<LocalGameServices>(m_queue, m_dir.Sub("game.sqlite"));
        services->SetCatalogue(kAchievements, kBoards);
        return services;
    }

    static void SignIn(IGameServices& services, ServiceQueue& queue)
    {
        services.Authenticate();
        queue.Pump();
    }

    ServiceResult Report(IGameServices& services, const std::string& id, double percent)
    {
        // Begins as a failure, so a callback that never runs is not mistaken for success. The
        // callback writes to this local by reference and therefore has to run inside the Pump
        // below, before the method returns.
        ServiceResult result = Failure("not answered");
        services.ReportAchievement(id, percent, [&](const ServiceResult& r) { result = r; });
        m_queue.Pump();
        return result;
    }

    ServiceResult Score(IGameServices& services, const std::string& id, std::int64_t score)
    {
        ServiceResult result = Failure("not answered");
        services.ReportScore(id, score, [&](const ServiceResult& r) { result = r; });
        m_queue.Pump();
        return result;
    }

    std::vector<Achievement> Achievements(IGameServices& services)
    {
        std::vector<Achievement> out;
        // The result of the load is dropped, so a callback that never runs shows as an empty list.
        services.LoadAchievements([&](const std::vector<Achievement>& list, const ServiceResult&) { out = list; });
        m_queue.Pump();
        return out;
    }

    std::vector<Leaderboard> Boards(IGameServices& services)
    {
        std::vector<Leaderboard> out;
        services.LoadLeaderboards([&](const std::vector<Leaderboard>& list, const ServiceResult&) { out = list; });
        m_queue.Pump();
        return out;
    }

    TempDir m_dir;
    ServiceQueue m_queue;
};

TEST_F(ServicesGame, TheLocalProfileSignsInThroughTheStatusEvents)
{
    auto services = Open();
    ASSERT_TRUE(services->IsAvailable());
    std::vector<AuthStatus> statuses;
    services->AuthStatusChanged().Subscribe(
        [&](const AuthStatusEvent& e)
        {
            EXPECT_FALSE(e.error);
            statuses.push_back(e.status);
        });
    services->Authenticate();
    // Authenticate raises nothing by itself; both status events wait for Pump and arrive in order.
    EXPECT_TRUE(statuses.empty());
    m_queue.Pump();
    EXPECT_EQ(statuses, (std::vector<AuthStatus> { AuthStatus::SigningIn, AuthStatus::SignedIn }));
    EXPECT_EQ(services->Status(), AuthStatus::SignedIn);
}

TEST_F(ServicesGame, ReportsFailBeforeSignInAndForUnknownIds)
{
    auto services = Open();
    EXPECT_TRUE(Report(*services, "ach_first", 100));
    SignIn(*services, m_queue);
    EXPECT_FALSE(Report(*services, "ach_first", 100));
    EXPECT_TRUE(Report(*services, "ach_unknown", 100));
    EXPECT_TRUE(Score(*services, "board_unknown", 5));
}

TEST_F(ServicesGame, ProgressAndBestScoresPersistAcrossRestarts)
{
    {
        // The inner scope destroys the services before the file is opened again, so what is read
        // later comes from disk and not from memory.
        auto services = Open();
        SignIn(*services, m_queue);
        EXPECT_FALSE(Report(*services, "ach_first", 40));
        Clock::Set(At(10, 0));
        EXPECT_FALSE(Report(*services, "ach_first", 100));
        Clock::Set(At(11, 0));
        // Progress never falls and the first completion keeps its date.
        EXPECT_FALSE(Report(*services, "ach_first", 20));
        EXPECT_FALSE(Report(*services, "ach_first", 100));
        EXPECT_FALSE(Score(*services, "board_money", 500));
        // A lower score is no error either; the best stays 500.
        EXPECT_FALSE(Score(*services, "board_money", 300));
        EXPECT_FALSE(Score(*services, "board_count", 2));
        ServiceResult byDescription = Failure("not answered");
        services->ReportAchievement(kAchievements[1], 50, [&](const ServiceResult& r) { byDescription = r; });
        m_queue.Pump();
        EXPECT_FALSE(byDescription);
    }
    auto reopened = Open();
    SignIn(*reopened, m_queue);
    const auto achievements = Achievements(*reopened);
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_EQ(achievements[0].id, "ach_first");
    EXPECT_TRUE(achievements[0].completed);
    EXPECT_EQ(achievements[0].percent, 100.0);
    EXPECT_EQ(achievements[0].completedAt, At(10, 0));
    EXPECT_EQ(achievements[1].id, "ach_second");
    EXPECT_FALSE(achievements[1].completed);
    EXPECT_EQ(achievements[1].percent, 50.0);
    EXPECT_EQ(achievements[1].completedAt, std::nullopt);

    const auto boards = Boards(*reopened);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].id, "board_money");
    EXPECT_EQ(boards[0].bestScore, 500);
    EXPECT_EQ(boards[1].bestScore, 2);
}

TEST_F(ServicesGame, TheViewListsEveryAchievementAndClosesWhenTheOverlayDoes)
{
    auto services = Open();
    SignIn(*services, m_queue);
    Report(*services, "ach_second", 100);
    Score(*services, "board_money", 42);

    GameViewRequest shown;
    // Without a subscriber the request is answered with an error, as the next test shows; this one
    // plays the overlay and keeps the callback open until CloseView.
    services->ViewRequested().Subscribe([&](const GameViewRequest& r) { shown = r; });
    int closed = 0;
    services->ShowAchievementsView(
        [&](const ServiceResult& e)
        {
            EXPECT_FALSE(e);
            ++closed;
        });
    m_queue.Pump();
    ASSERT_EQ(shown.achievements.size(), 2u);
    EXPECT_EQ(shown.view, GameView::Achievements);
    // Never reported, yet listed, since the view takes the whole catalogue.
    EXPECT_FALSE(shown.achievements[0].earned);
    EXPECT_TRUE(shown.achievements[1].earned);
    EXPECT_EQ(shown.achievements[1].earnedAt, At(9, 0));
    EXPECT_EQ(shown.leaderboards[0].bestScore, 42);
    EXPECT_EQ(closed, 0);

    services->CloseView(GameView::Achievements);
    EXPECT_EQ(closed, 0);
    m_queue.Pump();
    EXPECT_EQ(closed, 1);
}

TEST_F(ServicesGame, AViewThatNobodyShowsAnswersWithAnError)
{
    auto services = Open();
    SignIn(*services, m_queue);
    ServiceResult result;
    services->ShowLeaderboardsView([&](const ServiceResult& e) { result = e; });
    m_queue.Pump();
    // Covers an answer that is queued while the first Pump runs.
    m_queue.Pump();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->description.empty());
}

TEST_F(ServicesGame, ADamagedFileLeavesTheServicesUnavailableAndTheFileAsItWas)
{
    const std::string path = m_dir.Sub("game.sqlite");
    const std::string junk = "this is not a database, but the player's file all the same\n";
    std::ofstream(path) << junk;

    LogCapture log;
    LocalGameServices services(m_queue, path);
    EXPECT_FALSE(services.IsAvailable());
    EXPECT_EQ(log.Warnings().size(), 1u);
    AuthStatusEvent status;
    services.AuthStatusChanged().Subscribe([&](const AuthStatusEvent& e) { status = e; });
    services.Authenticate();
    m_queue.Pump();
    EXPECT_EQ(status.status, AuthStatus::NotAvailable);
    // Authenticate still answers through the event when the file cannot be used, with the reason
    // in error.
    EXPECT_TRUE(status.error);

    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
}

TEST_F(ServicesGame, TheFakeFailsTheCallItIsToldToOnce)
{
    FakeGameServices fake(m_queue);
    fake.SetCatalogue(kAchievements, kBoards);
    SignIn(fake, m_queue);
    fake.FailNext(FakeGameServices::Call::ReportAchievement, "refused");
    const auto first = Report(fake, "ach_first", 100);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->description, "refused");
    EXPECT_FALSE(Report(fake, "ach_first", 100));
    // The refused call is recorded and counted as well, so both figures are 2 although one report
    // failed.
    EXPECT_EQ(fake.ReportedAchievements().size(), 2u);
    EXPECT_EQ(fake.CallCount(FakeGameServices::Call::ReportAchievement), 2);
}

} // namespace
