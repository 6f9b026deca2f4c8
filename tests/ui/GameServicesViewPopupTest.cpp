// The achievements and leaderboards overlays, opened by the game services' view requests
// through the facade, in a scene with the popup framework.
#include "ui/GameServicesViewPopup.h"

#include "BuildSettings.h"
#include "UiTestSupport.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/render/IRenderer.h"
#include "engine/services/FakePlatformServices.h"
#include "platform/PluginManager.h"
#include "support/Screenshots.h"
#include "ui/AchievementViewItem.h"
#include "ui/CommonPopup.h"
#include "ui/GameServicesViewText.h"

#include <cstdint>
#include <limits>

namespace
{
using engine::services::GameView;

constexpr const char* kRoot = "UI Root/GameServicesViewPopup(Clone)";
const std::string kMoney(BuildSettings::kLeaderboardMoney);
const std::string kRetire(BuildSettings::kLeaderboardRetire);

// Runs the real facade and popups on top of fake platform services. The services are moved into
// the PluginManager, while m_fake keeps its handles to them, so a test can report scores or read
// closed views behind the facade's back.
class GameServicesViewTest : public UiTest
{
protected:
    explicit GameServicesViewTest(std::unique_ptr<engine::IRenderer> renderer = nullptr)
        : UiTest(std::move(renderer))
    {
    }

    // The order matters. The reset drops the facade left by an earlier test, the services must be
    // in place before Init uses them, and Settle delivers the answers Init waits for. Without a
    // connection the view tests would mean nothing, so that is asserted here.
    void SetUp() override
    {
        UiTest::SetUp();
        LoadShippedTables();
        PluginManager::ResetInstance();
        m_fake = engine::services::FakePlatformServices::Create();
        Plugin().SetServices(std::move(m_fake.services));
        Plugin().Init();
        Settle();
        ASSERT_TRUE(Plugin().checkConnect());
    }
    // The facade goes before the scene it opens popups in, the reverse of SetUp.
    void TearDown() override
    {
        PluginManager::ResetInstance();
        UiTest::TearDown();
    }

    static PluginManager& Plugin() { return PluginManager::Instance(); }

    // Delivers every completion and event, then draws a frame.
    void Settle()
    {
        // Delivering one completion may queue another, so pumping goes on until the queue is
        // empty. The limit of 20 rounds keeps a queue that refills itself from hanging the test.
        for (int frame = 0; frame < 20 && Plugin().Services()->Queue().PendingCount() > 0; ++frame)
            Plugin().Pump();
        // This frame runs even when nothing was pending, so callers can rely on Settle for at
        // least one step.
        harness.Step();
    }

    // The clock is set before the report because the service dates the achievement by it: day 9
    // later reads "Earned 2026-03-09". The identifier comes from the registry's table, so the
    // tables must be loaded first.
    void EarnAt(eAchievementType type, int day)
    {
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, day, 10, 0, 0));
        m_fake.game->ReportAchievement(Registry().GetAchievementData(type)->achievementIDIOS(), 100.0, nullptr);
        Settle();
    }
    // Sets the clock first, as EarnAt does, so that the date shown beside the score is known.
    void ScoreAt(const std::string& board, std::int64_t score, int day)
    {
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, day, 10, 0, 0));
        m_fake.game->ReportScore(board, score, nullptr);
        Settle();
    }

    // Looks the overlay up afresh on each call. It is null when none is open, and a pointer kept
    // across a close or a new view would no longer be valid.
    GameServicesViewPopup* Overlay() const { return harness.Get<GameServicesViewPopup>(kRoot); }
    std::string Label(const std::string& path) const { return harness.LabelText(std::string(kRoot) + "/" + path); }
    std::string Row(const char* list, int row, const char* label) const
    {
        // Rows count from 1 and are padded to two digits: row 3 of "achievementView" with
        // "nameLabel" gives "achievementView/scrollView/grid/scrollViewItem03/nameLabel".
        return Label(engine::Format("{0}/scrollView/grid/scrollViewItem{1:00}/{2}", list, row, label));
    }
    engine::GameObject* Find(const std::string& path) const { return harness.Find(std::string(kRoot) + "/" + path); }

    engine::services::FakePlatformServices m_fake;
    engine::LogCapture m_log;
};

