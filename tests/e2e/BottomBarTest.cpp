// The bottom bar played as a player does: taps on the bar and on the popups it opens.
#include "engine/Format.h"
#include "engine/Log.h"
#include "ui/AdventureChargePopup.h"
#include "ui/AdventureConfirmPopup.h"
#include "ui/AdventurePopup.h"
#include "ui/BottomTestSupport.h"
#include "ui/PartTimeJobPopup.h"
#include "ui/UIBottom.h"

#include <vector>

namespace
{
// Sets up the bar's prefab under the UI root and checks it from outside, through popups, labels,
// sprites and the player's own numbers. The fixture hands the bar recording callbacks, so endings,
// money, sub-grades and top bar refreshes land in fields that a test reads afterwards. A test puts
// the player in the state it needs, taps the bar, scripts the random draws and then confirms; the
// script has to be in place before the confirming tap. The result appears in a notice, and closing
// that notice is what finishes the round and resumes the office. The clock moves by hand, which
// makes the cooldowns exact.
const std::string kNotice = "CommonPopup";

class BottomBarTest : public BottomTest
{
protected:
    void SetUp() override
    {
        BottomTest::SetUp();
        // The screens' first-time tutorials are seen, except where a test wants them.
        for (int tutorial : { 3, 4, 5, 6 })
            Registry().SetTutorialCheck(tutorial, true);
        // No free adventure falls due during a test unless it says so.
        Registry().SetAdventureChargeTime(engine::Clock::Now().AddSeconds(24 * 3600));
        engine::GameObject* object = world.Instantiate("Prefabs/UIBottom", uiRoot);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null bar.
        ASSERT_NE(object, nullptr);
        bar = object->GetComponent<UIBottom>();
        // As the office's: an ending it is asked for ends the game.
        bar->SetGameEndCallback(
            [this](eGameEndType type, int index)
            {
                // The pairs keep the order of the calls, so a test can tell one ending from two
                // and see which index came with it.
                endings.emplace_back(type, index);
                Registry().SetGameEnd(true);
            });
        // These callbacks capture the fixture itself, so the bar must not call them once the
        // fixture is gone.
        bar->SetUITopRefreshCallback([this] { ++topRefreshes; });
        bar->SetCheckAddMoneyAchievementCallback([this](int money) { moneyAdded.push_back(money); });
        bar->SetStartSubGradeCallback([this](eSubGrade subGrade) { subGrades.push_back(subGrade); });
        // The first frame runs after the callbacks are set, so whatever the bar reports during it
        // is recorded too.
        harness.Step();
    }
    // Hands AddGrade the distance, not the target: from grade 1, PromoteTo(3) adds 2, and calling
    // it again adds 0.
    void PromoteTo(int grade) { Player().AddGrade(grade - Player().grade()); }
    bool TapBar(const std::string& button) { return harness.Tap("UI Root/UIBottom(Clone)/" + button); }
    // Taps through the story to its end, waiting out the closing effects.
    void PlayStory()
    {
        // A frame follows each tap so that the story can take it before the next one. A failed
        // assertion leaves this method alone; the calling test carries on.
        for (int i = 0; i < 4; ++i)
        {
            ASSERT_TRUE(harness.Tap(At("AdventurePopup", "blackBack"))) << i;
            harness.Step();
        }
        harness.RunFor(3.5f);
    }
    // The same popup serves for refusals, wins, losses and pay, so the title is what tells them
    // apart.
    std::string NoticeTitle() const { return harness.LabelText(At(kNotice, "titleBar/titleLabel")); }

