#include "GameMainTestSupport.h"
#include "core/GuardedKeyStore.h"
#include "ui/CommonPopup.h"
#include "ui/TutorialPopup.h"

// The back key: popups first, then the quit question, never during fever time.
namespace
{

constexpr int kPass = 1;
constexpr int kStrike = 1000;

using BackKeyTest = GameMainTest;

TEST_F(BackKeyTest, TheBackKeySavesAndLeavesTheGameRunning)
{
    EnterOffice();
    Player().AddMoney(1234);
    Draws({ kPass });
    Harness().PressBack();
    Harness().Step();
    EXPECT_EQ(GuardedKeyStore::GetInt("money"), Player().money());
    ASSERT_TRUE(IsOpen("GameExitPopup"));
    EXPECT_TRUE(Main().isClickBackButton());
    // The quit question is not closed by the back key; its cancel goes back to work.
    Harness().PressBack();
    Harness().Step();
    EXPECT_TRUE(IsOpen("GameExitPopup"));
    EXPECT_TRUE(TapPopup("GameExitPopup", "btnCancel"));
    Harness().Step();
    EXPECT_FALSE(Main().isClickBackButton());
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(BackKeyTest, TheRiskIsToldBeforeTheFirstPressWhichTakesTheChance)
{
    Registry().SetTutorialCheck(TutorialPopup::kRiskyButtonsTutorial, false);
    EnterOffice();
    // Told as the office first opens, before anything can be pressed.
    ASSERT_TRUE(IsOpen("TutorialPopup"));
    EXPECT_TRUE(Registry().isGamePause());
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(IsOpen("TutorialPopup"));
    EXPECT_TRUE(Registry().GetTutorialCheck(TutorialPopup::kRiskyButtonsTutorial));
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_FALSE(Main().isClickBackButton());
    // The first press of the back key leaves early by chance.
    Draws({ kStrike });
    Harness().PressBack();
    Harness().Step();
    EXPECT_TRUE(Registry().isGameEnd());
}

TEST_F(BackKeyTest, TheRiskIsToldOnlyOnce)
{
    EnterOffice();
    EXPECT_FALSE(IsOpen("TutorialPopup"));
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(BackKeyTest, TheBackKeyDoesNothingDuringFeverTime)
{
    EnterOffice();
    Registry().StartFeverTime();
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(Main().isClickBackButton());
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(BackKeyTest, APresidentLeavingEarlyIsNotLeftPaused)
{
    EnterOffice();
    SetGrade(12);
    Draws({ kStrike });
    Harness().PressBack();
    Harness().Step();
    // The President cannot leave early: the back key asks the quit question as usual.
    EXPECT_FALSE(Registry().isGameEnd());
    EXPECT_TRUE(IsOpen("GameExitPopup"));
}

} // namespace

namespace
{

using BackKeyPopupTest = GameMainTest;

TEST_F(BackKeyPopupTest, TheBackKeyClosesTheAnswerPopupButNotTheStory)
{
    EnterOffice();
    AddStory(907, eRankType::Equal, "1", Rewards({ { static_cast<int>(eOkRewardType::PlusHP), 1.0f } }), Rewards({}));
    Main().ShowEventStory(907, "Character_Grade01_{0}");
    Harness().Step();
    // The story itself cannot be dismissed with the back key.
    Harness().PressBack();
    Harness().Step();
    EXPECT_TRUE(IsOpen("EventStoryPopup"));
    EXPECT_TRUE(TapPopup("EventStoryPopup", "btnOk"));
    ASSERT_TRUE(IsOpen("CommonPopup"));
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(IsOpen("CommonPopup"));
    EXPECT_FALSE(IsOpen("EventStoryPopup"));
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_FALSE(Main().isClickBackButton());
}

} // namespace

namespace
{

using BackKeyTutorialTest = GameMainTest;

TEST_F(BackKeyTutorialTest, ATutorialOverAnotherPopupIsClosedFirst)
{
    EnterOffice();
    CommonPopup* below = PopupManager::Instance().Show<CommonPopup>(true);
    ASSERT_NE(below, nullptr);
    below->Init("title", "desc");
    TutorialPopup* tutorial = PopupManager::Instance().Show<TutorialPopup>(false);
    ASSERT_NE(tutorial, nullptr);
    tutorial->Init(1);
    Harness().Step();
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(IsOpen("TutorialPopup"));
    EXPECT_TRUE(IsOpen("CommonPopup"));
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(IsOpen("CommonPopup"));
}

} // namespace
