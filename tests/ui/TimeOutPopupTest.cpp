/*
 * Opens the waiting and loading popups and lets the harness run time past them. A timed wait is
 * bracketed: one run stops just short of the limit and the next crosses it, while a counter in the
 * callback shows whether the action ran. A hidden popup, a paused game and a wait with no action
 * are tried as well.
 */
#include "UiTestSupport.h"
#include "ui/LoadingPopup.h"
#include "ui/WaitingPopup.h"

namespace
{

class TimeOutPopupTest : public UiTest
{
};

TEST_F(TimeOutPopupTest, WaitingWithAnActionFiresOnceAfterFifteenSecondsThenCloses)
{
    WaitingPopup* popup = Popups().Show<WaitingPopup>(false);
    ASSERT_NE(popup, nullptr);
    int fired = 0;
    popup->Init("title", "desc", [&] { ++fired; });
    EXPECT_EQ(harness.LabelText("UI Root/WaitingPopup(Clone)/descLabel"), "desc");

    harness.RunFor(14.5f);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(Popups().IsContainPopup<WaitingPopup>());

    // 14.5 and 1.0 make 15.5 seconds, just past the limit of 15.
    harness.RunFor(1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(Popups().IsContainPopup<WaitingPopup>());
    harness.RunFor(20.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(harness.Find("UI Root/WaitingPopup(Clone)"), nullptr);
}

TEST_F(TimeOutPopupTest, WithoutAnActionItWaitsUntilTheAnswerClosesIt)
{
    WaitingPopup* popup = Popups().Show<WaitingPopup>(false);
    ASSERT_NE(popup, nullptr);
    popup->Init("title", "desc", nullptr);
    harness.RunFor(120.0f);
    EXPECT_TRUE(Popups().IsContainPopup<WaitingPopup>());

    Popups().Close<WaitingPopup>();
    harness.Step();
    EXPECT_EQ(harness.Find("UI Root/WaitingPopup(Clone)"), nullptr);
    EXPECT_FALSE(UpdateManager::Instance().Contains(popup));
}

TEST_F(TimeOutPopupTest, AddTimeGivesFortyFiveSecondsMoreAndThePauseDoesNotStopIt)
{
    LoadingPopup* popup = Popups().Show<LoadingPopup>(false);
    ASSERT_NE(popup, nullptr);
    int fired = 0;
    popup->Init([&] { ++fired; });
    EXPECT_EQ(harness.LabelText("UI Root/LoadingPopup(Clone)/text"), Text("Loading_LoadData"));
    popup->AddTime();
    Registry().SetGamePause();

    // 15 seconds and the added 45 make 60: 59 is still short of it and 60.5 is past it.
    harness.RunFor(59.0f);
    EXPECT_EQ(fired, 0);
    harness.RunFor(1.5f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(Popups().IsContainPopup<LoadingPopup>());
}

TEST_F(TimeOutPopupTest, AHiddenWaitStandsStillAndGoesOnWhenShownAgain)
{
    WaitingPopup* popup = Popups().Show<WaitingPopup>(false);
    ASSERT_NE(popup, nullptr);
    int fired = 0;
    popup->Init("title", "desc", [&] { ++fired; });
    harness.RunFor(10.0f);
    popup->Hide();
    harness.RunFor(30.0f);
    EXPECT_EQ(fired, 0);

    // Ten seconds shown before and six now make 16, past the limit; had the 30 hidden seconds
    // counted, the action would have run already.
    popup->GetGameObject().SetActive(true);
    harness.RunFor(6.0f);
    EXPECT_EQ(fired, 1);
}

} // namespace