    // Belongs to the instantiated object; the fixture merely points at it.
    UIBottom* bar = nullptr;
    std::vector<std::pair<eGameEndType, int>> endings;
    std::vector<int> moneyAdded;
    std::vector<eSubGrade> subGrades;
    int topRefreshes = 0;
};

TEST_F(BottomBarTest, AnInternGetsOnlyTheNotice)
{
    ASSERT_EQ(Player().grade(), 1);
    // With an adventure in stock, the notice below can come from the grade and not from an empty
    // stock.
    ASSERT_GT(Player().numOfPossibleAdventure(), 0);
    ASSERT_TRUE(TapBar("btnAdventure"));
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_EQ(harness.LabelText(At(kNotice, "descOne/desc")), Text("AdventureNotAvailable"));
    EXPECT_FALSE(IsOpen("AdventureConfirmPopup"));
    harness.PressBack();
    harness.Step();
    EXPECT_FALSE(Registry().isGamePause());
}

TEST_F(BottomBarTest, NoAdventureLeftOpensTheChargeWhoseFreeChargeWorksOnceAnHour)
{
    PromoteTo(3);
    // Takes away far more than the player has. The stock stops at 0, as the count of exactly 1
    // after a single charge shows further down.
    Player().MinusNumOfPossibleAdventure(99);
    // The stock was changed directly on the player, so the bar is told to redraw its count; at 0
    // the image is hidden.
    bar->RefreshButtonNewImg();
    EXPECT_FALSE(harness.Find("UI Root/UIBottom(Clone)/btnAdventure/countImg")->ActiveSelf());

    ASSERT_TRUE(TapBar("btnAdventure"));
    ASSERT_TRUE(IsOpen("AdventureChargePopup"));
    ASSERT_TRUE(harness.Tap(At("AdventureChargePopup", "btnAD")));
    harness.Step();
    EXPECT_EQ(Player().numOfPossibleAdventure(), 1);
    EXPECT_FALSE(IsOpen("AdventureChargePopup"));
    EXPECT_EQ(NoticeTitle(), Text("AdventureChargingSuccessTitle"));
    // The image is back and its sprite follows the stock, here 1.
    EXPECT_EQ(harness.SpriteName("UI Root/UIBottom(Clone)/btnAdventure/countImg"), "BtnCount01");
    EXPECT_TRUE(Registry().isGamePause()) << "paused until the notice closes";
    EXPECT_TRUE(IsOpen(kNotice));
    harness.PressBack();
    harness.Step();
    EXPECT_FALSE(Registry().isGamePause());

    // Within the hour the button rests grey.
    Player().MinusNumOfPossibleAdventure(1);
    engine::Clock::Advance(59 * 60);
    ASSERT_TRUE(TapBar("btnAdventure"));
    AdventureChargePopup* charge = harness.Get<AdventureChargePopup>("UI Root/AdventureChargePopup(Clone)");
    ASSERT_NE(charge, nullptr);
    EXPECT_FALSE(charge->btnAD->IsEnabled());
    // The result of the tap is ignored on purpose: whether or not a grey button takes it, the
    // stock has to stay at 0.
    harness.Tap(At("AdventureChargePopup", "btnAD"));
    harness.Step();
    EXPECT_EQ(Player().numOfPossibleAdventure(), 0);
    charge->Close();
    harness.Step();

    // An hour after the charge it works again.
    engine::Clock::Advance(2 * 60);
    // The clock has moved 59 + 2 = 61 minutes since the free charge, one minute past the hour.
    ASSERT_TRUE(TapBar("btnAdventure"));
    // Fetched again because the earlier pointer belonged to the popup closed above.
    charge = harness.Get<AdventureChargePopup>("UI Root/AdventureChargePopup(Clone)");
    ASSERT_NE(charge, nullptr);
    EXPECT_TRUE(charge->btnAD->IsEnabled());
}

TEST_F(BottomBarTest, AnAdventureWonPaysAndTheBackKeyWaitsForItsEnd)
{
    PromoteTo(3);
    // Money and stock are noted before the tap, so the checks below compare differences and do not
    // depend on the starting values.
    const int money = Player().money();
    const int stock = Player().numOfPossibleAdventure();
    ASSERT_TRUE(TapBar("btnAdventure"));
    ASSERT_TRUE(IsOpen("AdventureConfirmPopup"));
    // Adventure 1, and a survival draw of 1.
    engine::Random::Instance().Script({ 1, 1 });
    ASSERT_TRUE(harness.Tap(At("AdventureConfirmPopup", "btnOk")));
    ASSERT_TRUE(IsOpen("AdventurePopup"));
    // The adventure is spent on setting off, while the story is still playing and before its
    // outcome is shown.
    EXPECT_EQ(Player().numOfPossibleAdventure(), stock - 1);
    EXPECT_EQ(Player().adventureCount(), 1);

    // The back key leaves the question under the story alone and the office paused.
    harness.PressBack();
    harness.Step();
    EXPECT_TRUE(harness.Find("UI Root/AdventureConfirmPopup(Clone)") != nullptr);
    EXPECT_TRUE(Registry().isGamePause());

    PlayStory();
    ASSERT_EQ(NoticeTitle(), Text("AdventureSuccess"));
    const AdventureData& data = *Registry().GetAdventureData(1);
    // The expected pay is read from the game's own data, so a change of balance does not break the
    // test. The lookup is dereferenced unchecked: adventure 1 must keep a money reward.
    const int pay = static_cast<int>(*data.successRewardList().Find(static_cast<int>(eOkRewardType::PlusMoney)));
    EXPECT_EQ(Player().money(), money + pay);
    // A list of one element also proves that the bar reported the pay once.
    EXPECT_EQ(moneyAdded, std::vector<int> { pay });
    EXPECT_EQ(Player().totalAdventureSuccessCount(), 1);
    // The top bar and a review wait until the notice is closed.
    EXPECT_EQ(topRefreshes, 0);
    // Counted while the notice is still open, so that the one save made on closing it can be told
    // apart from those before.
    const int saves = Saves();
    harness.PressBack();
    harness.Step();
    EXPECT_EQ(topRefreshes, 1);
    EXPECT_FALSE(IsOpen("AdventurePopup"));
    EXPECT_FALSE(IsOpen("AdventureConfirmPopup"));
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_TRUE(endings.empty());

    // Setting off with a full stock started the hour to the next free adventure; the
    // question now counts it down (the hours part is dropped: a full hour reads 00:00).
    EXPECT_EQ(Registry().adventureChargeTime().SecondsSince(engine::Clock::Now()), 3600);
    // One second on, 3599 seconds are left, which is 59 minutes and 59 seconds.
    engine::Clock::Advance(1);
    ASSERT_TRUE(TapBar("btnAdventure"));
    // With the countdown running, the question uses its second layout, and the first must be
    // hidden or the two would overlap.
    EXPECT_FALSE(harness.Find(At("AdventureConfirmPopup", "oneGroup"))->ActiveSelf());
    EXPECT_TRUE(harness.Find(At("AdventureConfirmPopup", "twoGroup"))->ActiveSelf());
    harness.Step();
    EXPECT_EQ(
        harness.LabelText(At("AdventureConfirmPopup", "twoGroup/subDescLabel")), Text("NextToCharging") + " 59:59");
    // Still one short of the full stock, since a single second brings no refill.
    EXPECT_EQ(harness.LabelText(At("AdventureConfirmPopup", "twoGroup/descLable2")),
        engine::Format("{0}\n({1} {2})", Text("DoYouWantToStartAdventure"), Text("RemainCount"), stock - 1));
}

TEST_F(BottomBarTest, AnAdventureLostEndsTheCareerWithItsOwnEndingUnlessItIsTheSafeOne)
{
    struct Case
    {
        int adventure;
        int grade;
        bool ends;
    };
    // Adventure 1 lost at grade 3 ends the career; adventure 7 at grade 3 and adventure 2 at grade
    // 12 do not. The cases share one player, so their grades must not fall: PromoteTo adds 2, then
    // 0, then 9.
    for (const Case& c : { Case { 1, 3, true }, Case { 7, 3, false }, Case { 2, 12, false } })
    {
        SCOPED_TRACE(c.adventure);
        // The recorder outlives a case, so the first case's ending would otherwise be seen in the
        // next.
        endings.clear();
        PromoteTo(c.grade);
        // Raises the count to 8 in the first case; the later ones find it there and skip the loop.
        while (Player().upgradeAdventureCount() < 8)
            Player().AddUpgradeAdventureCount(1);
        // Each case spends one adventure, so one is put back before the tap.
        Player().AddNumOfPossibleAdventure(1);
        ASSERT_TRUE(TapBar("btnAdventure"));
        // The first draw picks the adventure, the second decides survival: 1000 loses where the 1
        // of the winning test survived.
        engine::Random::Instance().Script({ c.adventure, 1000 });
        ASSERT_TRUE(harness.Tap(At("AdventureConfirmPopup", "btnOk")));
        PlayStory();
        EXPECT_EQ(Player().totalAdventureFailCount() > 0, true);
        if (c.ends)
        {
            const std::vector<std::pair<eGameEndType, int>> expected = { { eGameEndType::AdventureFail, c.adventure } };
            EXPECT_EQ(endings, expected);
            EXPECT_FALSE(IsOpen("AdventureConfirmPopup"));
            EXPECT_FALSE(IsOpen(kNotice));
            // An adventure's ending sits at 40 plus its number, so adventure 1 leads to 41.
            EXPECT_EQ(Registry().GetRetirementIndex(eGameEndType::AdventureFail, c.adventure), 40 + c.adventure);
            // An ending brings no notice for the back key to close, so the story is closed
            // directly to bring the popup count down to 0.
            Popups().Close<AdventurePopup>();
        }
        else
        {
            EXPECT_TRUE(endings.empty());
            EXPECT_EQ(NoticeTitle(), Text("AdventureFail"));
            harness.PressBack();
        }
        harness.Step();
        EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    }
}

TEST_F(BottomBarTest, APartTimeJobPaysWithinItsRangeAndStartsTheCooldown)
{
    const EtcData& etc = *Registry().etcData();
    // Both ends of the range are drawn, to show that the lowest and the highest pay are given
    // unchanged.
    for (int drawn : { etc.partTimeJobRewardMin(), etc.partTimeJobRewardMax() })
    {
        SCOPED_TRACE(drawn);
        // Clears the cooldown which the previous pass started; otherwise the second pass would
        // meet the countdown and not the offer.
        Registry().SetIsCheckPartTimeJobTime(false);
        const int money = Player().money();
        ASSERT_TRUE(TapBar("btnPartTimeJob"));
        ASSERT_TRUE(IsOpen("PartTimeJobPopup"));
        // Money rather than experience, then the amount; the two-job ending is escaped.
        Registry().ChangeRetirementPercent(15, 100.0f);
        engine::Random::Instance().Script({ 2, drawn });
        ASSERT_TRUE(harness.Tap(At("PartTimeJobPopup", "btnOk")));
        // Has to be read before the next frame, because that frame brings the pay and its notice.
        EXPECT_EQ(harness.LabelText(At("PartTimeJobPopup", "chargeLabel")), Text("Connecting"));
        harness.Step();
        EXPECT_EQ(NoticeTitle(), Text("PartTimeJobRewardMoneyTitle"));
        // No title is held here, so the pay is the drawn amount without a bonus.
        EXPECT_EQ(Player().money(), money + drawn);
        EXPECT_TRUE(Registry().isCheckPartTimeJobTime());
        EXPECT_EQ(Registry().partTimeJobChargeTime().SecondsSince(engine::Clock::Now()), 300);
        harness.PressBack();
        harness.Step();
        EXPECT_FALSE(IsOpen("PartTimeJobPopup"));
        EXPECT_FALSE(Registry().isGamePause());
        EXPECT_FALSE(harness.Find("UI Root/UIBottom(Clone)/btnPartTimeJob/newImg")->ActiveSelf());
    }
    EXPECT_EQ(Player().partTimeJobCount(), 2);
    EXPECT_TRUE(endings.empty());

    // Back a second later: the countdown, just under five minutes, and no offer.
    engine::Clock::Advance(1);
    ASSERT_TRUE(TapBar("btnPartTimeJob"));
    harness.Step(2);
    EXPECT_FALSE(harness.Find(At("PartTimeJobPopup", "btnOk"))->ActiveSelf());
    // 300 seconds less the one that passed leaves 299, shown as 04:59.
    EXPECT_EQ(harness.LabelText(At("PartTimeJobPopup", "chargeLabel")), Text("NextToPartTimeWork") + " 04:59");
    harness.PressBack();
    harness.Step();

    // Five minutes on, the mark and the offer are back.
    engine::Clock::Advance(300);
    // 301 seconds have passed since the last job, one more than the cooldown. The mark on the bar
    // is brought up to date by this call.
    bar->RefreshButtonNewImg();
    EXPECT_TRUE(harness.Find("UI Root/UIBottom(Clone)/btnPartTimeJob/newImg")->ActiveSelf());
    ASSERT_TRUE(TapBar("btnPartTimeJob"));
    EXPECT_TRUE(harness.Find(At("PartTimeJobPopup", "btnOk"))->ActiveSelf());
}

TEST_F(BottomBarTest, ExperienceFromAssistantManagerUpAndTheKingsBonus)
{
    PromoteTo(4);
    Player().SetSubGrade(static_cast<int>(eSubGrade::PartTimeJobKing));
    struct Case
    {
        int draw;
        bool exp;
    };
    Registry().ChangeRetirementPercent(15, 100.0f);
    // The first draw picks the kind of pay at this grade: 1 gives experience, 3 gives money.
    for (const Case& c : { Case { 1, true }, Case { 3, false } })
    {
        Registry().SetIsCheckPartTimeJobTime(false);
        const int money = Player().money();
        const int exp = Player().experience();
        ASSERT_TRUE(TapBar("btnPartTimeJob"));
        // Drops whatever the previous case left undrawn, so that this case starts with its own
        // first number.
        engine::Random::Instance().ClearScript();
        engine::Random::Instance().Script({ c.draw, 150 });
        ASSERT_TRUE(harness.Tap(At("PartTimeJobPopup", "btnOk")));
        harness.Step();
        if (c.exp)
        {
            EXPECT_EQ(NoticeTitle(), Text("PartTimeJobRewardExpTitle"));
            // Experience is a fixed amount from the grade's data; the scripted 150 plays no part
            // in it.
            EXPECT_EQ(Player().experience(), exp + Registry().GetMyGradeData()->partTimeJobRewardExp());
            EXPECT_EQ(Player().money(), money);
        }
        else
        {
            EXPECT_EQ(harness.LabelText(At(kNotice, "descTwo/subDesc")),
                Text("PartTimeJobRewardMoneySubDesc") + " : 150 (+200)");
            // The title adds 200 to the 150 drawn, hence 350; the notice shows the two parts
            // separately.
            EXPECT_EQ(Player().money(), money + 350);
        }
        harness.PressBack();
        harness.Step();
    }
    EXPECT_TRUE(subGrades.empty()) << "a title held already is never replaced by the job";
}

TEST_F(BottomBarTest, TheTwoJobEndingIsDecidedBeforeThePromotionCheck)
{
    // No escape from the two-job ending this time.
    Registry().ChangeRetirementPercent(15, 0.0f);
    ASSERT_TRUE(TapBar("btnPartTimeJob"));
    engine::Random::Instance().Script({ 2, 200 });
    ASSERT_TRUE(harness.Tap(At("PartTimeJobPopup", "btnOk")));
    harness.Step();
    harness.PressBack();
    harness.Step();
    // The ending carries index 15, the same index whose escape chance was set to 0 above, and it
    // is asked for once.
    const std::vector<std::pair<eGameEndType, int>> expected = { { eGameEndType::TwoJob, 15 } };
    EXPECT_EQ(endings, expected);
    EXPECT_EQ(topRefreshes, 0) << "no promotion review under the ending";
    EXPECT_TRUE(Registry().checkTwoJobEvent());
    EXPECT_FALSE(IsOpen("PartTimeJobPopup"));
}

TEST_F(BottomBarTest, EachScreenShowsItsTutorialTheFirstTime)
{
    struct Case
    {
        const char* button;
        const char* popup;
        int tutorial;
    };
    // At grade 1 the adventure button would give a notice in place of the screen with the
    // tutorial.
    PromoteTo(3);
    for (const Case& c : { Case { "btnUpgrade", "UpgradePopup", 3 }, Case { "btnCollection", "CollectionPopup", 6 },
             Case { "btnPartTimeJob", "PartTimeJobPopup", 4 }, Case { "btnAdventure", "AdventureConfirmPopup", 5 } })
    {
        SCOPED_TRACE(c.button);
        // SetUp marked these tutorials as seen, so the one under test is made new again.
        Registry().SetTutorialCheck(c.tutorial, false);
        ASSERT_TRUE(TapBar(c.button));
        EXPECT_TRUE(IsOpen(c.popup));
        EXPECT_TRUE(IsOpen("TutorialPopup"));
        // The back key takes the tutorial first, then the screen, which resumes the office.
        harness.PressBack();
        harness.Step();
        // Closing the tutorial is what marks it as seen.
        EXPECT_TRUE(Registry().GetTutorialCheck(c.tutorial));
        EXPECT_TRUE(IsOpen(c.popup));
        harness.PressBack();
        harness.Step();
        EXPECT_FALSE(Registry().isGamePause());
        EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    }
}

TEST_F(BottomBarTest, TheButtonsDoNothingDuringFeverTime)
{
    // At this grade the adventure button would open a screen at any other time, so silence here is
    // due to the fever.
    PromoteTo(3);
    Registry().StartFeverTime();
    for (const char* button : { "btnAdventure", "btnUpgrade", "btnCollection", "btnPartTimeJob" })
    {
        // It does not matter whether the tap lands, so its result is dropped; what counts is that
        // no popup opens and nothing pauses.
        TapBar(button);
        EXPECT_EQ(Popups().GetCurrentPopupCount(), 0) << button;
        EXPECT_FALSE(Registry().isGamePause()) << button;
    }
}
} // namespace