TEST_F(GameServicesViewTest, TheAchievementsViewListsEveryAchievementEarnedOrNotWithItsDate)
{
    // Interview_5 is earned on the 7th and Car on the 9th, so the order on screen must be the
    // reverse of the order of earning.
    EarnAt(eAchievementType::Interview_5, 7);
    EarnAt(eAchievementType::Car, 9);
    Plugin().ShowAchievementUI();
    Settle();

    ASSERT_NE(Overlay(), nullptr);
    // Being the top popup is what lets the back key close the overlay.
    EXPECT_EQ(Popups().m_topPopup.Get(), &Overlay()->GetGameObject());
    const int total = static_cast<int>(Registry().achievementDataList().size());
    // The rows cover the whole table, although just two achievements are earned. The summary below
    // counts those two against the same total.
    EXPECT_EQ(Overlay()->RowCount(), total);
    EXPECT_EQ(Label("achievementView/titleBar/titleLabel"), Text("AchievementViewTitle"));
    EXPECT_EQ(Label("achievementView/summaryLabel"), engine::Format(Text("AchievementViewEarnedCount"), 2, total));
    EXPECT_FALSE(Find("achievementView/empty")->ActiveSelf());
    EXPECT_FALSE(Find("leaderboardView")->ActiveSelf());

    // Earned ones first, the latest on top, then the rest in the table's order.
    EXPECT_EQ(Row("achievementView", 1, "nameLabel"), Text("AchievementName55"));
    EXPECT_EQ(Row("achievementView", 1, "dateLabel"), "Earned 2026-03-09");
    // The background sprite also tells earned rows from the others: this row is earned, and row 3
    // below has the locked one.
    EXPECT_EQ(harness.SpriteName(std::string(kRoot) + "/achievementView/scrollView/grid/scrollViewItem01/back"),
        "UpgradeBack01");
    EXPECT_EQ(Row("achievementView", 2, "nameLabel"), Text("AchievementName01"));
    EXPECT_EQ(Row("achievementView", 2, "descLabel"), engine::Format(Text("AchievementDesc01"), 5));
    EXPECT_EQ(Row("achievementView", 2, "dateLabel"), "Earned 2026-03-07");
    // Row 3 is the first one not earned. It holds name 02 because name 01 has already moved up
    // into the earned block.
    EXPECT_EQ(Row("achievementView", 3, "nameLabel"), Text("AchievementName02"));
    EXPECT_EQ(Row("achievementView", 3, "dateLabel"), Text("AchievementNotYet"));
    EXPECT_EQ(harness.SpriteName(std::string(kRoot) + "/achievementView/scrollView/grid/scrollViewItem03/back"),
        "LockedRowBack");
    // Counts are shown as players read them.
    EXPECT_EQ(Row("achievementView", 18, "nameLabel"), Text("AchievementName43"));
    // Only the grouped number is searched for, so the wording around it may change without
    // breaking the test.
    EXPECT_NE(Row("achievementView", 18, "descLabel").find("10,000,000"), std::string::npos);
}

