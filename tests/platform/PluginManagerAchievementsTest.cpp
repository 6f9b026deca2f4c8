/*
 * Tests how PluginManager judges achievements, reports them and the leaderboard scores, and
 * restores progress from them. The game's state is set through Registry() and Player(), and the
 * fake platform services in m_fake record what is sent. A typical test calls StartUp, changes the
 * state, asks for reports and calls Settle before it reads the record. Failures are planted with
 * FailNext ahead of the call they should hit, and the reachability of the cloud folder stands for
 * the network.
 */
#include "PluginTestSupport.h"

#include <functional>

namespace
{
using engine::services::FakeGameServices;
using Call = FakeGameServices::Call;

class PluginAchievementsTest : public PluginTest
{
protected:
    void SetUp() override
    {
        // The base has to set up first, since Newcomer already uses the registry and the player.
        PluginTest::SetUp();
        Newcomer();
    }

    // No counts, no life events.
    static void Newcomer()
    {
        MakePlayer(1);
        GameManager& g = Registry();
        // The list holds pointers to the setters, each called with false. An achievement that
        // depends on a new flag needs its setter here, or a flag raised by one case would still be
        // up in the next.
        for (const auto set : { &RunFlags::SetRepayStudentLoan, &RunFlags::SetHaveCar, &RunFlags::SetGetMarried,
                 &RunFlags::SetHaveHouse, &RunFlags::SetWinLotto, &RunFlags::SetGoodIconSNS,
                 &RunFlags::SetGoodIconReview, &RunFlags::SetGoodIconBonus, &RunFlags::SetCompanySecretSpillEvent })
            (g.*set)(false);
    }

    // The type must still have its data in the registry, as the result is dereferenced at once.
    static std::string IdOf(eAchievementType type) { return Registry().GetAchievementData(type)->achievementIDIOS(); }

