/*
 * Drives the adventure and part-time job popups, and the countdown they are tested with, by frames
 * and taps, and reads the results back from labels, sprites and callbacks. The countdown is ticked
 * by hand with no popup around it, while the popups are opened through the popup manager and found
 * under the UI root by their clone names. Time moves in two ways: the clock is advanced in one
 * jump to age a charge, and the harness is stepped to let typing, effects and countdowns run.
 * Popups shown more than once in a test are closed and stepped before the next one opens.
 */
#include "BottomTestSupport.h"
#include "engine/Format.h"
#include "office/KwSpriteAnimation.h"
#include "ui/AdventureChargePopup.h"
#include "ui/AdventurePopup.h"
#include "ui/ChargeCountdown.h"
#include "ui/PartTimeJobPopup.h"

#include <vector>

namespace
{
class AdventurePopupsTest : public BottomTest
{
};

// Ticks a countdown with a fixed frame time and compares its label once per round of six frames. A
// round lasts 1.5 s, long enough for one step down and too short for two, so 65 seconds reads
// 01:05, 01:04, 01:03.
TEST_F(AdventurePopupsTest, TheCountdownShowsOnTheSecondFrameThenOnceASecondAndStopsAfterZero)
{
    struct Case
    {
        int secondsLeft;
        std::vector<std::string> lines; // what each second shows, from the second frame on
        bool stops;
    };
    // An end already in the past shows as zero, not as a negative time. The cases that reach zero
    // repeat 00:00 or end on it, to show that it stays there.
    const std::vector<Case> cases = {
        { 65, { "P 01:05", "P 01:04", "P 01:03" }, false },
        { 1, { "P 00:01", "P 00:00", "P 00:00" }, true },
        { 0, { "P 00:00", "P 00:00" }, true },
        { -30, { "P 00:00" }, true },
        // The hours are dropped: an hour and a half shows thirty minutes.
        { 5400, { "P 30:00" }, false },
    };
    engine::UILabel& line = uiRoot->AddChild("line").AddComponent<engine::UILabel>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.secondsLeft);
        // The label is shared by the cases, so it is emptied first; otherwise the text of the case
        // before would fail the first-frame check.
        line.SetText("");
        ChargeCountdown countdown;
        const float frame = 0.25f;
        countdown.Start(&line, "P", engine::Clock::Now().AddSeconds(c.secondsLeft), frame);
        countdown.Tick(frame);
        EXPECT_EQ(line.Text(), "") << "nothing on the first frame";
        countdown.Tick(frame);
        for (const std::string& expected : c.lines)
        {
            EXPECT_EQ(line.Text(), expected);
            for (int i = 0; i < 6; ++i) // frames until more than a second has passed
                countdown.Tick(frame);
        }
        // Read after the six frames that follow the last line, so the cases that reach zero have
        // had time to run past it.
        EXPECT_EQ(!countdown.isCheckTime(), c.stops);
    }
}

// Plays each case through the same three taps and then checks one of two endings: the callback at
// once, or the callback after two screen effects.
TEST_F(AdventurePopupsTest, TheStoryTypesTwoTextsAndEndsAfterItsEffects)
{
    struct Case
    {
        int index;
        bool fails;
        int grade;
        bool effects; // the closing effects play before the end
    };
    const std::vector<Case> cases = {
        { 2, false, 3, true }, { 2, true, 3, false }, // a failure that ends the career: at once
        { 7, true, 3, true }, // adventure 7 never ends the career
        { 2, true, 12, true }, // nor does a President's failure
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(engine::Format("{0} {1} {2}", c.index, c.fails, c.grade));
        // AddGrade takes a difference, not a rank: going from the third case at rank 3 to the last
        // at 12 adds 9.
        Player().AddGrade(c.grade - Player().grade());
        AdventurePopup* popup = Popups().Show<AdventurePopup>(false);
        ASSERT_NE(popup, nullptr);
        std::vector<std::pair<int, bool>> ends;
        popup->Init(c.index, 42, "Title", "First text", "Second text", c.fails,
            [&](int index, bool checkGameEnd) { ends.emplace_back(index, checkGameEnd); });
        harness.Step();
        const std::string root = "UI Root/AdventurePopup(Clone)/";
        EXPECT_EQ(harness.SpriteName(root + "imgSprite"), "42-1");
        // "First text" has 10 characters, so fewer than 10 visible means the text is not whole
        // yet. Once finished, the label reports -1, no limit, instead of 10.
        EXPECT_LT(popup->descLabel01->VisibleCharacters(), 10) << "still typing";

        ASSERT_TRUE(harness.Tap(root + "blackBack"));
        EXPECT_EQ(popup->descLabel01->VisibleCharacters(), -1) << "a tap finishes the typing";
        ASSERT_TRUE(harness.Tap(root + "blackBack"));
        EXPECT_FALSE(popup->descLabel01->GetGameObject().ActiveSelf());
        EXPECT_TRUE(popup->descLabel02->GetGameObject().ActiveSelf());
        harness.RunFor(2.0f); // typed out by itself
        ASSERT_TRUE(harness.Tap(root + "blackBack")); // finished: straight to the ending
        // Three taps have been made by now, so this count is not a plain tally of them.
        EXPECT_EQ(popup->touchCount(), 4);
        if (!c.effects)
        {
            // The career-ending failure calls back within the tap itself, asking for the game-end
            // check, and starts no effect.
            EXPECT_EQ(ends, (std::vector<std::pair<int, bool>> { { c.index, true } }));
            EXPECT_FLOAT_EQ(popup->blackBack->Alpha(), 0.9f);
            EXPECT_FALSE(popup->screenEffect01->GetGameObject().ActiveSelf());
        }
        else
        {
            // The callback must wait for the effects: the second one shows by 1.05 s after the
            // tap, and both it and the wait are over by 3.3 s.
            EXPECT_TRUE(ends.empty());
            EXPECT_TRUE(popup->screenEffect01->GetGameObject().ActiveSelf());
            harness.RunFor(1.05f);
            EXPECT_TRUE(popup->screenEffect02->GetGameObject().ActiveSelf());
            harness.RunFor(2.25f);
            EXPECT_FALSE(popup->screenEffect02->GetGameObject().ActiveSelf());
            // A failure that does not end the career at once still asks for the game-end check; a
            // success does not.
            EXPECT_EQ(ends, (std::vector<std::pair<int, bool>> { { c.index, c.fails } }));
        }
        // Further taps change nothing.
        harness.Tap(root + "blackBack");
        EXPECT_EQ(ends.size(), 1u);
        popup->Close();
        harness.Step();
    }
}