TEST_F(GameServicesViewTest, TheLeaderboardsViewShowsTheBestScoresAndWhenTheyWereSet)
{
    ScoreAt(kMoney, 12345678, 8);
    ScoreAt(kMoney, 500, 9); // lower: the best stays
    Plugin().ShowLeaderBoardUI();
    Settle();

    ASSERT_NE(Overlay(), nullptr);
    // Both boards get a row, including the one without a score.
    EXPECT_EQ(Overlay()->RowCount(), 2);
    EXPECT_EQ(Label("leaderboardView/titleBar/titleLabel"), Text("LeaderBoardViewTitle"));
    EXPECT_FALSE(Find("achievementView")->ActiveSelf());
    EXPECT_EQ(Row("leaderboardView", 1, "nameLabel"), Text("LeaderBoardMoney"));
    EXPECT_EQ(Row("leaderboardView", 1, "scoreLabel"), "₩12,345,678");
    EXPECT_EQ(Row("leaderboardView", 1, "dateLabel"), "Set 2026-03-08");
    // No retirement yet: no score and no date.
    EXPECT_EQ(Row("leaderboardView", 2, "nameLabel"), Text("LeaderBoardRetirement"));
    EXPECT_EQ(Row("leaderboardView", 2, "scoreLabel"), Text("LeaderBoardNoScore"));
    // The date label is hidden rather than left empty when there is no score to date.
    EXPECT_FALSE(Find("leaderboardView/scrollView/grid/scrollViewItem02/dateLabel")->ActiveSelf());

    // The open overlay is closed first, so that the next request builds its rows with the new
    // score in them.
    Overlay()->Close();
    ScoreAt(kRetire, 3, 10);
    Plugin().ShowLeaderBoardUI();
    Settle();
    // Each board has its own unit: money is written as an amount in won, retirements as a number
    // of times.
    EXPECT_EQ(Row("leaderboardView", 2, "scoreLabel"), "3 times");
    EXPECT_EQ(Row("leaderboardView", 2, "dateLabel"), "Set 2026-03-10");
}

// The close button and the back key both close the overlay and the view, so the facade's
// callback runs (without an overlay it would log that no view could be shown).
TEST_F(GameServicesViewTest, ClosingTheOverlayClosesTheView)
{
    struct Case
    {
        GameView view;
        bool backKey;
    };
    // Both views are closed in both ways, which makes four rounds.
    for (const Case& c : { Case { GameView::Achievements, false }, Case { GameView::Achievements, true },
             Case { GameView::Leaderboards, false }, Case { GameView::Leaderboards, true } })
    {
        SCOPED_TRACE(std::string(c.view == GameView::Achievements ? "achievements" : "leaderboards")
            + (c.backKey ? " by the back key" : " by the close button"));
        // The fake's list of closed views grows over the rounds, so each round remembers the size
        // and expects exactly one more: the third round starts at 2 and must end at 3.
        const std::size_t closed = m_fake.game->ClosedViews().size();
        int answers = 0;
        engine::services::ServiceResult answer;
        const auto onClosed = [&](const engine::services::ServiceResult& error)
        {
            ++answers;
            answer = error;
        };
        // The service is asked directly here, not through the facade, so that the test can pass
        // its own callback and see the answer.
        if (c.view == GameView::Achievements)
            Plugin().Services()->Game().ShowAchievementsView(onClosed);
        else
            Plugin().Services()->Game().ShowLeaderboardsView(onClosed);
        Settle();
        ASSERT_NE(Overlay(), nullptr);
        // The callback reports the closing, not the opening, so it must still be silent while the
        // overlay is shown.
        EXPECT_EQ(answers, 0);

        if (c.backKey)
        {
            harness.PressBack();
            harness.Step();
        }
        else
            EXPECT_TRUE(harness.Tap(std::string(kRoot)
                + (c.view == GameView::Achievements ? "/achievementView/btnClose" : "/leaderboardView/btnClose")));
        Settle();
        EXPECT_EQ(Overlay(), nullptr);
        EXPECT_FALSE(Popups().IsContainPopup<GameServicesViewPopup>());
        ASSERT_EQ(m_fake.game->ClosedViews().size(), closed + 1);
        EXPECT_EQ(m_fake.game->ClosedViews().back(), c.view);
        // The count proves that the callback ran, and ran once. The empty error checked next would
        // look the same if it had never been called.
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(answer);
    }

    // The last pass goes through the facade, whose own callback logs an error if the view could
    // not be shown or closed properly.
    Plugin().ShowAchievementUI();
    Settle();
    harness.PressBack();
    Settle();
    EXPECT_FALSE(m_log.Contains("OnCloseAchievement - error"));
}

