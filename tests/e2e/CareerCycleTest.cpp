// The career cycle through the real scenes: title, opening and interview, loading, office,
// an ending and the next career.
#include "engine/Format.h"
#include "office/GameMain.h"
#include "scenes/Opening.h"
#include "support/SceneTestSupport.h"

namespace
{

constexpr int kTitle = 0;
constexpr int kOpening = 1;
constexpr int kLoading = 2;
constexpr int kOffice = 3;
constexpr const char* kStory = "UI Root/storyBand/storyLabel";

class CareerCycleTest : public SceneTest
{
protected:
    // From the title's start button to the opening (or the loading scene).
    void PlayFromTheTitle()
    {
        Enter(kTitle);
        Frame(5);
        RunFor(2.6f);
        ASSERT_TRUE(Tap("UI Root/btnStart"));
        Frame();
    }
    void TypeTheStory()
    {
        RunFor(2.1f);
        Opening* opening = World().FindComponent<Opening>();
        ASSERT_NE(opening, nullptr);
        for (int i = 0; i < 3000 && !opening->checkStoryFinished(); ++i)
            Frame();
        ASSERT_TRUE(opening->checkStoryFinished());
    }
    // Taps through a passed interview into the office.
    void PassTheInterview()
    {
        Registry().ChangeRetirementPercent(1, 100.0f);
        TypeTheStory();
        ASSERT_TRUE(Tap("UI Root/background"));
        ASSERT_TRUE(RunUntilShown("UI Root/PromotionSuccessPopup(Clone)/popupGroup/btnOk", 8.0f));
        ASSERT_TRUE(Tap("UI Root/PromotionSuccessPopup(Clone)/popupGroup/btnOk"));
        ASSERT_TRUE(RunUntilScene(kLoading, 1.0f));
        ASSERT_TRUE(RunUntilScene(kOffice, 6.0f));
        Frame();
    }
    // The ending's popup, the first ending's tutorial and the result, restarted from.
    void RestartFromTheResult()
    {
        const std::string tutorial = "UI Root/Popup/TutorialPopup(Clone)";
        const std::string restart = "UI Root/Popup/ResultPopup(Clone)/body/btnReStart";
        for (int i = 0; i < 60 && !Shown(restart); ++i)
        {
            if (Shown(tutorial))
                PressBack();
            RunFor(0.5f);
        }
        ASSERT_TRUE(Tap(restart));
    }
    static GameMain& Office() { return *World().FindComponent<GameMain>(); }
};

TEST_F(CareerCycleTest, APassedInterviewLeadsThroughTheLoadingSceneIntoTheOffice)
{
    PlayFromTheTitle();
    ASSERT_EQ(World().CurrentScene(), kOpening);
    PassTheInterview();
    EXPECT_EQ(World().CurrentScene(), kOffice);
    EXPECT_TRUE(Registry().isSkipOpening());

    // Quitting in the office and starting again goes straight back to it.
    ASSERT_TRUE(Registry().SaveGameData());
    NewProcess();
    PlayFromTheTitle();
    EXPECT_EQ(World().CurrentScene(), kLoading);
    EXPECT_EQ(Registry().nextSceneNum(), kOffice);
    ASSERT_TRUE(RunUntilScene(kOffice, 6.0f));
}

TEST_F(CareerCycleTest, AFailedInterviewRaisesTheCareerNumberAndReplaysTheOpening)
{
    PlayFromTheTitle();
    Registry().ChangeRetirementPercent(1, 0.0f);
    TypeTheStory();
    ASSERT_TRUE(Tap("UI Root/background"));
    EXPECT_EQ(Player().level(), 2);
    ASSERT_TRUE(RunUntilShown("UI Root/TutorialPopup(Clone)", 25.0f));
    ASSERT_TRUE(Tap("UI Root/TutorialPopup(Clone)/btnClose"));
    ASSERT_TRUE(RunUntilShown("UI Root/ResultPopup(Clone)/body/btnReStart", 5.0f));
    RunFor(3.0f);
    ASSERT_TRUE(Tap("UI Root/ResultPopup(Clone)/body/btnReStart"));
    ASSERT_TRUE(RunUntilScene(kLoading, 1.0f));
    ASSERT_TRUE(RunUntilScene(kOpening, 6.0f));
    RunFor(2.1f);
    EXPECT_EQ(World().FindComponent<Opening>()->level(), 2);
    EXPECT_EQ(harness.LabelText(kStory).rfind(engine::Format(Text("Company"), 2), 0), 0u);
}

TEST_F(CareerCycleTest, ACareerEndInTheOfficeReachesTheNextOpeningTwoRanksLower)
{
    PlayFromTheTitle();
    PassTheInterview();
    const int money = Player().money();
    Player().AddGrade(5 - Player().grade());
    ASSERT_TRUE(Office().ShowGameEnd(eGameEndType::OverWork, 1));
    RestartFromTheResult();
    ASSERT_TRUE(RunUntilScene(kLoading, 1.0f));
    EXPECT_EQ(Registry().prevSceneNum(), kOffice);
    EXPECT_EQ(Registry().nextSceneNum(), kOpening);
    ASSERT_TRUE(RunUntilScene(kOpening, 6.0f));
    EXPECT_EQ(Player().grade(), 3);
    EXPECT_EQ(Player().level(), 2);
    EXPECT_GE(Player().money(), money); // kept, and the severance pay on top
    EXPECT_FALSE(Registry().isSkipOpening());
    // The new career starts with an interview again; the applicant wears the new rank.
    EXPECT_EQ(harness.SpriteName("UI Root/applicant/character"),
        engine::Format(Registry().GetGradeData(3)->imgPath(), "01") + "_1");
}

TEST_F(CareerCycleTest, AVolunteeredRetirementReturnsToTheTitle)
{
    PlayFromTheTitle();
    PassTheInterview();
    ASSERT_TRUE(Office().ShowGameEnd(eGameEndType::VolunteeredRetirement, 1));
    RestartFromTheResult();
    ASSERT_TRUE(RunUntilScene(kTitle, 1.0f));
    Frame();
    EXPECT_EQ(Registry().prevSceneNum(), kOffice);
    EXPECT_EQ(Registry().nextSceneNum(), kTitle);
    EXPECT_EQ(Player().level(), 2);
    EXPECT_FALSE(Registry().isSkipOpening());
    // The title's second start does not bring the services up again.
    EXPECT_FALSE(Registry().checkFirstConnect());
}

} // namespace
