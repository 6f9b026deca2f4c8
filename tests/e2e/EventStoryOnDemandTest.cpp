// The test panel's event story over the real office: asked by a coworker (or the avatar) at once,
// opened by the questioner's tap, and answered as any story a payout brings.
#include "devtools/KwTest.h"
#include "engine/ui/UISprite.h"
#include "office/Character.h"
#include "office/GameMain.h"
#include "office/MyCharacter.h"
#include "support/SceneTestSupport.h"

namespace
{

constexpr int kLoading = 2;
constexpr int kOffice = 3;
const std::string kStory = "UI Root/Popup/EventStoryPopup(Clone)";
const std::string kAnswer = "UI Root/Popup/CommonPopup(Clone)";

class EventStoryOnDemandTest : public SceneTest
{
protected:
    // Through the loading scene into the office, as the game goes there, the panel shown.
    void IntoTheOfficeInTestMode(int grade)
    {
        Enter(0);
        Frame(5);
        MetTheOffice();
        Registry().SetCheckTestMode(true);
        Player().AddGrade(grade - Player().grade());
        Registry().SetPrevSceneNum(kOffice);
        Registry().SetNextSceneNum(kOffice);
        Enter(kLoading);
        ASSERT_TRUE(RunUntilScene(kOffice, 6.0f));
        Frame(2);
    }
    static GameMain& Office() { return *World().FindComponent<GameMain>(); }
    // The event icon over whoever asks.
    engine::GameObject* QuestionerIcon()
    {
        if (Character* questioner = Office().CharacterAt(Registry().eventStoryQuestionerGrade()))
            return &questioner->eventSprite.Get()->GetGameObject();
        return &Office().myCharcter.Get()->eventSprite.Get()->GetGameObject();
    }
};

TEST_F(EventStoryOnDemandTest, ThePanelsStoryIsAskedOpenedByATapAndAnsweredAsAnyOther)
{
    for (const int grade : { 1, 6, 12 })
    {
        SCOPED_TRACE(grade);
        ASSERT_NO_FATAL_FAILURE(IntoTheOfficeInTestMode(grade));
        // Enough money for any costly answer.
        ASSERT_TRUE(Tap("UI Root/KwTest(Clone)/btnMoney"));
        ASSERT_TRUE(Tap("UI Root/KwTest(Clone)/btnEvent"));
        ASSERT_TRUE(Registry().isEventStory());
        EXPECT_FALSE(Shown(kStory));
        EXPECT_FALSE(Registry().isGamePause());
        engine::GameObject* icon = QuestionerIcon();
        ASSERT_TRUE(icon->ActiveInHierarchy());
        // A second press while the question is open asks nothing more.
        ASSERT_TRUE(Tap("UI Root/KwTest(Clone)/btnEvent"));
        EXPECT_EQ(QuestionerIcon(), icon);

        Frame(30);
        ASSERT_TRUE(harness.Tap(*icon));
        Frame();
        ASSERT_TRUE(Shown(kStory));
        EXPECT_TRUE(Registry().isGamePause());
        EXPECT_FALSE(Registry().isEventStory());
        const int positive = Player().positiveAnswerCount();
        ASSERT_TRUE(Tap(kStory + "/btnOk"));
        ASSERT_TRUE(Shown(kAnswer));
        EXPECT_EQ(Player().positiveAnswerCount(), positive + 1);
        ASSERT_TRUE(Tap(kAnswer + "/btnOne/btnOk"));
        Frame(2);
        EXPECT_FALSE(Shown(kStory));
        // The social network's good icon asks for a picture first; any other answer resumes.
        EXPECT_TRUE(!Registry().isGamePause() || Shown("UI Root/Popup/ScreenShotPopup(Clone)"));
        Popups().Clear();
        Registry().SetGameResume();
    }
}

TEST_F(EventStoryOnDemandTest, TheCommandLinesStoryOpensAsSoonAsTheOfficeRuns)
{
    KwTest::OpenEventStoryInOffice();
    ASSERT_NO_FATAL_FAILURE(IntoTheOfficeInTestMode(3));
    EXPECT_TRUE(Shown(kStory));
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_FALSE(Registry().isEventStory());
    // Once only: the office entered again asks nothing.
    Popups().Clear();
    Registry().SetGameResume();
    ASSERT_NO_FATAL_FAILURE(IntoTheOfficeInTestMode(3));
    EXPECT_FALSE(Shown(kStory));
}

} // namespace