TEST_F(GameServicesViewTest, TheBackKeyGoesBackToThePopupTheOverlayCovered)
{
    // This popup is shown with true, so it is the back key's target until the overlay covers it.
    CommonPopup* ranking = Popups().Show<CommonPopup>(true);
    ASSERT_NE(ranking, nullptr);
    ranking->Init(Text("AppStore"), Text("LeaderBoard"));
    Plugin().ShowLeaderBoardUI();
    Settle();
    ASSERT_NE(Overlay(), nullptr);

    harness.PressBack();
    Settle();
    EXPECT_EQ(Overlay(), nullptr);
    ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
    // Closing the overlay has to hand the top place back to the covered popup; otherwise the
    // second press below would find nothing to close.
    EXPECT_EQ(Popups().m_topPopup.Get(), &ranking->GetGameObject());
    harness.PressBack();
    Settle();
    EXPECT_FALSE(Popups().IsContainPopup<CommonPopup>());
}

TEST_F(GameServicesViewTest, ANewViewReplacesTheOpenOneWhichCloses)
{
    CommonPopup* ranking = Popups().Show<CommonPopup>(true);
    ASSERT_NE(ranking, nullptr);
    Plugin().ShowAchievementUI();
    Settle();
    Plugin().ShowLeaderBoardUI();
    Settle();

    // The count is 2, the common popup and one overlay. A view opened on top of the old one
    // instead of replacing it would make 3.
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 2);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->view(), GameView::Leaderboards);
    // Nobody closed the achievements view by hand, so this entry comes from the second request.
    // The leaderboards view is still open and must not be listed.
    EXPECT_EQ(m_fake.game->ClosedViews(), std::vector<GameView> { GameView::Achievements });
    harness.PressBack();
    Settle();
    // One press leads straight back to the common popup, which shows that the replaced view did
    // not stay in between.
    EXPECT_EQ(Popups().m_topPopup.Get(), &ranking->GetGameObject());
}

TEST_F(GameServicesViewTest, EmptyListsSayThereIsNothingYet)
{
    // With both catalogues empty the lists must be empty as well, although the game's own table
    // still has its achievements: the rows follow what the service offers.
    m_fake.game->SetCatalogue({}, {});
    for (const GameView view : { GameView::Achievements, GameView::Leaderboards })
    {
        const bool achievements = view == GameView::Achievements;
        SCOPED_TRACE(achievements ? "achievements" : "leaderboards");
        achievements ? Plugin().ShowAchievementUI() : Plugin().ShowLeaderBoardUI();
        Settle();
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_EQ(Overlay()->RowCount(), 0);
        const std::string frame = achievements ? "achievementView/" : "leaderboardView/";
        EXPECT_TRUE(Find(frame + "empty")->ActiveSelf());
        EXPECT_EQ(
            Label(frame + "empty/emptyLabel"), Text(achievements ? "AchievementViewEmpty" : "LeaderBoardViewEmpty"));
        // There is nothing to count, so the summary line must be hidden in both views.
        EXPECT_FALSE(Find(frame + "summaryLabel")->ActiveSelf());
        Overlay()->Close();
        Settle();
    }
}

TEST_F(GameServicesViewTest, AnAchievementTheTableLacksKeepsTheServicesTitle)
{
    // Neither identifier is known to the game, so there is no localized text to use. The rows must
    // fall back on the title and description that came with the catalogue.
    m_fake.game->SetCatalogue({ { "elsewhere.achievement", "Mystery Award", "Found in the break room." } },
        { { "elsewhere.board", "Stapler Count" } });
    Plugin().ShowAchievementUI();
    Settle();
    EXPECT_EQ(Row("achievementView", 1, "nameLabel"), "Mystery Award");
    EXPECT_EQ(Row("achievementView", 1, "descLabel"), "Found in the break room.");
    Overlay()->Close();
    Plugin().ShowLeaderBoardUI();
    Settle();
    EXPECT_EQ(Row("leaderboardView", 1, "nameLabel"), "Stapler Count");
    // A board the game does not know has no score either, and shows the same text as a known board
    // without one.
    EXPECT_EQ(Row("leaderboardView", 1, "scoreLabel"), Text("LeaderBoardNoScore"));
}

