// The bottom bar inside the running office: its screens reach the office's reviews and endings.
#include "engine/Format.h"
#include "scenes/GameMainTestSupport.h"
#include "ui/AdventurePopup.h"
#include "ui/UIBottom.h"

namespace
{
class OfficeBottomBarTest : public GameMainTest
{
protected:
    // Finds the bar once the office is up. TapBar and DoPartTimeJob dereference it, so a test
    // calls this first. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    engine::Harness& Enter()
    {
        engine::Harness& harness = EnterOffice();
        bar = engine::World::Instance().FindComponent<UIBottom>();
        EXPECT_NE(bar, nullptr);
        return harness;
    }
    bool TapBar(const engine::ObjectRef<engine::UIButton>& button)
    {
        return Harness().Tap(button->GetGameObject().Path());
    }
    // Enough experience for the next review.
    static void MakePromotionDue() { Player().AddExp(GameManager::Instance().GetMyGradeData()->experience()); }
    // Takes the part-time job, paid in money, and closes its pay notice.
    void DoPartTimeJob()
    {
        ASSERT_TRUE(TapBar(bar->btnPartTimeJob));
        Draws({ 2, 150 });
        ASSERT_TRUE(TapPopup("PartTimeJobPopup", "btnOk"));
        Harness().Step();
        ASSERT_TRUE(IsOpen("CommonPopup"));
        Harness().PressBack();
        Harness().Step();
    }
    UIBottom* bar = nullptr;
};

TEST_F(OfficeBottomBarTest, APromotionDueAfterAPartTimeJobIsReviewedWithTheOfficePaused)
{
    Enter();
    // At 100 for entry 15 the job leaves the career running and the due review opens; the next
    // test sets 0 and gets the ending instead.
    Registry().ChangeRetirementPercent(15, 100.0f);
    // The experience is raised before the job, so the review is already due when the pay notice
    // closes.
    MakePromotionDue();
    DoPartTimeJob();
    EXPECT_FALSE(IsOpen("PartTimeJobPopup"));
    ASSERT_TRUE(IsOpen("PromotionPopup"));
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_FALSE(Registry().isGameEnd());
}

TEST_F(OfficeBottomBarTest, TheTwoJobEndingComesAloneEvenWithAPromotionDue)
{
    Enter();
    Registry().ChangeRetirementPercent(15, 0.0f);
    MakePromotionDue();
    DoPartTimeJob();
    EXPECT_TRUE(Registry().isGameEnd());
    EXPECT_TRUE(IsOpen("GameEndPopup"));
    EXPECT_FALSE(IsOpen("PromotionPopup"));
    // A review asked for after the end is ignored.
    Main().RefreshAfterBottomBar();
    Harness().Step();
    EXPECT_FALSE(IsOpen("PromotionPopup"));
    PlayEndingToRestart();
}

TEST_F(OfficeBottomBarTest, AnAdventureLostEndsTheCareerWithItsOwnEndingInTheOffice)
{
    SetGrade(3);
    Enter();
    ASSERT_TRUE(TapBar(bar->btnAdventure));
    ASSERT_TRUE(IsOpen("AdventureConfirmPopup"));
    Draws({ 1, 1000 });
    ASSERT_TRUE(TapPopup("AdventureConfirmPopup", "btnOk"));
    // Four taps on the backdrop, with a frame after each, carry the adventure to the ending; the
    // streamed index tells which tap failed.
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_TRUE(TapPopup("AdventurePopup", "blackBack")) << i;
        Harness().Step();
    }
    EXPECT_TRUE(Registry().isGameEnd());
    EXPECT_TRUE(IsOpen("GameEndPopup"));
    EXPECT_FALSE(IsOpen("AdventureConfirmPopup"));
    PlayEndingToRestart();
    // The ending must also be recorded: entry 41 now exists among the player's retirements.
    EXPECT_TRUE(Registry().IsExistMyRetirement(41));
}
} // namespace
