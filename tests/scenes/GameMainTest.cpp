/*
 * Checks how the office starts, how it ends a career and how it pays back HP for time away. The
 * cases write flags, grade or save time straight into the registry and player. For the start and
 * the HP this happens before EnterOffice, since loading is what clears or applies them; for the
 * endings it happens after, since loading would clear them.
 */
#include "GameMainTestSupport.h"
#include "engine/Log.h"

namespace
{

constexpr int kOffice = static_cast<int>(eSceneType::GameMain);

using GameMainStartTest = GameMainTest;

TEST_F(GameMainStartTest, TheOfficeLoadsUnderItsBuildIndex)
{
    EnterOffice();
    EXPECT_EQ(Harness().GetWorld().CurrentScene(), kOffice);
    ASSERT_NE(Harness().GetWorld().FindComponent<GameMain>(), nullptr);
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(GameMainStartTest, AnUnregisteredSceneWarnsOnceAndLeavesTheOfficeAlone)
{
    EnterOffice();
    // Capturing starts after the office has loaded, so the one line counted comes from the refused
    // load.
    engine::LogCapture log;
    // No scene has this index (the opening, 1, is part of the game now).
    EXPECT_FALSE(Harness().GetWorld().LoadScene(7));
    Harness().Step();
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(Harness().GetWorld().CurrentScene(), kOffice);
}

TEST_F(GameMainStartTest, StaleFlagsOfAnEarlierOfficeAreCleared)
{
    Registry().SetGamePause();
    Registry().StartFeverTime();
    Registry().SetEventStory(true);
    Registry().SetEventStoryQuestionerGrade(4);
    EnterOffice();
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_FALSE(Registry().isFeverTime());
    EXPECT_FALSE(Registry().isEventStory());
    EXPECT_EQ(Registry().eventStoryQuestionerGrade(), 0);
}

using GameMainEndTest = GameMainTest;

TEST_F(GameMainEndTest, APresidentIsNotFiredAndTheOfficeGoesOn)
{
    EnterOffice();
    // AddGrade takes a difference, not a target grade.
    Player().AddGrade(static_cast<int>(eGrade::President) - Player().grade());
    ASSERT_EQ(Player().grade(), static_cast<int>(eGrade::President));
    const int money = Player().money();
    EXPECT_FALSE(Main().ShowGameEnd(eGameEndType::NoWork, 3));
    EXPECT_FALSE(Registry().isGameEnd());
    EXPECT_EQ(Player().money(), money);
}

TEST_F(GameMainEndTest, AnEndingDuringFeverTimeEndsFeverTime)
{
    EnterOffice();
    Registry().StartFeverTime();
    ASSERT_TRUE(Main().ShowGameEnd(eGameEndType::NotWork, 2));
    EXPECT_FALSE(Registry().isFeverTime());
}

TEST_F(GameMainEndTest, ASecondEndingIsRefused)
{
    EnterOffice();
    // Stands in for a first ending without playing its popups.
    Registry().SetGameEnd(true);
    EXPECT_FALSE(Main().ShowGameEnd(eGameEndType::NoWork, 3));
}

} // namespace

namespace
{

using GameMainChargeTest = GameMainTest;

TEST_F(GameMainChargeTest, HpRegainedWhileAwayIsAddedOnce)
{
    // Thirty seconds away give thirty HP.
    Registry().SetSaveTime(*engine::DateTime::FromCivil(2026, 3, 7, 9, 4, 30));
    // Leaves 10 HP. SetUp fixes the clock at 9:05:00, thirty seconds after the save, so 10 + 30
    // gives 40.
    Player().MinusHP(Player().hp() - 10);
    EnterOffice();
    EXPECT_EQ(Player().hp(), 40);
}

} // namespace
