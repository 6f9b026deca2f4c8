// Flows that hand the office from one step to the next: what a promotion takes away, which
// popup waits for which, and what a refused ending leaves behind.
#include "GameMainTestSupport.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/Character.h"
#include "office/Desk.h"
#include "office/MyCharacter.h"
#include "ui/UIBottom.h"
#include "ui/UITop.h"

namespace
{

constexpr int kPass = 1; // a chance draw that passes, an ending draw that is escaped
constexpr int kStrike = 1000; // an ending draw that strikes
constexpr int kPromotionTutorial = 10;

using HandOverTest = GameMainTest;

TEST_F(HandOverTest, APromotionTakesTheTitleAwayWithItsPictureAndPay)
{
    SetGrade(5);
    EnterOffice();
    Main().StartSubGrade(eSubGrade::PartTimeJobKing);
    Harness().Step();
    Harness().PressBack();
    Harness().Step();
    ASSERT_EQ(Player().subGrade(), static_cast<int>(eSubGrade::PartTimeJobKing));

    Main().ShowSuccessPopup();
    EXPECT_EQ(Player().grade(), 6);
    EXPECT_EQ(Player().subGrade(), static_cast<int>(eSubGrade::None));
    const GradeData* grade = Registry().GetMyGradeData();
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(Player().GetMySeverancePay(), 2 * grade->severancePay());
    EXPECT_EQ(Main().myCharcter->charImgPath(), "Me_" + Registry().GetCharacterImgPath(6, 0));
    // The star of the player's desk moves with them, and only one desk shows it.
    for (const auto& desk : Main().deskList)
        ASSERT_TRUE(desk && desk->myDeskMark);
    for (std::size_t i = 0; i < Main().deskList.size(); ++i)
        EXPECT_EQ(Main().deskList[i]->myDeskMark->ActiveSelf(), i + 1 == 6) << "desk of grade " << i + 1;
    EXPECT_EQ(GuardedKeyStore::GetInt("subGrade"), 0);
    // The collection keeps the title it recorded.
    EXPECT_TRUE(Registry().GetMySubGrade(static_cast<int>(eSubGrade::PartTimeJobKing)));
    // And a title can be earned again in this career.
    Harness().RunFor(PromotionSuccessPopup::SCREEN_EFFECT02_TIME + PromotionSuccessPopup::RESULT_TIME + 0.5f);
    EXPECT_TRUE(TapPopup("PromotionSuccessPopup", "popupGroup/btnOk"));
    Harness().Step();
    const SubGradeData* angel = Registry().GetSubGradeData(static_cast<int>(eSubGrade::Angel));
    ASSERT_NE(angel, nullptr);
    bool earned = false;
    for (int i = 0; i < angel->checkNum() && !earned; ++i)
    {
        Draws({ kPass });
        earned = Main().CheckSubGradeAngelDevil(eSubGrade::Angel, eRankType::LowRank);
    }
    EXPECT_TRUE(earned);
}

TEST_F(HandOverTest, EveryBubbleIsClearOfEveryNamePlate)
{
    EnterOffice();
    struct Box
    {
        float left, bottom, right, top;
    };
    const auto box = [](const engine::UIWidget& widget, float width, float height)
    {
        const engine::Vec3 at = widget.GetTransform().WorldPosition();
        return Box { at.x - width / 2, at.y - height / 2, at.x + width / 2, at.y + height / 2 };
    };
    const auto overlap = [](const Box& a, const Box& b)
    { return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top; };
    for (const auto& character : Main().characterList)
        for (const engine::UISprite* bubble :
            { character->helpSprite.Get(), character->sleepSprite.Get(), character->eventSprite.Get() })
        {
            ASSERT_NE(bubble, nullptr);
            const Box b = box(*bubble, static_cast<float>(bubble->Width()), static_cast<float>(bubble->Height()));
            for (const auto& desk : Main().deskList)
            {
                // The plate is the desk's name strip, 24 x 6 art pixels (its label sits on it).
                const Box plate = box(*desk->gradeLabel, 120.0f, 30.0f);
                EXPECT_FALSE(overlap(b, plate)) << "a bubble of grade " << static_cast<int>(character->grade)
                                                << " covers the plate of grade " << static_cast<int>(desk->ownerGrade);
            }
        }
}

// A coworker who comes to the player's desk with a story stands to the player's right: at the
// right-hand desks the frame's edge would cut the bubble beside the head, so it comes in, and goes
// back beside the head at the coworker's own desk.
TEST_F(HandOverTest, AQuestionerBesideThePlayerKeepsItsBubblesInsideTheFrame)
{
    EnterOffice();
    for (int grade = 1; grade <= static_cast<int>(eGrade::President); ++grade)
    {
        SCOPED_TRACE(grade);
        Player().AddGrade(grade - Player().grade());
        Character& questioner = *Main().characterList[grade == 1 ? 1 : 0];
        questioner.MoveToMainCharacter();
        for (const engine::UISprite* bubble :
            { questioner.helpSprite.Get(), questioner.sleepSprite.Get(), questioner.eventSprite.Get() })
        {
            ASSERT_NE(bubble, nullptr);
            const float x = bubble->GetTransform().WorldPosition().x;
            const float half = static_cast<float>(bubble->Width()) / 2;
            ASSERT_GT(half, 0.0f);
            EXPECT_LE(x + half, 360.0f) << "cut by the right edge";
            EXPECT_GE(x - half, -360.0f) << "cut by the left edge";
            EXPECT_GT(x, questioner.GetTransform().WorldPosition().x) << "still beside the head, to its right";
        }
        questioner.MoveToMyPosition();
        EXPECT_EQ(questioner.eventSprite->GetTransform().LocalPosition().x, 75.0f);
    }
}

TEST_F(HandOverTest, WakingASleeperShowsTheHpItCostOnTheTopBar)
{
    SetGrade(5);
    EnterOffice();
    const int hp = Player().hp();
    Main().AddLowRankWork(2);
    ASSERT_LT(Player().hp(), hp);
    EXPECT_EQ(Top().hpStatusLabel->Text(), std::to_string(Player().hp()) + "/" + std::to_string(Player().maxHP()));
}

TEST_F(HandOverTest, ATitleThatCameWithAPromotionShowsBeforeThePromotionsTutorial)
{
    Registry().SetTutorialCheck(kPromotionTutorial, false);
    SetGrade(6);
    EnterOffice();
    Registry().SetGamePause();
    Main().ShowSuccessPopup();
    Main().StartSubGrade(eSubGrade::PartTimeJobKing); // a part-time job ended into both
    Harness().RunFor(PromotionSuccessPopup::SCREEN_EFFECT02_TIME + PromotionSuccessPopup::RESULT_TIME + 0.5f);
    ASSERT_TRUE(TapPopup("PromotionSuccessPopup", "popupGroup/btnOk"));
    Harness().Step();
    // The title first, alone and paused.
    ASSERT_TRUE(IsOpen("PromotionSuccessPopup"));
    EXPECT_FALSE(IsOpen("TutorialPopup"));
    EXPECT_TRUE(Registry().isGamePause());

    Harness().RunFor(PromotionSuccessPopup::SCREEN_EFFECT02_TIME + PromotionSuccessPopup::RESULT_TIME + 0.5f);
    ASSERT_TRUE(TapPopup("PromotionSuccessPopup", "popupGroup/btnOk"));
    Harness().Step();
    EXPECT_FALSE(IsOpen("PromotionSuccessPopup"));
    ASSERT_TRUE(IsOpen("TutorialPopup"));
    EXPECT_TRUE(Registry().isGamePause());
    Harness().PressBack();
    Harness().Step();
    EXPECT_EQ(PopupManager::Instance().GetCurrentPopupCount(), 0);
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_TRUE(Registry().GetTutorialCheck(kPromotionTutorial));
}

TEST_F(HandOverTest, APresidentsSleeperWhoRunsOutIsCountedOff)
{
    SetGrade(12);
    EnterOffice();
    Character* sleeper = Main().CharacterAt(4);
    ASSERT_NE(sleeper, nullptr);
    Main().StartSleep();
    sleeper->Init(Character::eState::SleepEmergency);
    sleeper->Do();
    const int notWorked = Main().notWorkCount();
    Draws({ kStrike, kStrike });
    sleeper->SetNextState();
    EXPECT_FALSE(Registry().isGameEnd());
    EXPECT_EQ(Main().totalHelpCount(), 0);
    EXPECT_TRUE(Main().checkNoWork());
    EXPECT_EQ(Main().notWorkCount(), notWorked + 1);
}

TEST_F(HandOverTest, APresidentsUnluckyCameraTapTakesThePictureAndSpillsNothing)
{
    SetGrade(12);
    EnterOffice();
    Draws({ kStrike });
    Top().OnClickCamera();
    Harness().RunFor(0.3f);
    EXPECT_FALSE(Registry().isGameEnd());
    EXPECT_FALSE(Registry().checkCompanySecretSpillEvent());
    ASSERT_TRUE(IsOpen("ScreenShotPopup"));
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(HandOverTest, APresidentsSecondJobEndsNothingAndThePayIsShown)
{
    SetGrade(12);
    EnterOffice();
    UIBottom* bar = &Bottom();
    ASSERT_NE(bar, nullptr);
    bar->OnClickPartTimeJob();
    Draws({ 2, 150, kStrike });
    ASSERT_TRUE(TapPopup("PartTimeJobPopup", "btnOk"));
    Harness().Step();
    ASSERT_TRUE(IsOpen("CommonPopup"));
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(Registry().isGameEnd());
    EXPECT_FALSE(Registry().checkTwoJobEvent());
    Harness().RunFor(1.0f); // the money counts up to the pay
    EXPECT_EQ(Top().moneyLabel->Text(), LocalizeManager::Instance().ShortMoney(Player().money()));
    EXPECT_EQ(PopupManager::Instance().GetCurrentPopupCount(), 0);
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(HandOverTest, AWonAdventureAsksForTheReviewOnlyAfterItsNoticeIsClosed)
{
    SetGrade(3);
    EnterOffice();
    UIBottom* bar = &Bottom();
    ASSERT_NE(bar, nullptr);
    Player().AddExp(Registry().GetMyGradeData()->experience());
    Registry().SetGamePause();
    bar->ShowAdventureSuccessPopup(1);
    Harness().Step();
    ASSERT_TRUE(IsOpen("CommonPopup"));
    EXPECT_FALSE(IsOpen("PromotionPopup"));
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(IsOpen("CommonPopup"));
    EXPECT_TRUE(IsOpen("PromotionPopup"));
    EXPECT_TRUE(Registry().isGamePause());
}

// The tutorial comes at the start of the first fever time, whichever payout brings it: the
// processing count is a multiple of fever time's check number, but not of 9.
class FirstFeverTimeTest : public GameMainTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(FirstFeverTimeTest, OpensWithItsTutorial)
{
    const bool ownDesk = GetParam();
    Registry().SetTutorialCheck(7, false);
    SetGrade(5);
    EnterOffice();
    const int checkNum = Registry().etcData()->feverTimeCheckNum();
    ASSERT_NE(checkNum % 9, 0);
    Player().AddProcessingWorkCount(static_cast<float>(checkNum - Player().processingWorkCount()));
    Draws({ kPass, kPass, kPass });
    if (ownDesk)
        Main().RemoveWork(5, 1, 0, 1, 1);
    else
        Main().RemoveLowRankWork(2, 1, 1, 1, 1);
    Harness().Step();
    ASSERT_TRUE(IsOpen("TutorialPopup"));
    EXPECT_FALSE(IsOpen("FeverTimePopup"));
    Harness().PressBack();
    Harness().Step();
    EXPECT_TRUE(Registry().GetTutorialCheck(7));
    EXPECT_TRUE(IsOpen("FeverTimePopup"));
    Harness().RunFor(6.0f);
    EXPECT_TRUE(Registry().isFeverTime());
}

INSTANTIATE_TEST_SUITE_P(Payouts, FirstFeverTimeTest, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "OwnDesk" : "LowerDesk"; });

// Whatever the player taps while the boss is in costs no HP: the own desk, the coworkers who
// ask for help and the lower grades at work.
TEST_F(HandOverTest, TapsAllOverTheOfficeCostNoHpDuringFeverTime)
{
    SetGrade(8);
    EnterOffice();
    Registry().SetGamePause();
    Main().StartFeverTime();
    Harness().RunFor(6.0f);
    ASSERT_TRUE(Registry().isFeverTime());
    const int hp = Player().hp();
    ASSERT_GT(hp, 0);
    std::vector<std::string> targets { Main().myDesk()->GetGameObject().Path() };
    for (int grade = 1; grade <= 12; ++grade)
        if (Character* coworker = Main().CharacterAt(grade); coworker && coworker->characterBC)
            targets.push_back(coworker->characterBC->GetGameObject().Path());
    for (int round = 0; round < 200 && Registry().isFeverTime(); ++round)
    {
        for (const std::string& target : targets)
            Harness().Tap(target);
        Harness().Step(3);
        ASSERT_EQ(Player().hp(), hp) << "round " << round;
    }
}

// The back key closes the topmost popup that allows it, also when the timed screening under
// it has closed itself since.
class ReviewResultBackKeyTest : public GameMainTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ReviewResultBackKeyTest, TheBackKeyClosesTheResultAfterTheScreeningClosedItself)
{
    const bool success = GetParam();
    SetGrade(3);
    EnterOffice();
    Player().SetPromotionPercent(50.0f);
    Registry().SetGamePause();
    Draws({ success ? kPass : kStrike });
    Main().ShowPromotion();
    Harness().RunFor(PromotionPopup::CLOSE_TIME + PromotionSuccessPopup::RESULT_TIME + 0.5f);
    ASSERT_FALSE(IsOpen("PromotionPopup"));
    const std::string result = success ? "PromotionSuccessPopup" : "PromotionFailPopup";
    ASSERT_TRUE(IsOpen(result));
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(IsOpen(result));
    EXPECT_FALSE(Registry().isGamePause());
}

INSTANTIATE_TEST_SUITE_P(Verdicts, ReviewResultBackKeyTest, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Won" : "Lost"; });

} // namespace
