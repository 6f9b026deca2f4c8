/*
 * Plays the opening from the typed story through the interview to its verdict, and checks what is
 * saved and which scene follows. StartOpening runs the title, then sets the career number and the
 * pass percent; with 0 or 100 the verdict is certain. TypeTheStory and PassTheScreening carry a
 * case to the verdict, and CloseTheFailurePopups takes it through a failure to the restart. The
 * order matters, since the background answers a tap only when the story is typed. Cases about
 * saving call NewProcess and enter the title again, so that they read what was stored.
 */
#include "scenes/Opening.h"

#include "engine/Format.h"
#include "engine/ui/TypewriterEffect.h"
#include "support/SceneTestSupport.h"
#include "support/Screenshots.h"
#include "ui/CommonPopup.h"
#include "ui/GameEndPopup.h"
#include "ui/PromotionPopup.h"
#include "ui/PromotionSuccessPopup.h"
#include "ui/ResultPopup.h"
#include "ui/TutorialPopup.h"

#include <cstdlib>

namespace
{

constexpr const char* kStory = "UI Root/storyBand/storyLabel";
constexpr const char* kBackground = "UI Root/background";
constexpr int kInterview = 1;

// The helpers build on each other: PassTheScreening calls TypeTheStory, which needs StartOpening
// to have run.
class OpeningTest : public SceneTest
{
protected:
    explicit OpeningTest(bool pictures = false)
        : SceneTest(pictures)
    {
    }
    // The title has run once; the career is at this number, the interview passes at percent.
    void StartOpening(int career, float passPercent)
    {
        Enter(0);
        Frame(5);
        // AddLevel takes a difference. The player's level is the career number, and also the
        // number of the company in the story.
        Player().AddLevel(career - Player().level());
        Registry().ChangeRetirementPercent(kInterview, passPercent);
        Registry().SetPrevSceneNum(0);
        Registry().SetNextSceneNum(1);
        Enter(1);
    }
    Opening& Scene() { return *World().FindComponent<Opening>(); }
    // Until the whole story is typed.
    void TypeTheStory()
    {
        // The story label comes up about two seconds after the scene starts, so typing can't be
        // finished before this.
        RunFor(2.1f);
        // Runs frame by frame and stops at the first one where the story is done. The limit of
        // 3000 frames turns a story that doesn't finish into a failure on the next line.
        for (int i = 0; i < 3000 && !Scene().checkStoryFinished(); ++i)
            Frame();
        ASSERT_TRUE(Scene().checkStoryFinished());
    }
    // From the tap on the background to the verdict's own popup.
    void PassTheScreening()
    {
        // This leads to a failed verdict as well as a passed one; the percent given to
        // StartOpening decides which. The last wait outlasts the screening popup's suspense.
        TypeTheStory();
        ASSERT_TRUE(Tap(kBackground));
        EXPECT_TRUE(Popups().IsContainPopup<PromotionPopup>());
        RunFor(3.1f);
    }
    // Through the game-end, tutorial and result popups of a failed interview.
    void CloseTheFailurePopups()
    {
        // The popups come one after another: the ending, the tutorial, then the result. The times
        // are limits for giving up, not fixed waits, and the result follows once the tutorial has
        // been closed by hand.
        ASSERT_TRUE(RunUntilShown("UI Root/GameEndPopup(Clone)", 1.0f));
        ASSERT_TRUE(RunUntilShown("UI Root/TutorialPopup(Clone)", 20.0f));
        ASSERT_TRUE(Tap("UI Root/TutorialPopup(Clone)/btnClose"));
        ASSERT_TRUE(RunUntilShown("UI Root/ResultPopup(Clone)/body/btnReStart", 5.0f));
        RunFor(3.0f);
        ASSERT_TRUE(Tap("UI Root/ResultPopup(Clone)/body/btnReStart"));
    }
};

TEST_F(OpeningTest, TheStoryTypesItselfOutAfterTheFrontHasSettled)
{
    StartOpening(1, 50.0f);
    // Before the front has settled both the story and the skip button are hidden, though the
    // button's label already has its text.
    EXPECT_FALSE(Shown(kStory));
    EXPECT_FALSE(Shown("UI Root/btnSkip"));
    EXPECT_EQ(harness.LabelText("UI Root/btnSkip/skipLabel"), Text("Skip"));
    RunFor(2.1f);
    ASSERT_TRUE(Shown(kStory));
    // The first line is the company's text with the career number 1 put in, followed by three
    // dots. The second is looked up by the story's index in two digits: index 3 gives
    // OpeningStory03.
    const std::string expected = engine::Format("{0}...\n{1}", engine::Format(Text("Company"), 1),
        Text(engine::Format("OpeningStory{0:00}", Scene().storyData()->index())));
    EXPECT_EQ(harness.LabelText(kStory), expected);
    EXPECT_LT(harness.Get<engine::UILabel>(kStory)->VisibleCharacters(), 20); // still typing
    // The applicant is the player's rank, animated at five times its size.
    EXPECT_EQ(harness.SpriteName("UI Root/applicant/character"), "Character_Grade01_01_1");
    EXPECT_FALSE(Shown("UI Root/clickLabel"));
    // Together with the 2.1 seconds above this makes 12.1, just past the hint's time of 2 + 10.
    RunFor(10.0f);
    EXPECT_TRUE(Shown("UI Root/clickLabel"));
    EXPECT_EQ(harness.LabelText("UI Root/clickLabel"), "▼ " + Text("Click"));
}

TEST_F(OpeningTest, TheCareerDecidesThePropsTheSkipButtonAndTheHint)
{
    struct Case
    {
        int career;
        bool back0;
        bool back1;
        bool skip;
        // Seconds from the settled front until the hint to tap appears.
        float hint;
    };
    for (const Case c : { Case { 1, true, false, false, 10.0f }, Case { 2, false, false, false, 10.0f },
             Case { 3, false, true, true, 15.0f }, Case { 7, false, true, true, 15.0f } })
    {
        SCOPED_TRACE(c.career);
        StartOpening(c.career, 50.0f);
        EXPECT_EQ(Shown("UI Root/applicant/charBack0"), c.back0);
        EXPECT_EQ(Shown("UI Root/applicant/charBack1"), c.back1);
        EXPECT_EQ(Shown("UI Root/btnSkip"), c.skip);
        // Stops 0.2 seconds short of the hint and then steps 0.2 past it: for a hint of 10 it
        // looks at 11.8 and at 12.2 seconds. The skip button has to be gone once the hint is up.
        RunFor(2.0f + c.hint - 0.2f);
        EXPECT_FALSE(Shown("UI Root/clickLabel"));
        RunFor(0.4f);
        EXPECT_TRUE(Shown("UI Root/clickLabel"));
        EXPECT_FALSE(Shown("UI Root/btnSkip"));
        NewProcess();
    }
}

TEST_F(OpeningTest, TheBackgroundStartsTheInterviewOnlyOnceTheStoryIsTyped)
{
    StartOpening(1, 50.0f);
    // The label is up by now but still typing, so this tap must be ignored.
    RunFor(2.5f);
    ASSERT_TRUE(Tap(kBackground));
    EXPECT_FALSE(Scene().isClickSkip());
    TypeTheStory();
    ASSERT_TRUE(Tap(kBackground));
    EXPECT_TRUE(Scene().isClickSkip());
    EXPECT_TRUE(Popups().IsContainPopup<PromotionPopup>());
    // While typing, this is the number of letters shown so far; after the tap it reads -1.
    EXPECT_EQ(harness.Get<engine::UILabel>(kStory)->VisibleCharacters(), -1);
    // A second tap and the skip message do nothing more.
    const int level = Player().level();
    // Calls the handlers directly, so the popup now lying over the background can't keep the taps
    // from them.
    Scene().OnClickBackgrond();
    Scene().OnClickSkip();
    EXPECT_EQ(Player().level(), level);
}

TEST_F(OpeningTest, AFailedInterviewIsSavedAtOnceAndPlaysTheOpeningAgainForTheNextCompany)
{
    StartOpening(1, 0.0f);
    TypeTheStory();
    ASSERT_TRUE(Tap(kBackground));
    // The failure is counted in the tap itself, before any popup has run: the level moves from
    // company 1 to company 2.
    EXPECT_EQ(Player().level(), 2);
    EXPECT_EQ(Player().interviewFailCount(), 1);
    EXPECT_EQ(Player().retirementCount(), 1);
    EXPECT_FALSE(Registry().isSkipOpening());
    RunFor(3.1f);
    EXPECT_TRUE(Registry().IsExistMyRetirement(Registry().GetRetirementIndex(eGameEndType::InterviewFail, 1)));
    CloseTheFailurePopups();
    EXPECT_TRUE(Registry().GetTutorialCheck(8));
    Frame();
    // Scene 2 is the loading scene. Previous and next are both 1, so it leads back into the
    // opening.
    EXPECT_EQ(World().CurrentScene(), 2);
    EXPECT_EQ(Registry().prevSceneNum(), 1);
    EXPECT_EQ(Registry().nextSceneNum(), 1);
    ASSERT_TRUE(RunUntilScene(1, 6.0f));
    RunFor(2.1f);
    EXPECT_EQ(Scene().level(), 2);
    // A result of 0 from rfind with position 0 means that the story begins with the text for
    // company 2.
    EXPECT_EQ(harness.LabelText(kStory).rfind(engine::Format(Text("Company"), 2), 0), 0u);
}

TEST_F(OpeningTest, TheFailureIsOnTheDeviceBeforeThePopups)
{
    StartOpening(1, 0.0f);
    TypeTheStory();
    ASSERT_TRUE(Tap(kBackground));
    // No frame runs between the tap and the new process, so the values below can only come from a
    // save made during the tap.
    NewProcess();
    Enter(0);
    EXPECT_EQ(Player().level(), 2);
    EXPECT_EQ(Player().interviewFailCount(), 1);
}

TEST_F(OpeningTest, APassedInterviewIsSavedAndLeadsThroughTheLoadingSceneToTheOffice)
{
    StartOpening(1, 100.0f);
    PassTheScreening();
    EXPECT_TRUE(Registry().isSkipOpening());
    ASSERT_TRUE(RunUntilShown("UI Root/PromotionSuccessPopup(Clone)/popupGroup/btnOk", 5.0f));
    const std::string desc = harness.LabelText("UI Root/PromotionSuccessPopup(Clone)/popupGroup/descLabel");
    const int pay = Registry().GetMyGradeData()->severancePay();
    // A first interview passed pays double: a severance pay of 500 would have to appear as 1000 in
    // the description.
    EXPECT_NE(desc.find(engine::ToText(pay * 2)), std::string::npos);
    EXPECT_NE(desc.find(Text("SeverancePayDouble")), std::string::npos);
    {
        NewProcess();
        Enter(0);
        EXPECT_TRUE(Registry().isSkipOpening());
        // Passing keeps the career number, where a failure raises it to 2.
        EXPECT_EQ(Player().level(), 1);
    }
}

TEST_F(OpeningTest, ClosingTheGoodNewsGoesToTheOffice)
{
    StartOpening(1, 100.0f);
    PassTheScreening();
    ASSERT_TRUE(RunUntilShown("UI Root/PromotionSuccessPopup(Clone)/popupGroup/btnOk", 5.0f));
    ASSERT_TRUE(Tap("UI Root/PromotionSuccessPopup(Clone)/popupGroup/btnOk"));
    // One frame lets the requested scene change happen. The loading scene is then current, with
    // the office, 3, as its next scene.
    Frame();
    EXPECT_EQ(World().CurrentScene(), 2);
    EXPECT_EQ(Registry().prevSceneNum(), 1);
    EXPECT_EQ(Registry().nextSceneNum(), 3);
    EXPECT_TRUE(Registry().isNewGame());
}

TEST_F(OpeningTest, TheBackKeyClosesTheGoodNewsAfterTheScreeningClosedItself)
{
    StartOpening(1, 100.0f);
    PassTheScreening();
    ASSERT_TRUE(RunUntilShown("UI Root/PromotionSuccessPopup(Clone)/popupGroup/btnOk", 5.0f));
    // Gives the screening popup time to close by itself. The back key must then reach the good
    // news, with nothing left of the popup that came before it.
    RunFor(1.0f);
    ASSERT_FALSE(Popups().IsContainPopup<PromotionPopup>());
    PressBack();
    Frame();
    EXPECT_EQ(World().CurrentScene(), 2);
    EXPECT_EQ(Registry().nextSceneNum(), 3);
}

TEST_F(OpeningTest, TheBackKeyClosesPopupsFirstAndAsksOnceWhetherToQuit)
{
    StartOpening(1, 50.0f);
    PressBack();
    EXPECT_TRUE(Scene().isClickBackButton());
    EXPECT_TRUE(Registry().isGamePause());
    ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
    // The second press closes the question instead of opening another one, and takes back both the
    // pause and the flag set by the first.
    PressBack();
    Frame();
    EXPECT_FALSE(Popups().IsContainPopup<CommonPopup>());
    EXPECT_FALSE(Scene().isClickBackButton());
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(OpeningTest, TheTestPanelShowsTheStoriesInTurnAndRollsWithItsPercent)
{
    StartOpening(1, 50.0f);
    // The panel starts at story 1 and goes on to 2, whichever story the scene had chosen for
    // itself.
    for (int n = 1; n <= 2; ++n)
    {
        MessageManager::Instance().SendMessage(eMessageReceiver::Opening, eMessageType::Test_AddOpeningText, "");
        EXPECT_NE(harness.LabelText(kStory).find(Text(engine::Format("OpeningStory{0:00}", n))), std::string::npos);
    }
    // The text of the message is the pass percent. Its 0 overrules the 50 set at the start, so the
    // interview fails for certain, and the story needn't be typed first.
    MessageManager::Instance().SendMessage(eMessageReceiver::Opening, eMessageType::Test_OnClickSkip, "0");
    EXPECT_TRUE(Scene().isClickSkip());
    EXPECT_EQ(Player().level(), 2);
}

// Pictures of both verdicts in both languages, to read their words and lettering. Drawn only
// when ORLUMET_SCREENSHOT_DIR is set: a whole interview takes long to draw.
class InterviewPictureTest : public OpeningTest, public ::testing::WithParamInterface<LocalizeManager::Language>
{
protected:
    // Asks the base for a harness that can draw pictures.
    InterviewPictureTest()
        : OpeningTest(true)
    {
    }
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running. It stands before the base's
        // SetUp, so no time goes into preparing a scene that won't be drawn.
        if (!std::getenv("ORLUMET_SCREENSHOT_DIR"))
            GTEST_SKIP() << "pictures only when ORLUMET_SCREENSHOT_DIR is set";
        OpeningTest::SetUp();
        LocalizeManager::Instance().SetLanguage(GetParam());
    }
    // The language ends the file name, as in InterviewPassed_ko, so the two runs don't overwrite
    // each other's pictures.
    void Shoot(const std::string& name)
    {
        harness.Step(2);
        const bool korean = GetParam() == LocalizeManager::Language::Korean;
        SaveTestScreenshot(harness, name + (korean ? "_ko" : "_en"));
    }
};

TEST_P(InterviewPictureTest, AFailedAndAPassedInterview)
{
    StartOpening(1, 0.0f);
    PassTheScreening();
    ASSERT_TRUE(RunUntilShown("UI Root/GameEndPopup(Clone)", 1.0f));
    RunFor(7.0f);
    Shoot("InterviewFailedLettering");
    ASSERT_TRUE(RunUntilShown("UI Root/TutorialPopup(Clone)", 20.0f));
    Shoot("InterviewFailedTutorial");
    ASSERT_TRUE(Tap("UI Root/TutorialPopup(Clone)/btnClose"));
    ASSERT_TRUE(RunUntilShown("UI Root/ResultPopup(Clone)/body/btnReStart", 5.0f));
    RunFor(3.0f);
    Shoot("InterviewFailedResult");

    NewProcess();
    // The language is set again because the services have started anew; the second interview must
    // be in the same language as the first.
    LocalizeManager::Instance().SetLanguage(GetParam());
    StartOpening(1, 100.0f);
    PassTheScreening();
    ASSERT_TRUE(RunUntilShown("UI Root/PromotionSuccessPopup(Clone)/popupGroup/btnOk", 5.0f));
    RunFor(1.0f);
    Shoot("InterviewPassed");
}

// Runs the test once per language; a parameterized test needs this list of values to run.
INSTANTIATE_TEST_SUITE_P(BothLanguages, InterviewPictureTest,
    ::testing::Values(LocalizeManager::Language::Korean, LocalizeManager::Language::English));

} // namespace
