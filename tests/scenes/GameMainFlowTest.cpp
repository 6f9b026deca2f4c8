/*
 * Follows the office through its main loops: taps and payouts, requests for help, promotion
 * reviews, hidden titles and event stories with their answers. The tests share the GameMainTest
 * fixture, which enters the office, feeds fixed random draws to the game and taps popups by name.
 * Most of them set up the player, call the GameMain method or tap the button that starts a flow,
 * and then check the player, the registry and the open popups. Pausing runs through many of the
 * flows: a popup holds the game paused, and closing the last one must resume it.
 */
#include "GameMainTestSupport.h"
#include "core/GuardedKeyStore.h"
#include "ui/ScreenShotPopup.h"

namespace
{

constexpr int kPass = 1; // a chance draw that passes, an ending draw that is escaped
constexpr int kStrike = 1000; // an ending draw that strikes, a chance draw that fails

// Reward lists are keyed by plain int, so the two overloads let a story be written with either
// kind of reward type.
int ToInt(eOkRewardType type)
{
    return static_cast<int>(type);
}
int ToInt(eCancelRewardType type)
{
    return static_cast<int>(type);
}

using PayoutTest = GameMainTest;

TEST_F(PayoutTest, ATapCostsHpAndAPayoutPaysMoneyAndExperience)
{
    EnterOffice();
    const int hp = Player().hp();
    Main().ClickMyDesk();
    EXPECT_EQ(Player().hp(), hp - Player().touchHPConsume());

    const int money = Player().money();
    const int exp = Player().experience();
    Player().AddProcessingWorkCount(1);
    Draws({ kPass });
    // The second argument is the number of works, and the last two are the money and experience
    // for each: 2 works at 3 and 4 pay 6 money and 8 experience.
    Main().RemoveWork(1, 2, 0, 3, 4);
    EXPECT_EQ(Player().money(), money + 2 * 3);
    EXPECT_EQ(Player().experience(), exp + 2 * 4);
    EXPECT_GE(Player().highMoney(), Player().money());
    EXPECT_FALSE(Registry().isGameEnd());
}

TEST_F(PayoutTest, PausedOrEndedGamesPayNothing)
{
    EnterOffice();
    const int money = Player().money();
    Registry().SetGamePause();
    Main().RemoveWork(1, 1, 0, 5, 5);
    Main().RemoveLowRankWork(1, 1, 0, 5, 5);
    // The pause is lifted before the game is marked as ended, so the next call is refused because
    // of the ending alone.
    Registry().SetGameResume();
    Registry().SetGameEnd(true);
    Main().RemoveWork(1, 1, 0, 5, 5);
    Registry().SetGameEnd(false);
    EXPECT_EQ(Player().money(), money);
}

TEST_F(PayoutTest, FeverTimeTapsCostNoHpAndPayoutsStartNothing)
{
    EnterOffice();
    Registry().StartFeverTime();
    const int hp = Player().hp();
    Main().ClickMyDesk();
    Main().ClickHardWorkLowRank(1);
    EXPECT_EQ(Player().hp(), hp);
    // The experience is piled up so that an unchanged grade and a running game show that the
    // payout started no review during fever time.
    Player().AddExp(100000);
    Main().RemoveWork(1, 1, 0, 1, 1);
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_EQ(Player().grade(), 1);
}

TEST_F(PayoutTest, OutOfHpWithWorkATapCanEndTheCareerWithOverWork)
{
    EnterOffice();
    SetGrade(5);
    Player().MinusHP(Player().hp());
    Player().AddWork(1);
    // HP is at zero and one work is in hand, so this draw lets a single tap end the career.
    Draws({ kStrike });
    Main().ClickMyDesk();
    // The next career starts two grades lower, with full HP and nothing more taken.
    EXPECT_EQ(Player().grade(), 3);
    EXPECT_EQ(Player().hp(), Player().maxHP());
    EXPECT_TRUE(Registry().IsExistMyRetirement(static_cast<int>(eGameEndType::OverWork)));
}

TEST_F(PayoutTest, ALowerGradesPayoutUsesTheUpgradesNotTheItem)
{
    EnterOffice();
    SetGrade(6);
    Player().AddUpgradeLowRankAddMoney(2);
    const int money = Player().money();
    // The 99s are the pay passed in by the caller. The money rises by 4 x 3 = 12 instead, so they
    // are not used for a lower grade's work.
    Main().RemoveLowRankWork(2, 4, 1, 99, 99);
    EXPECT_EQ(Player().money(), money + 4 * 3);
}

using RequestTest = GameMainTest;

TEST_F(RequestTest, AHelpRequestIsTakenWhenThereIsRoomAndRefusedWhenNot)
{
    EnterOffice();
    Main().StartHelp();
    Main().StartHelp();
    EXPECT_EQ(Main().totalHelpCount(), 2);
    Main().ClickHelp(3, 2);
    EXPECT_EQ(Player().currWorkCount(), 2);
    EXPECT_EQ(Main().totalHelpCount(), 1);
    EXPECT_FALSE(Main().isAlertShown());

    const GradeData* grade = Registry().GetMyGradeData();
    ASSERT_NE(grade, nullptr);
    // Two works are already held, so asking for the grade's whole capacity goes over it by two. A
    // refusal leaves the request open and the work count as it was.
    Main().ClickHelp(3, grade->availableWork());
    EXPECT_TRUE(Main().isAlertShown());
    EXPECT_EQ(Main().totalHelpCount(), 1);
    EXPECT_EQ(Player().currWorkCount(), 2);
}

TEST_F(RequestTest, TenSecondsWithoutARequestTestsNoWorkOnce)
{
    EnterOffice();
    SetGrade(4);
    Main().StartHelp();
    Main().CheckNoWork();
    EXPECT_TRUE(Main().checkNoWork());
    Harness().RunFor(5.0f);
    Main().StartSleep(); // a new request stops the timer
    EXPECT_FALSE(Main().checkNoWork());
    // The timer has to be started again by hand after the request stopped it. This time it runs
    // out, the ending draw is escaped, and the timer is off afterwards instead of repeating the
    // test.
    Main().CheckNoWork();
    Draws({ kPass });
    Harness().RunFor(GameMain::CHECK_NO_WORK_TIME + 0.5f);
    EXPECT_FALSE(Main().checkNoWork());
    EXPECT_FALSE(Registry().isGameEnd());
    EXPECT_EQ(Player().grade(), 4);
}

TEST_F(RequestTest, ARequestRunOutCountsTowardTheSalaryThief)
{
    EnterOffice();
    const SubGradeData* thief = Registry().GetSubGradeData(static_cast<int>(eSubGrade::SalaryThief));
    ASSERT_NE(thief, nullptr);
    // With a count of zero the loop below would not run, and the title would be checked without
    // one missed request.
    ASSERT_GT(thief->checkNum(), 0);
    for (int i = 0; i < thief->checkNum(); ++i)
    {
        Main().StartHelp();
        // A new draw is supplied for each round so that the missed request is counted without
        // ending the career before the title is reached.
        Draws({ kPass });
        Main().CheckNotWork();
    }
    EXPECT_EQ(Main().notWorkCount(), thief->checkNum());
    EXPECT_EQ(Player().subGrade(), static_cast<int>(eSubGrade::SalaryThief));
    EXPECT_TRUE(Registry().GetMySubGrade(static_cast<int>(eSubGrade::SalaryThief)));
    Harness().Step();
    EXPECT_TRUE(IsOpen("PromotionSuccessPopup"));
    EXPECT_TRUE(Registry().isGamePause());
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(Registry().isGamePause());
}

using PromotionTest = GameMainTest;

TEST_F(PromotionTest, AReviewWonRaisesTheGradeAndSaves)
{
    EnterOffice();
    SetGrade(3);
    Player().AddExp(Registry().GetMyGradeData()->experience());
    ASSERT_TRUE(Main().CheckPromotion());
    Player().SetPromotionPercent(50.0f);
    Registry().SetGamePause();
    // A chance of 50.0 is compared in tenths: 50.0 x 10 = 500, so a draw of 500 still wins. The
    // lost review further down uses 501, the first draw outside it.
    Draws({ 500 });
    Main().ShowPromotion();
    // The experience is spent as soon as the review starts, before its popup shows and before the
    // verdict is known.
    EXPECT_EQ(Player().experience(), 0);
    Harness().Step();
    EXPECT_TRUE(IsOpen("PromotionPopup"));
    RunReview();
    EXPECT_EQ(Player().grade(), 4);
    EXPECT_EQ(GuardedKeyStore::GetInt("grade"), 4);
    ASSERT_TRUE(IsOpen("PromotionSuccessPopup"));
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_TRUE(TapPopup("PromotionSuccessPopup", "popupGroup/btnOk"));
    Harness().Step();
    EXPECT_FALSE(IsOpen("PromotionSuccessPopup"));
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(PromotionTest, ATitleWonDuringAReviewShowsFirstAndThePromotionAfterIt)
{
    // A part-time job that ends can start a review and win a title at once; both use the
    // success popup.
    EnterOffice();
    SetGrade(3);
    Player().SetPromotionPercent(50.0f);
    Registry().SetGamePause();
    Draws({ 500 });
    Main().ShowPromotion();
    Harness().Step();
    // Started while the review is still running, so two results now want the same popup. The title
    // takes it first and the promotion has to wait its turn, though the grade has already gone up.
    Main().StartSubGrade(eSubGrade::PartTimeJobKing);
    RunReview();
    EXPECT_EQ(Player().grade(), 4);
    const std::string title = "UI Root/Popup/PromotionSuccessPopup(Clone)/popupGroup/titleBar/titleLabel";
    const LocalizeManager& texts = LocalizeManager::Instance();
    EXPECT_EQ(Harness().LabelText(title), texts.Get("PromotionHiddenSuccessTitle"));

    EXPECT_TRUE(TapPopup("PromotionSuccessPopup", "popupGroup/btnOk"));
    Harness().Step();
    ASSERT_TRUE(IsOpen("PromotionSuccessPopup"));
    // Closing the first popup must not resume the game while the second is still to be read.
    EXPECT_TRUE(Registry().isGamePause());
    // The promotion's text is read after both the screen effect and the result time have passed,
    // with half a second to spare.
    Harness().RunFor(PromotionSuccessPopup::SCREEN_EFFECT02_TIME + PromotionSuccessPopup::RESULT_TIME + 0.5f);
    EXPECT_EQ(Harness().LabelText(title), texts.Get("PromotionSuccessTitle"));
    EXPECT_TRUE(TapPopup("PromotionSuccessPopup", "popupGroup/btnOk"));
    Harness().Step();
    EXPECT_FALSE(IsOpen("PromotionSuccessPopup"));
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(PromotionTest, AReviewLostResetsTheChanceAndCountsTheFailure)
{
    EnterOffice();
    SetGrade(3);
    Player().SetPromotionPercent(50.0f);
    Registry().SetGamePause();
    Draws({ 501 });
    Main().ShowPromotion();
    // The chance is back to the grade's before the verdict shows.
    EXPECT_EQ(Player().promotionPercent(), Registry().GetMyGradeData()->promotionPercent());
    RunReview();
    EXPECT_EQ(Player().grade(), 3);
    EXPECT_EQ(Player().promotionFailCount(), 1);
    ASSERT_TRUE(IsOpen("PromotionFailPopup"));
    EXPECT_TRUE(TapPopup("PromotionFailPopup", "popupGroup/btnOk"));
    Harness().Step();
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(PromotionTest, AChanceBelowOneNeverWins)
{
    EnterOffice();
    SetGrade(3);
    Player().SetPromotionPercent(0.5f);
    // In tenths 0.5 would be 5, and the lowest draw of 1 would fall inside it. The grade staying
    // at 3 shows that a chance below one counts as none.
    Draws({ 1 });
    Main().ShowPromotion();
    EXPECT_EQ(Player().grade(), 3);
}

TEST_F(PromotionTest, FailedReviewsEndTheCareerAtTheirLimit)
{
    struct Case
    {
        int grade;
        eGameEndType ending;
        int reviews;
    };
    const EtcData& etc = *Registry().etcData();
    // The limits are copied into the cases before the loop starts, so etc is not read again once
    // SetUp has been called inside it.
    for (const Case& c : { Case { 1, eGameEndType::InternFail, 1 },
             Case { 2, eGameEndType::ContractEmployeeFail, etc.contractEmployeeFailCount() },
             Case { 5, eGameEndType::PromotionFail, etc.promotionFailCount() } })
    {
        SetUp();
        EnterOffice();
        SetGrade(c.grade);
        for (int i = 0; i < c.reviews; ++i)
        {
            EXPECT_FALSE(Registry().IsExistMyRetirement(static_cast<int>(c.ending))) << c.grade;
            // No draw needs to be fixed here, because a chance of zero loses whatever comes. It is
            // set again for each review, since a lost one puts the grade's own chance back.
            Player().SetPromotionPercent(0.0f);
            Registry().SetGamePause();
            Main().ShowPromotion();
            RunReview();
            // The review that reaches the limit can lead to the ending instead of this popup, so
            // the tap is made only when the popup is there.
            if (IsOpen("PromotionFailPopup"))
            {
                EXPECT_TRUE(TapPopup("PromotionFailPopup", "popupGroup/btnOk"));
            }
            Harness().Step();
        }
        EXPECT_TRUE(Registry().IsExistMyRetirement(static_cast<int>(c.ending))) << c.grade;
        // The next career starts two grades lower but not below 1: grade 5 gives 3, while grades 2
        // and 1 both give 1.
        EXPECT_EQ(Player().grade(), std::max(c.grade - 2, 1));
        PlayEndingToRestart();
        EXPECT_FALSE(Registry().isGameEnd());
        EXPECT_EQ(Registry().nextSceneNum(), static_cast<int>(eSceneType::Opening));
        TearDown();
    }
}

TEST_F(PromotionTest, APresidentHasNoReviewAndNoFeverTime)
{
    EnterOffice();
    SetGrade(12);
    Player().AddExp(1000000);
    // Experience, finished work and the draw are all in favour, so the two refusals below come
    // from grade 12 itself.
    Player().AddProcessingWorkCount(static_cast<float>(Registry().etcData()->feverTimeCheckNum()));
    Draws({ kPass });
    EXPECT_FALSE(Main().CheckPromotion());
    EXPECT_FALSE(Main().CheckFeverTime());
}

using SubGradeTest = GameMainTest;

TEST_F(SubGradeTest, ATitleAppliesItsRewardsAndIsRecorded)
{
    EnterOffice();
    SetGrade(6);
    const SubGradeData* angel = Registry().GetSubGradeData(static_cast<int>(eSubGrade::Angel));
    ASSERT_NE(angel, nullptr);
    const float before = Player().promotionPercent();
    float expected = before;
    // The expected chance is worked out from the title's own reward table, so the test holds when
    // the numbers there change. Rewards of other kinds are passed over, as they do not bear on the
    // chance.
    for (const auto& [key, value] : angel->rewardList())
    {
        if (key == static_cast<int>(eSubGradeRewardType::PromotionPercentUp))
            expected += static_cast<float>(value);
        if (key == static_cast<int>(eSubGradeRewardType::PromotionPercentDown))
            expected -= static_cast<float>(value);
    }
    Main().StartSubGrade(eSubGrade::Angel);
    EXPECT_EQ(Player().subGrade(), static_cast<int>(eSubGrade::Angel));
    EXPECT_FLOAT_EQ(Player().promotionPercent(), expected);
    EXPECT_TRUE(Registry().GetMySubGrade(static_cast<int>(eSubGrade::Angel)));
    Harness().Step();
    ASSERT_TRUE(IsOpen("PromotionSuccessPopup"));
    // The angel's severance is tripled, and the popup says so.
    const std::string desc = Harness().LabelText("UI Root/Popup/PromotionSuccessPopup(Clone)/popupGroup/descLabel");
    EXPECT_NE(desc.find("X3"), std::string::npos) << desc;
    EXPECT_EQ(desc.find("X2"), std::string::npos) << desc;
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(SubGradeTest, AngelAndDevilNeedALowerQuestionerAGradeAboveFourAndNoTitle)
{
    EnterOffice();
    SetGrade(4);
    // With a passing draw the refusal can be put down to the grade. The next two calls raise the
    // grade to 5 and break one other condition each: the questioner's rank, then the kind of
    // title.
    Draws({ kPass });
    EXPECT_FALSE(Main().CheckSubGradeAngelDevil(eSubGrade::Angel, eRankType::LowRank));
    SetGrade(5);
    EXPECT_FALSE(Main().CheckSubGradeAngelDevil(eSubGrade::Angel, eRankType::HighRank));
    EXPECT_FALSE(Main().CheckSubGradeAngelDevil(eSubGrade::SalaryThief, eRankType::LowRank));
    const SubGradeData* devil = Registry().GetSubGradeData(static_cast<int>(eSubGrade::Devil));
    ASSERT_NE(devil, nullptr);
    bool granted = false;
    // The title may be granted at or before its count, so the loop stops at the first success and
    // fails the test if checkNum tries were not enough.
    for (int i = 0; i < devil->checkNum() && !granted; ++i)
    {
        Draws({ kPass });
        granted = Main().CheckSubGradeAngelDevil(eSubGrade::Devil, eRankType::LowRank);
    }
    EXPECT_TRUE(granted);
    // Set by hand so that the last call meets a player who already holds a title.
    Player().SetSubGrade(static_cast<int>(eSubGrade::Devil));
    EXPECT_FALSE(Main().CheckSubGradeAngelDevil(eSubGrade::Devil, eRankType::LowRank));
}

using EventStoryTest = GameMainTest;

TEST_F(EventStoryTest, ACostlyAnswerIsRefusedWithoutTheMoneyThenTakenWithIt)
{
    EnterOffice();
    AddStory(900, eRankType::Equal, "1",
        Rewards({ { ToInt(eOkRewardType::MinusMoney), 300.0f }, { ToInt(eOkRewardType::PlusHP), 5.0f },
            { ToInt(eOkRewardType::BuyCar), 0.0f } }),
        Rewards({}));
    // Brings the money to exactly 299 whatever the player started with, one short of the story's
    // price of 300.
    Player().AddMoney(299 - Player().money());
    // Makes room below the maximum, so that the 5 HP from the answer can be seen.
    Player().MinusHP(10);
    const int hp = Player().hp();
    Main().ShowEventStory(900, "Character_Grade01_{0}");
    Harness().Step();
    ASSERT_TRUE(IsOpen("EventStoryPopup"));
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_EQ(Harness().SpriteName("UI Root/Popup/EventStoryPopup(Clone)/iconSprite"), "CarIcon");

    EXPECT_TRUE(TapPopup("EventStoryPopup", "btnOk"));
    // The refused answer shows an alert inside the story and takes nothing. The story stays open,
    // so the same button can be tried again when the money is there.
    EXPECT_TRUE(IsOpen("EventStoryPopup/btnOkAlert"));
    EXPECT_FALSE(IsOpen("CommonPopup"));
    EXPECT_EQ(Player().money(), 299);
    Harness().RunFor(EventStoryPopup::ALERT_TIME + 0.1f);
    EXPECT_FALSE(IsOpen("EventStoryPopup/btnOkAlert"));

    Player().AddMoney(1);
    EXPECT_TRUE(TapPopup("EventStoryPopup", "btnOk"));
    ASSERT_TRUE(IsOpen("CommonPopup"));
    EXPECT_EQ(Player().money(), 0);
    EXPECT_EQ(Player().hp(), std::min(hp + 5, Player().maxHP()));
    EXPECT_TRUE(Registry().haveCar());
    EXPECT_EQ(Player().positiveAnswerCount(), 1);
    // The pause holds while the answer is read. Closing the answer then closes the story with it,
    // and the game resumes.
    EXPECT_TRUE(Registry().isGamePause());

    EXPECT_TRUE(TapPopup("CommonPopup", "btnOne/btnOk"));
    Harness().Step();
    EXPECT_FALSE(IsOpen("CommonPopup"));
    EXPECT_FALSE(IsOpen("EventStoryPopup"));
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(EventStoryTest, AnOkOfNoneSaysNoChange)
{
    EnterOffice();
    AddStory(901, eRankType::Equal, "1", Rewards({ { ToInt(eOkRewardType::None), 0.0f } }), Rewards({}));
    std::string answer;
    bool share = false;
    EXPECT_EQ(Main().ApplyOkRewards(901, answer, share), LocalizeManager::Instance().Get("NoChange"));
}

TEST_F(EventStoryTest, AOnceOnlyRewardRemovesTheStoryAndTheRewardsAfterItStillCount)
{
    EnterOffice();
    // The order matters: the first reward takes the story out of the registry while its rewards
    // are still being applied. The 70 money after it must be paid all the same, so the list must
    // not be lost along with the story.
    AddStory(906, eRankType::Equal, "1",
        Rewards({ { ToInt(eOkRewardType::GoodIconBonus), 0.0f }, { ToInt(eOkRewardType::PlusMoney), 70.0f } }),
        Rewards({}));
    const int money = Player().money();
    std::string answer;
    bool share = false;
    const std::string reward = Main().ApplyOkRewards(906, answer, share);
    EXPECT_NE(reward.find("70"), std::string::npos) << reward;
    EXPECT_EQ(Player().money(), money + 70);
    EXPECT_TRUE(Registry().goodIconBonus());
    EXPECT_EQ(Registry().GetEventStoryData(906), nullptr);
}

TEST_F(EventStoryTest, TheLotteryTakesTheAlternativeOfItsDraw)
{
    EnterOffice();
    AddStory(902, eRankType::Equal, "1", Rewards({ { ToInt(eOkRewardType::BuyLotto), 10.0f } }), Rewards({}));
    Player().AddMoney(100 - Player().money());
    std::string answer = "lost/won";
    bool share = false;
    // The draws sit on either side of the winning line: 776 picks the text before the slash and
    // 777 the text after it.
    Draws({ 776 });
    Main().ApplyOkRewards(902, answer, share);
    EXPECT_EQ(answer, "lost");
    EXPECT_EQ(Player().money(), 90);

    // The first call replaced the text with the alternative it picked, so both alternatives must
    // be given again.
    answer = "lost/won";
    Draws({ 777 });
    Main().ApplyOkRewards(902, answer, share);
    EXPECT_EQ(answer, "won");
    // The second round starts from 90, and the win leaves 10090 in the end.
    EXPECT_EQ(Player().money(), 90 + 10000);
    EXPECT_TRUE(Registry().winLotto());
}

TEST_F(EventStoryTest, ARefusalWithTheGameEndRewardEndsWithTheStorysOwnEnding)
{
    EnterOffice();
    SetGrade(5);
    const int ending = 19;
    ASSERT_NE(Registry().GetRetirementData(ending), nullptr);
    AddStory(903, eRankType::Equal, "5", Rewards({}), Rewards({ { ToInt(eCancelRewardType::GameEnd), 0.0f } }), ending);
    Registry().SetGamePause();
    Draws({ kStrike });
    Main().OnClickShowEventStoryCancel(903, "");
    // The story is looked up under the grade it was asked at, not the next career's.
    EXPECT_TRUE(Registry().IsExistMyRetirement(ending));
    EXPECT_EQ(Player().grade(), 3);
}

TEST_F(EventStoryTest, ARefusalWithTheGameEndRewardThatIsEscapedLetsTheOfficeGoOn)
{
    EnterOffice();
    AddStory(904, eRankType::Equal, "1", Rewards({}), Rewards({ { ToInt(eCancelRewardType::GameEnd), 0.0f } }), 19);
    Registry().SetGamePause();
    Draws({ kPass });
    Main().OnClickShowEventStoryCancel(904, "");
    // The pause was set before the refusal, as an open story would have it. With the ending
    // escaped, the refusal itself has to lift it.
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_FALSE(Registry().isGameEnd());
    EXPECT_FALSE(Registry().IsExistMyRetirement(19));
}

TEST_F(EventStoryTest, APresidentRefusingWithTheGameEndRewardIsNotLeftPaused)
{
    EnterOffice();
    SetGrade(12);
    AddStory(905, eRankType::Equal, "12", Rewards({}), Rewards({ { ToInt(eCancelRewardType::GameEnd), 0.0f } }), 19);
    Registry().SetGamePause();
    // A striking draw has no effect at grade 12, yet the pause must still be lifted although no
    // ending follows.
    Draws({ kStrike });
    Main().OnClickShowEventStoryCancel(905, "");
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_FALSE(Registry().isGameEnd());
    EXPECT_EQ(Player().grade(), 12);
}

TEST_F(EventStoryTest, CancelRewardsApplyInOrder)
{
    EnterOffice();
    AddStory(906, eRankType::Equal, "1", Rewards({}),
        Rewards({ { ToInt(eCancelRewardType::PlusMoney), 40.0f },
            { ToInt(eCancelRewardType::PromotionPercentZero), 0.0f } }));
    const int money = Player().money();
    Main().ShowEventStory(906, "Character_Grade01_{0}");
    Harness().Step();
    EXPECT_TRUE(TapPopup("EventStoryPopup", "btnCancel"));
    // Both rewards have been applied by the time the answer popup shows, before it is closed.
    EXPECT_EQ(Player().money(), money + 40);
    EXPECT_EQ(Player().promotionPercent(), 0.0f);
    EXPECT_EQ(Player().negativeAnswerCount(), 0); // the player's own story
    EXPECT_TRUE(TapPopup("CommonPopup", "btnOne/btnOk"));
    Harness().Step();
    EXPECT_FALSE(IsOpen("EventStoryPopup"));
    EXPECT_FALSE(Registry().isGamePause());
}

} // namespace

namespace
{

using ShareStoryTest = GameMainTest;

TEST_F(ShareStoryTest, TheSocialGoodIconLeadsToTheScreenshotWhoseCloseResumes)
{
    EnterOffice(true);
    AddStory(
        908, eRankType::Equal, "1", Rewards({ { static_cast<int>(eOkRewardType::GoodIconSNS), 0.0f } }), Rewards({}));
    Main().ShowEventStory(908, "Character_Grade01_{0}");
    Harness().Step();
    ASSERT_TRUE(TapPopup("EventStoryPopup", "btnOk"));
    // Taken while the story and its answer are still on screen, to be compared with the picture
    // the game takes after they close.
    const engine::Picture withStory = engine::World::Instance().CaptureScreen();
    ASSERT_TRUE(TapPopup("CommonPopup", "btnOne/btnOk"));
    Harness().RunFor(0.2f);
    ASSERT_TRUE(IsOpen("ScreenShotPopup"));
    // The picture is the office under the story, not the story with its answer.
    const auto* popup = Harness().Get<ScreenShotPopup>("UI Root/Popup/ScreenShotPopup(Clone)");
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->m_texture2D, nullptr);
    // An empty picture would differ from the game's one whatever that showed, and the comparison
    // would prove nothing.
    ASSERT_FALSE(withStory.Empty());
    EXPECT_FALSE(popup->m_texture2D->argb == withStory.argb);
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_TRUE(Registry().goodIconSNS());
    // The screenshot popup now holds the pause, so closing it is what lets the office go on.
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(IsOpen("ScreenShotPopup"));
    EXPECT_FALSE(Registry().isGamePause());
}

} // namespace
