// Pictures of the office in its main moments, to look at (written when
// ORLUMET_SCREENSHOT_DIR is set); each case also checks that its moment is on screen.
#include "GameMainTestSupport.h"
#include "office/Character.h"
#include "office/Desk.h"
#include "office/EmployerCharacter.h"
#include "ui/UIBottom.h"
#include "ui/UITop.h"

namespace
{

// Each case builds the moment it wants with direct calls into the office, then hands it to Shoot.
class GameMainScreenshotTest : public GameMainTest
{
protected:
    // Runs two frames first, so that what the case has just changed is on screen when the picture
    // is taken. The name gets the prefix Office, as in OfficeAtWork.
    void Shoot(const std::string& name)
    {
        Harness().Step(2);
        SaveTestScreenshot(Harness(), "Office" + name);
    }
};

TEST_F(GameMainScreenshotTest, AtWorkWithAHelpRequest)
{
    // The work list goes into the registry before the office is entered, because the office takes
    // its work from there as it starts.
    Registry().SetWorkListStr("1,3=1,3=1,2=2");
    EnterOffice(true);
    Shoot("AtWork");
    Character& asker = *Main().CharacterAt(4);
    // Puts this character into the helping state by hand and starts it with Do, so the picture
    // doesn't hang on a random choice. The state has to last the half second that follows.
    asker.Init(Character::eState::Helping);
    asker.Do();
    Harness().RunFor(0.5f);
    EXPECT_TRUE(asker.isHelping());
    Shoot("HelpRequest");
}

TEST_F(GameMainScreenshotTest, APromotion)
{
    Registry().SetWorkListStr("3,3=3,3=3");
    // SetGrade adds the difference to the present grade, so the player ends up at 3 whatever grade
    // the save began with.
    SetGrade(3);
    EnterOffice(true);
    Registry().SetGamePause();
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
    // The first picture is taken just after the start, with the popup up. Eight seconds later
    // fever time must still be running, with the boss's object active.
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
    // ShowGameEnd returns false when it refuses an ending, and then no popup would come, so the
    // case stops here.
    ASSERT_TRUE(Main().ShowGameEnd(eGameEndType::NoWork, 3));
    Harness().RunFor(3.0f);
    EXPECT_TRUE(IsOpen("GameEndPopup"));
    Shoot("Ending");
    Harness().RunFor(kEndingTime);
    EXPECT_TRUE(IsOpen("ResultPopup"));
    Shoot("Result");
}

// Taps on the player's desk in both languages: the work bar and "+N" over the pile, an
// item's pay, the empty desk's hint, a blinking low HP bar, and a help popup over the
// collection under one dim.
TEST_F(GameMainScreenshotTest, TapsAnswerInBothLanguages)
{
    using Language = LocalizeManager::Language;
    for (const auto& [language, name] : { std::pair { Language::English, "En" }, std::pair { Language::Korean, "Ko" } })
    {
        // SetUp has already loaded the texts, so a change of language needs them loaded again, and
        // before the office builds its labels.
        LocalizeManager::Instance().SetLanguage(language);
        LocalizeManager::Instance().Init();
        LocalizeManager::Instance().LoadLocalization();
        Registry().SetWorkListStr("1,20=1,20=1");
        EnterOffice(true);
        Desk& desk = *Main().myDesk();
        ASSERT_GT(desk.workCount(), 0);
        desk.OnClickMyDesk();
        Harness().RunFor(0.2f);
        desk.OnClickMyDesk();
        EXPECT_TRUE(desk.workBar->ActiveInHierarchy());
        EXPECT_LT(desk.workBarFill->FillAmount(), 1.0f);
        Shoot(std::string("Taps") + name);
        // The limit of 50 taps ends the loop even if the pile doesn't empty.
        for (int taps = 0; desk.workCount() > 0 && taps < 50; ++taps)
            desk.OnClickMyDesk();
        Shoot(std::string("Paid") + name);
        Harness().RunFor(1.5f);
        // Takes away everything but 10 HP: from 70 it would take 60.
        Player().MinusHP(Player().hp() - 10);
        Top().Refresh();
        EXPECT_TRUE(Top().hpLowFlash->Enabled()) << "the HP bar blinks";
        desk.OnClickMyDesk();
        Shoot(std::string("EmptyDesk") + name);

        // SetUp marked the tutorials as seen. Unmarking them lets the help popup open over the
        // collection.
        for (int index = 1; index <= kTutorialCount; ++index)
            Registry().SetTutorialCheck(index, false);
        Bottom().OnClickCollection();
        Harness().RunFor(0.5f);
        EXPECT_TRUE(IsOpen("CollectionPopup"));
        Shoot(std::string("HelpOverCollection") + name);
        // Ends this office and prepares a fresh save for the next language. After the last pass
        // SetUp leaves a state that the framework's own TearDown can take down.
        TearDown();
        SetUp();
    }
}

TEST_F(GameMainScreenshotTest, AnHonourableRetirementAndItsResult)
{
    SetGrade(12);
    EnterOffice(true);
    ASSERT_TRUE(Main().ShowGameEnd(eGameEndType::VolunteeredRetirement, 17));
    Harness().RunFor(7.0f);
    Shoot("EndingHonour");
    Harness().RunFor(kEndingTime);
    EXPECT_TRUE(IsOpen("ResultPopup"));
    Shoot("ResultHonour");
}

} // namespace