    // The ids in the order they were sent, repeats included, so a comparison also catches a report
    // that is doubled or out of turn. Each must have been reported as fully complete.
    std::vector<std::string> Reported() const
    {
        std::vector<std::string> ids;
        for (const auto& [id, percent] : m_fake.game->ReportedAchievements())
        {
            EXPECT_EQ(percent, 100.0) << id;
            ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(PluginAchievementsTest, EachAchievementHoldsOnlyWhenItsConditionIsMet)
{
    StartUp();
    struct Case
    {
        eAchievementType type;
        std::function<void()> meet;
    };
    GameManager& g = Registry();
    // Each "meet" does just enough for its own achievement, such as 5 failed interviews for
    // Interview_5. The lambdas call Player() when they run, because Newcomer calls MakePlayer
    // again before every case.
    const Case cases[] = {
        { eAchievementType::Interview_5, [] { Player().AddInterviewFailCount(5); } },
        { eAchievementType::Interview_30, [] { Player().AddInterviewFailCount(30); } },
        { eAchievementType::Retirement_10, [] { Player().AddRetirementCount(10); } },
        { eAchievementType::Retirement_60, [] { Player().AddRetirementCount(60); } },
        { eAchievementType::Adventure_10, [] { Player().AddAdventureCount(10); } },
        { eAchievementType::Adventure_60, [] { Player().AddAdventureCount(60); } },
        { eAchievementType::PartTimeJob_10, [] { Player().AddPartTimeJobCount(10); } },
        { eAchievementType::PartTimeJob_60, [] { Player().AddPartTimeJobCount(60); } },
        { eAchievementType::EarnMoney_10000, [] { Player().AddMoney(10000); } },
        { eAchievementType::EarnMoney_10000000, [] { Player().AddMoney(10000000); } },
        { eAchievementType::EmployerSecret, [&] { g.SetCompanySecretSpillEvent(true); } },
        { eAchievementType::StudentLoan, [&] { g.SetRepayStudentLoan(true); } },
        { eAchievementType::SNS, [&] { g.SetGoodIconSNS(true); } },
        { eAchievementType::Review, [&] { g.SetGoodIconReview(true); } },
        { eAchievementType::Bonus, [&] { g.SetGoodIconBonus(true); } },
        { eAchievementType::Car, [&] { g.SetHaveCar(true); } },
        { eAchievementType::Married, [&] { g.SetGetMarried(true); } },
        { eAchievementType::House, [&] { g.SetHaveHouse(true); } },
        { eAchievementType::Lotto, [&] { g.SetWinLotto(true); } },
        { eAchievementType::ImEmployer, [] { MakePlayer(ToInt(eGrade::President)); } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        Newcomer();
        // The condition must fail first, or the success below would not show that "meet" brought
        // it about.
        EXPECT_FALSE(Plugin().CheckAchievement(c.type));
        c.meet();
        EXPECT_TRUE(Plugin().CheckAchievement(c.type));
    }
}

TEST_F(PluginAchievementsTest, ACountOneShortDoesNotHold)
{
    StartUp();
    // 9 failures pass the step of 5 but fall one short of 10.
    Player().AddInterviewFailCount(9);
    EXPECT_TRUE(Plugin().CheckAchievement(eAchievementType::Interview_5));
    EXPECT_FALSE(Plugin().CheckAchievement(eAchievementType::Interview_10));
    EXPECT_FALSE(Plugin().CheckAchievement(eAchievementType::None));
}

TEST_F(PluginAchievementsTest, NothingHoldsWithoutNetworkOrData)
{
    StartUp();
    Registry().SetHaveCar(true);
    // The car flag is already set, so only the missing network can make the check fail.
    m_fake.cloudFolder->SetReachable(false);
    EXPECT_FALSE(Plugin().CheckAchievement(eAchievementType::Car));
    // Back online, so that the next refusal can only come from the missing data.
    m_fake.cloudFolder->SetReachable(true);

    Registry().RemoveAchievementData(eAchievementType::Car);
    EXPECT_FALSE(Plugin().CheckAchievement(eAchievementType::Car));
    EXPECT_TRUE(m_log.Contains("PluginManager_GameServices:: CheckAchievement - data is null."));
    Plugin().ReportAchievement(eAchievementType::Car);
    EXPECT_TRUE(m_log.Contains("PluginManager_GameServices:: ReportAchievement - data is null."));
    Settle();
    EXPECT_TRUE(Reported().empty());
}

TEST_F(PluginAchievementsTest, ReportSendsAMetAchievementThatIsNotYetComplete)
{
    StartUp();
    // The house flag is not set, so this report must send nothing; the expected list holds the car
    // alone.
    Plugin().ReportAchievement(eAchievementType::House);
    Registry().SetHaveCar(true);
    Plugin().ReportAchievement(eAchievementType::Car);
    // Not remembered as complete in this run: a second report is sent again.
    Plugin().ReportAchievement(eAchievementType::Car);
    Settle();
    EXPECT_EQ(Reported(), (std::vector<std::string> { IdOf(eAchievementType::Car), IdOf(eAchievementType::Car) }));

    // Completed on an earlier run: loaded at sign-in and never sent again.
    PluginManager::ResetInstance();
    Install(engine::services::FakePlatformServices::Create());
    // The new service is given the achievement and has it completed directly, before StartUp, so
    // that the manager finds it there when it signs in.
    m_fake.game->SetCatalogue({ { IdOf(eAchievementType::Car), "", "" } }, {});
    m_fake.game->Authenticate();
    m_fake.game->ReportAchievement(IdOf(eAchievementType::Car), 100.0, nullptr);
    Settle();
    // Counted after the direct report above, so that only what the manager itself sends could
    // change the number.
    const std::size_t before = m_fake.game->ReportedAchievements().size();
    StartUp();
    EXPECT_TRUE(Plugin().CheckAlreadyCompleteAchievement(IdOf(eAchievementType::Car)));
    Plugin().ReportAchievement(eAchievementType::Car);
    Settle();
    EXPECT_EQ(m_fake.game->ReportedAchievements().size(), before);
}

TEST_F(PluginAchievementsTest, ReportsAreRefusedWithoutNetworkOrAfterCheating)
{
    Registry().SetHaveCar(true);
    StartUp();
    m_fake.cloudFolder->SetReachable(false);
    Plugin().ReportAchievement(eAchievementType::Car);
    Plugin().ReportLeaderBoard();
    // The network returns before the cheating is reported, so the two reasons for refusal are
    // tested apart. The car flag stays set throughout and would otherwise allow the report.
    m_fake.cloudFolder->SetReachable(true);
    Registry().ReportCheating();
    Plugin().ReportAchievement(eAchievementType::Car);
    Plugin().ReportLeaderBoardMoney();
    Plugin().ReportLeaderBoardRetirement();
    Settle();
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(m_fake.game->ReportedScores().empty());
}

TEST_F(PluginAchievementsTest, ReportErrorsAreLogged)
{
    Registry().SetHaveCar(true);
    StartUp();
    // Each failure is planted just before the call it is meant for; its text comes back in the log
    // after Settle.
    m_fake.game->FailNext(Call::ReportAchievement, "offline");
    Plugin().ReportAchievement(eAchievementType::Car);
    m_fake.game->FailNext(Call::ReportScore, "full");
    Plugin().ReportLeaderBoardMoney();
    Settle();
    EXPECT_TRUE(m_log.Contains("PluginManager_GameServices:: OnFinishedReportAchievement - error: offline"));
    EXPECT_TRUE(m_log.Contains("PluginManager_GameServices:: OnFinishedReportRanking - error: full"));
}

TEST_F(PluginAchievementsTest, LoadErrorsAreLoggedAndLoadNothing)
{
    // Planted before StartUp, because the achievements, their descriptions and the leaderboards
    // are loaded during it.
    m_fake.game->FailNext(Call::LoadAchievements, "a");
    m_fake.game->FailNext(Call::LoadAchievementDescriptions, "b");
    m_fake.game->FailNext(Call::LoadLeaderboards, "c");
    StartUp();
    EXPECT_TRUE(Plugin().achievementList().empty());
    EXPECT_TRUE(m_log.Contains("PluginManager_GameServices:: OnFinishedLoadAchievement - error: a"));
    // The function name is compared as the manager logs it, so the two strings have to change
    // together.
    EXPECT_TRUE(m_log.Contains("PluginManager_GameServices:: "
                               "OnFinisOnFinishedLoadAchievementDescriptionshedLoadAchievement - error: b"));
    EXPECT_TRUE(m_log.Contains("PluginManager_GameServices:: OnFinishedLoadLeaderboards - error: c"));
}

TEST_F(PluginAchievementsTest, ReportGroupsSendEveryStepReached)
{
    StartUp();
    // 10 interviews reach the steps 5 and 10, 25 retirements reach 10 and 20, and 30 adventures
    // meet the step of 30 exactly. 9 part-time jobs stay below the first step and send nothing.
    Player().AddInterviewFailCount(10);
    Player().AddRetirementCount(25);
    Player().AddAdventureCount(30);
    Player().AddPartTimeJobCount(9);
    // Judged on the money of now, not the highest.
    Player().AddMoney(150000);
    // Judging by this amount would add the step of 10000000; the 150000 in hand reaches only 10000
    // and 100000.
    Player().SetHighMoney(50000000);
    Plugin().ReportAchievementInterview();
    Plugin().ReportAchievementRetirement();
    Plugin().ReportAchievementAdventure();
    Plugin().ReportAchievementPartTimeJob();
    Plugin().ReportAchievementEarnMoney();
    Settle();
    // The order matters: groups in the order of the calls above, and the lower step first within
    // each group.
    std::vector<std::string> expected;
    for (const eAchievementType type : { eAchievementType::Interview_5, eAchievementType::Interview_10,
             eAchievementType::Retirement_10, eAchievementType::Retirement_20, eAchievementType::Adventure_10,
             eAchievementType::Adventure_30, eAchievementType::EarnMoney_10000, eAchievementType::EarnMoney_100000 })
        expected.push_back(IdOf(type));
    EXPECT_EQ(Reported(), expected);
}

TEST_F(PluginAchievementsTest, LeaderboardsTakeTheHighestMoneyAndTheRetirements)
{
    StartUp();
    Player().AddMoney(1000);
    // Set far above the 1000 in hand, so the score shows which of the two amounts was sent.
    Player().SetHighMoney(987654);
    Player().AddRetirementCount(7);
    Plugin().ReportLeaderBoard();
    Settle();
    using Score = std::pair<std::string, std::int64_t>;
    // One call to ReportLeaderBoard sends both scores, money first.
    EXPECT_EQ(m_fake.game->ReportedScores(),
        (std::vector<Score> { { "leaderboard_money_ranking", 987654 }, { "leaderboard_retire_ranking", 7 } }));
    EXPECT_TRUE(m_log.Warnings().empty());
}

TEST_F(PluginAchievementsTest, AnEarlierDevicesLifeEventsComeBackFromTheAchievements)
{
    StartUp();
    GameManager& g = Registry();
    g.SetHaveCar(true);
    g.SetGetMarried(true);
    g.SetGoodIconSNS(true);
    for (const eAchievementType type : { eAchievementType::Car, eAchievementType::Married, eAchievementType::SNS })
        Plugin().ReportAchievement(type);
    // The reports have to arrive before the flags are cleared, since the service is then the only
    // place the events can come back from.
    Settle();
    g.SetHaveCar(false);
    g.SetGetMarried(false);
    g.SetGoodIconSNS(false);
    // Loading the completed achievements raises the matching flags again. The house was never
    // reported, so its flag must stay down.
    Plugin().LoadAchievements();
    Settle();
    EXPECT_TRUE(g.haveCar());
    EXPECT_TRUE(g.getMarried());
    EXPECT_TRUE(g.goodIconSNS());
    EXPECT_FALSE(g.haveHouse());
}

TEST_F(PluginAchievementsTest, ViewsOpenWhenOnlineAndLogTheirCloseErrors)
{
    std::vector<engine::services::GameView> shown;
    StartUp();
    // Subscribed after StartUp, as the services are reached through the manager.
    Plugin().Services()->Game().ViewRequested().Subscribe(
        [&](const engine::services::GameViewRequest& request) { shown.push_back(request.view); });
    Plugin().ShowAchievementUI();
    Plugin().ShowLeaderBoardUI();
    Settle();
    using engine::services::GameView;
    EXPECT_EQ(shown, (std::vector<GameView> { GameView::Achievements, GameView::Leaderboards }));

    m_fake.cloudFolder->SetReachable(false);
    Plugin().ShowAchievementUI();
    Settle();
    // Still the two views from before: without network the request must not get through to the
    // service.
    EXPECT_EQ(shown.size(), 2u);
    m_fake.cloudFolder->SetReachable(true);

    // This error belongs to the closing of the view, and it must reach the log under the
    // leaderboard's name.
    m_fake.game->FailNext(Call::ShowView, "closed badly");
    Plugin().ShowLeaderBoardUI();
    Settle();
    EXPECT_TRUE(m_log.Contains("PluginManager_GameServices:: OnCloseLeaderboards - error: closed badly"));
}

TEST_F(PluginAchievementsTest, ReviewAndStorePages)
{
    // While the review prompt is available it is used and no page opens. Once it is unavailable,
    // the same call opens the store page instead.
    Plugin().RequestAppReivew();
    EXPECT_EQ(m_fake.review->RequestCount(), 1);
    EXPECT_TRUE(m_fake.links->OpenedUrls().empty());
    m_fake.review->SetAvailable(false);
    Plugin().RequestAppReivew();
    Plugin().OpenAppStorePage_Vellacourt();
    // Only two addresses, in the order of the calls: the first request left none behind.
    EXPECT_EQ(m_fake.links->OpenedUrls(),
        (std::vector<std::string> {
            std::string(BuildSettings::kStoreUrl), std::string(BuildSettings::kVellacourtStoreUrl) }));
}

} // namespace
