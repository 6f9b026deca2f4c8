// Pictures of the office in its main moments, to look at (written when
// ORLUMET_SCREENSHOT_DIR is set); each case also checks that its moment is on screen.
#include "GameMainTestSupport.h"
#include "office/Character.h"
#include "office/EmployerCharacter.h"

namespace
{

class GameMainScreenshotTest : public GameMainTest
{
protected:
    // Steps two frames before saving, so that changes made just before the call are drawn. The
    // name gets the prefix Office.
    void Shoot(const std::string& name)
    {
        Harness().Step(2);
        SaveTestScreenshot(Harness(), "Office" + name);
    }
};

TEST_F(GameMainScreenshotTest, AtWorkWithAHelpRequest)
{
    // The work list must be set before the office is entered. It gives desk 1 three items: HP 3
    // twice from grade 1 and HP 2 from grade 2.
    Registry().SetWorkListStr("1,3=1,3=1,2=2");
    EnterOffice(true);
    Shoot("AtWork");
    Character& asker = *Main().CharacterAt(4);
    // Init only chooses the state and Do starts it, so the request appears without waiting for the
    // character to ask by itself.
    asker.Init(Character::eState::Helping);
    asker.Do();
    Harness().RunFor(0.5f);
    EXPECT_TRUE(asker.isHelping());
    Shoot("HelpRequest");
}

TEST_F(GameMainScreenshotTest, APromotion)
{
    Registry().SetWorkListStr("3,3=3,3=3");
    SetGrade(3);
    EnterOffice(true);
    Registry().SetGamePause();
    // The popup is opened directly while the game is paused; its own animation still runs, and the
    // wait goes half a second past the moment its result shows.
    Main().ShowSuccessPopup();
    Harness().RunFor(PromotionSuccessPopup::RESULT_TIME + 0.5f);
    EXPECT_TRUE(IsOpen("PromotionSuccessPopup"));
    Shoot("Promotion");
}

TEST_F(GameMainScreenshotTest, FeverTimeWithTheBoss)
{
    SetGrade(5);
    EnterOffice(true);
    Registry().SetGamePause();
    Main().StartFeverTime();
    Harness().Step();
    Shoot("FeverPopup");
    // By now the popup has given way to fever itself, with the boss in the office, although the
    // game was paused before.
    Harness().RunFor(8.0f);
    EXPECT_TRUE(Registry().isFeverTime());
    EXPECT_TRUE(Main().employerChar->GetGameObject().ActiveSelf());
    Shoot("FeverTime");
}

TEST_F(GameMainScreenshotTest, AnEventStory)
{
    SetGrade(4);
    EnterOffice(true);
    Main().ShowEventStory(5, "Character_Grade06_{0}");
    Harness().RunFor(0.5f);
    EXPECT_TRUE(IsOpen("EventStoryPopup"));
    Shoot("EventStory");
}

TEST_F(GameMainScreenshotTest, AnEndingAndItsResult)
{
    SetGrade(6);
    EnterOffice(true);
    // Nothing after this makes sense if the ending is refused, hence the assert.
    ASSERT_TRUE(Main().ShowGameEnd(eGameEndType::NoWork, 3));
    Harness().RunFor(3.0f);
    EXPECT_TRUE(IsOpen("GameEndPopup"));
    Shoot("Ending");
    Harness().RunFor(kEndingTime);
    EXPECT_TRUE(IsOpen("ResultPopup"));
    Shoot("Result");
}

TEST_F(GameMainScreenshotTest, AnHonourableRetirementAndItsResult)
{
    SetGrade(12);
    EnterOffice(true);
    ASSERT_TRUE(Main().ShowGameEnd(eGameEndType::VolunteeredRetirement, 17));
    Harness().RunFor(7.0f);
    Shoot("EndingHonour");
    // The result popup opens only after the ending has played out, so the second picture needs
    // this longer wait.
    Harness().RunFor(kEndingTime);
    EXPECT_TRUE(IsOpen("ResultPopup"));
    Shoot("ResultHonour");
}

} // namespace