TEST_F(GameServicesViewTest, ALongListScrollsByDragAndStaysInsideItsWindow)
{
    Plugin().ShowAchievementUI();
    Settle();
    engine::GameObject* list = Find("achievementView/scrollView");
    ASSERT_NE(list, nullptr);
    const float top = list->GetTransform().LocalPosition().y;

    harness.Drag(0.0f, -300.0f, 0.0f, 200.0f);
    harness.RunFor(1.0f);
    // The drag goes from -300 to 200, which is 500 units upwards, and the list must have moved
    // just as far once it has come to rest.
    EXPECT_NEAR(list->GetTransform().LocalPosition().y, top + 500.0f, 1.0f);

    // Far past the end it springs back to show the last row at the window's foot.
    for (int i = 0; i < 12; ++i)
        harness.Drag(0.0f, -400.0f, 0.0f, 400.0f);
    // The twelve drags ask for 800 units each, and the wait gives the list time to spring back
    // before it is measured.
    harness.RunFor(2.0f);
    const float windowFoot = Overlay()->GetGameObject().GetTransform().WorldPosition().y - 65.0f - 450.0f;
    // The number of rows is also the number of the last row, since they count from 1.
    const float lastRow
        = Find(engine::Format("achievementView/scrollView/grid/scrollViewItem{0:00}", Overlay()->RowCount()))
              ->GetTransform()
              .WorldPosition()
              .y;
    // Together the two limits hold the last row within one row height above the window's foot.
    // Below the foot it would be out of sight, and higher up the list would have been left
    // scrolled too far.
    EXPECT_GT(lastRow, windowFoot);
    EXPECT_LT(lastRow, windowFoot + AchievementViewItem::kRowHeight);
}

// Pictures of both views, in both languages, for whoever lays them out (written when
// ORLUMET_SCREENSHOT_DIR is set).
class GameServicesViewScreenshotTest : public GameServicesViewTest
{
protected:
    GameServicesViewScreenshotTest()
        : GameServicesViewTest(engine::CreateSoftwareRenderer())
    {
    }

    // Two frames are run before the picture is saved, so that it shows the view after its opening
    // frame.
    void Shoot(const std::string& name)
    {
        harness.Step(2);
        SaveTestScreenshot(harness, name);
    }
};

TEST_F(GameServicesViewScreenshotTest, BothViews)
{
    EarnAt(eAchievementType::Interview_5, 7);
    EarnAt(eAchievementType::EarnMoney_10000, 8);
    EarnAt(eAchievementType::Married, 9);
    ScoreAt(kMoney, 12345678, 8);
    ScoreAt(kRetire, 3, 9);
    Plugin().ShowAchievementUI();
    Settle();
    Shoot("AchievementsView");
    Overlay()->Close();
    Plugin().ShowLeaderBoardUI();
    Settle();
    Shoot("LeaderboardsView");
    Overlay()->Close();
    // Emptying the catalogue changes the next view that opens, which gives the picture of the
    // empty state.
    m_fake.game->SetCatalogue({}, {});
    Plugin().ShowAchievementUI();
    Settle();
    Shoot("AchievementsViewEmpty");
    Overlay()->Close();

    // The overlay is closed by now. The Korean texts are loaded before the next view opens, so its
    // labels are built in that language.
    LocalizeManager& texts = LocalizeManager::Instance();
    texts.SetLanguage(LocalizeManager::Language::Korean);
    texts.Init();
    texts.LoadLocalization();
    PluginManager::ResetInstance();
    // The new facade gets new fakes, and m_fake has to be replaced with them, so that EarnAt and
    // ScoreAt below report to the services in use. Nothing earned earlier carries over, hence the
    // fresh reports.
    m_fake = engine::services::FakePlatformServices::Create();
    Plugin().SetServices(std::move(m_fake.services));
    Plugin().Init();
    Settle();
    EarnAt(eAchievementType::House, 9);
    ScoreAt(kMoney, 12345678, 8);
    Plugin().ShowAchievementUI();
    Settle();
    Shoot("AchievementsView_ko");
    Overlay()->Close();
    Plugin().ShowLeaderBoardUI();
    Settle();
    Shoot("LeaderboardsView_ko");
}

} // namespace