TEST_F(AdventurePopupsTest, TheChargeButtonRestsGreyWithinTheHour)
{
    // The charge is stamped before the clock moves. 20 minutes and 5 seconds later, 3600 - 1205 =
    // 2395 seconds remain, which the label shows as 39:55.
    Registry().SetAdventureADChargeTime();
    Registry().SetIsCheckAdventureADTime(true);
    engine::Clock::Advance(60 * 20 + 5);
    AdventureChargePopup* popup = Popups().Show<AdventureChargePopup>(true);
    ASSERT_NE(popup, nullptr);
    int charges = 0;
    popup->Init(
        Text("Adventure"), [&] { ++charges; }, nullptr);
    harness.Step();
    EXPECT_FALSE(popup->btnAD->IsEnabled());
    EXPECT_EQ(popup->btnADSprite->GetColor().r, 0.5f);
    EXPECT_EQ(harness.LabelText("UI Root/AdventureChargePopup(Clone)/ADChargeLabel"), Text("NextTo") + " 39:55");
    // The tap's own result is not checked; what counts is that the callback did not run.
    harness.Tap("UI Root/AdventureChargePopup(Clone)/btnAD");
    EXPECT_EQ(charges, 0);
}

TEST_F(AdventurePopupsTest, ThePartTimeOfferOrItsCountdown)
{
    PartTimeJobPopup* popup = Popups().Show<PartTimeJobPopup>(true);
    ASSERT_NE(popup, nullptr);
    popup->Init(nullptr);
    harness.Step();
    const std::string root = "UI Root/PartTimeJobPopup(Clone)/";
    EXPECT_TRUE(harness.Find(root + "btnOk")->ActiveSelf());
    EXPECT_FALSE(harness.Find(root + "chargeLabel")->ActiveSelf());
    EXPECT_TRUE(harness.Get<KwSpriteAnimation>(root + "btnOk/goldAni")->checkTime());
    const EtcData& etc = *Registry().etcData();
    EXPECT_EQ(harness.LabelText(root + "goldRangeDescLabel"),
        engine::Format("({0} : {1} ~ {2})", Text("Money"), etc.partTimeJobRewardMin(), etc.partTimeJobRewardMax()));
    // The step lets the closed popup go, so that the same path finds the new one below.
    popup->Close();
    harness.Step();

    Registry().SetPartTimeJobChargeTime();
    Registry().SetIsCheckPartTimeJobTime(true);
    // One second into a wait of five minutes leaves 299 seconds, shown as 04:59.
    engine::Clock::Advance(1);
    popup = Popups().Show<PartTimeJobPopup>(true);
    ASSERT_NE(popup, nullptr);
    popup->Init(nullptr);
    harness.Step(2);
    EXPECT_FALSE(harness.Find(root + "btnOk")->ActiveSelf());
    EXPECT_EQ(harness.LabelText(root + "chargeLabel"), Text("NextToPartTimeWork") + " 04:59");
    harness.RunFor(1.1f);
    EXPECT_EQ(harness.LabelText(root + "chargeLabel"), Text("NextToPartTimeWork") + " 04:58");
}
} // namespace
