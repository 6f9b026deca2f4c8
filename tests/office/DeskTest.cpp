/*
 * Checks how an office desk stacks, hits, shows, pays for and saves its work items. The fixture
 * builds one desk per grade from 1 to 12 in a fresh world, all sharing one pool of floating
 * labels, and each test then drives the desks directly or lets simulated time pass. The player
 * sits at grade 3 unless a test moves them, so desk 3 shows the player's rules and desk 1 or 2 a
 * coworker's. Where player HP or counts matter, the player's own work count is set beside the
 * desk's pile, since the two are separate state. The picture and text-fit tests load the game's
 * font, because their limits depend on real label sizes.
 */
#include "office/Desk.h"

#include "OfficeTestSupport.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/FloatingTextPool.h"
#include "office/HudFlightPool.h"
#include "office/OfficeLayout.h"
#include "office/Work.h"
#include "office/WorkListStr.h"
#include "support/ShippedTexts.h"
#include "support/TextFit.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace
{

class DeskTest : public OfficeTest
{
protected:
    // pictures: measured with the game's font.
    explicit DeskTest(bool pictures = false)
        : OfficeTest(pictures)
    {
    }

    // The base class has to set up first, because the world and harness used here come from it.
    // The closing step runs one frame over the new objects before a test touches them.
    void SetUp() override
    {
        OfficeTest::SetUp();
        engine::GameObject& office = world.CreateObject("Office");
        texts = &FloatingTextPool::Create(office, 10);
        for (int g = 1; g <= 12; ++g)
        {
            // Grades count from 1 and array slots from 0, so grade 12 sits in slot 11. The array
            // is passed whole to the work list functions, so this order matters to them too.
            desks[static_cast<std::size_t>(g - 1)] = &Desk::Create(office, static_cast<eGrade>(g));
            desks[static_cast<std::size_t>(g - 1)]->floatingTexts = texts;
        }
        harness.Step();
    }

    // Expects a grade from 1 to 12; the index is not checked.
    Desk& DeskOf(int grade) { return *desks[static_cast<std::size_t>(grade - 1)]; }
    // Lists the remaining HP from the bottom of the pile to the top, so the last number is the
    // item the next hit lands on. It stops at workCount(), which leaves out removed items whose
    // objects are kept hidden for reuse.
    std::vector<int> PileHP(int grade)
    {
        std::vector<int> hp;
        for (int i = 0; i < DeskOf(grade).workCount(); ++i)
            hp.push_back(DeskOf(grade).WorkAt(i)->HP());
        return hp;
    }

    // The texts of the floating labels now rising.
    std::vector<std::string> Floating() const
    {
        // Pool entries are found by name, text00, text01 and so on, and an inactive entry counts
        // as gone. The result is in pool order, which need not be the order in which the texts
        // were shown.
        std::vector<std::string> shown;
        for (int i = 0; i < FloatingTextPool::kSize; ++i)
            if (const engine::GameObject* entry = texts->GetGameObject().FindChild(engine::Format("text{0:00}", i));
                entry && entry->ActiveSelf())
                shown.push_back(entry->GetComponent<engine::UILabel>()->Text());
        return shown;
    }

    // The desks belong to the world; these are plain pointers for the tests to reach them by.
    std::array<Desk*, 12> desks {};
    FloatingTextPool* texts = nullptr;
};

// Holds the arguments of one remove-work callback, in the order the desk passes them, so a test
// can check them after the hit.
struct Removal
{
    // The grade of the desk that lost the item, not of whoever handed the work over.
    eGrade grade;
    int count;
    // Items still on the desk after the removal.
    int remain;
    int money;
    int exp;
};

// An item goes only when its HP drops below zero. Here 5 - 5 = 0 stays, 0 - 0 = 0 stays, and 0 - 1
// = -1 removes it and fires the callback once.
TEST_F(DeskTest, HitsRemoveAnItemOnlyWhenTheyGoPastZero)
{
    Desk& desk = DeskOf(1);
    desk.AddWork(eGrade::Employee, 1, 5);
    std::vector<Removal> removals;
    desk.SetRemoveWorkCallback([&](eGrade g, int c, int r, int m, int e) { removals.push_back({ g, c, r, m, e }); });

    desk.AttackWork(5);
    EXPECT_EQ(PileHP(1), std::vector<int> { 0 }) << "brought to exactly 0 it stays";
    desk.AttackWork(0);
    EXPECT_EQ(desk.workCount(), 1) << "a hit for 0 at HP 0 removes nothing";
    desk.AttackWork(1);
    EXPECT_EQ(desk.workCount(), 0);
    ASSERT_EQ(removals.size(), 1u);
    // Rewards from the row of the grade that handed it over (grade 3: pay 3, exp 6).
    EXPECT_EQ(removals[0].grade, eGrade::Intern);
    EXPECT_EQ(removals[0].remain, 0);
    EXPECT_EQ(removals[0].money, 3);
    EXPECT_EQ(removals[0].exp, 6);
    EXPECT_FALSE(desk.WorkAt(0)->GetGameObject().ActiveSelf()) << "kept for reuse";
    // A second removal is needed to see a whole point: the hit above and this call give 0.5 + 0.5
    // = 1 on the player's processing count.
    desk.AddWork(eGrade::Employee, 1, 0);
    desk.RemoveWork(1);
    EXPECT_EQ(Player().processingWorkCount(), 1) << "half a point per removal call on another desk";
}

// A mirrored item rests at x scale -1, so being squashed wider means going below -1, while y drops
// under 1. The signs must survive the squash, or the item would flip over when hit.
TEST_F(DeskTest, AHitSquashesTheTopItemForAMomentOnItsOwnSide)
{
    Desk& desk = DeskOf(1);
    desk.AddWork(eGrade::Employee, 4, 5); // the fourth item of a pile is mirrored
    const engine::Transform& top = desk.WorkAt(3)->GetTransform();
    desk.AttackWork(1);
    EXPECT_LT(top.LocalScale().x, -1.0f);
    EXPECT_LT(top.LocalScale().y, 1.0f);
    // Long enough for the squash to end; the scale must then be exactly at rest, with no drift
    // left from the animation.
    RunFor(0.3f);
    EXPECT_EQ(top.LocalScale().x, -1.0f);
    EXPECT_EQ(top.LocalScale().y, 1.0f);
}

// An HP of -1 asks for a fresh item whose HP the desk works out itself. Both calls go to the same
// desk and differ only in the giver: the player's grade gives 2, the manager gives 3.
TEST_F(DeskTest, FreshItemsTakeTheHandedDownHPOnlyFromThePlayer)
{
    DeskOf(1).AddWork(eGrade::Employee, 1, -1); // the player's grade 3
    DeskOf(1).AddWork(eGrade::Manager, 1, -1);
    EXPECT_EQ(PileHP(1), (std::vector<int> { 2, 3 }));
}

// A tap hits only the top item, for 2: {9, 9} becomes {9, 7}. With the player's HP drained the
// pile stays as it was, yet the callback still runs, which makes two taps in all.
TEST_F(DeskTest, ThePlayersDeskHitsPerTapOnlyWithHPButAlwaysReportsTheTap)
{
    Desk& desk = DeskOf(3);
    // The player's own count is raised to match the two items put on the desk next, as the desk's
    // AddWork is a separate call.
    Player().AddWork(2);
    desk.AddWork(eGrade::Manager, 2, 9);
    int taps = 0;
    desk.SetClickMyDeskCallback([&] { ++taps; });

    desk.OnClickMyDesk();
    EXPECT_EQ(PileHP(3), (std::vector<int> { 9, 7 }));
    EXPECT_TRUE(desk.isDoWork());
    Player().MinusHP(1000);
    desk.OnClickMyDesk();
    EXPECT_EQ(PileHP(3), (std::vector<int> { 9, 7 }));
    EXPECT_EQ(taps, 2);

    Registry().SetGamePause();
    desk.OnClickMyDesk();
    // The game is resumed before the end flag is set, so the last tap is refused by the end alone
    // and not by a pause still in force.
    Registry().SetGameResume();
    Registry().SetGameEnd(true);
    desk.OnClickMyDesk();
    EXPECT_EQ(taps, 2) << "no tap while paused or after the end";
}

// The normal interval is 3 seconds and an automatic hit takes 1, so 3.1 seconds after the start HP
// goes from 10 to 9. The 6 paused seconds would have held two more hits.
TEST_F(DeskTest, TheTimerHitsEveryIntervalAndFeverShortensIt)
{
    Desk& low = DeskOf(1);
    low.AddWork(eGrade::Employee, 1, 10);
    RunFor(4.0f);
    EXPECT_EQ(PileHP(1), std::vector<int> { 10 }) << "a pile stands until somebody starts it";
    low.DoWork();
    RunFor(3.1f);
    EXPECT_EQ(PileHP(1), std::vector<int> { 9 });
    Registry().SetGamePause();
    RunFor(6.0f);
    Registry().SetGameResume();
    EXPECT_EQ(PileHP(1), std::vector<int> { 9 }) << "a pause stops the timer";

    // Fever shortens the interval to 1.2 seconds on desk 1 and to 1.5 on the player's desk 3;
    // ending it brings back 3.0.
    low.StartFeverTime();
    EXPECT_FLOAT_EQ(low.workSpeed(), 1.2f);
    DeskOf(3).StartFeverTime();
    EXPECT_FLOAT_EQ(DeskOf(3).workSpeed(), 1.5f);
    low.EndFeverTime();
    EXPECT_FLOAT_EQ(low.workSpeed(), 3.0f);
}

// The first 3.1 seconds prove that the timer runs, 9 to 8. After the HP is drained, 6.5 seconds
// cover two more intervals and the item must stay at 8.
TEST_F(DeskTest, ThePlayersDeskMakesNoAutomaticHitAtZeroHP)
{
    Desk& desk = DeskOf(3);
    Player().AddWork(1);
    desk.AddWork(eGrade::Manager, 1, 9);
    desk.DoWork();
    RunFor(3.1f);
    EXPECT_EQ(PileHP(3), std::vector<int> { 8 });
    Player().MinusHP(1000);
    RunFor(6.5f);
    EXPECT_EQ(PileHP(3), std::vector<int> { 8 });
}

// While a story is open whose questioner sits at this desk, the desk may not run empty. The item
// starts at HP 0, so either of the two calls would otherwise remove it; once the story is closed
// and the questioner reset, the same call does.
TEST_F(DeskTest, TheOwnersOpenStoryHoldsTheLastItemUntilItEnds)
{
    Desk& desk = DeskOf(2);
    desk.AddWork(eGrade::Employee, 1, 0);
    Registry().SetEventStory(true);
    Registry().SetEventStoryQuestionerGrade(2);
    desk.HardWorkLowRank();
    desk.AttackWork(3);
    EXPECT_EQ(desk.workCount(), 1);
    Registry().SetEventStory(false);
    Registry().SetEventStoryQuestionerGrade(0);
    desk.HardWorkLowRank();
    EXPECT_EQ(desk.workCount(), 0);
}

// Rebuilds the expected layout item by item. The bottom item is centred, odd positions lean 5 to
// the left and even ones 5 to the right, and positions 3 and 6 are mirrored.
TEST_F(DeskTest, PilesZigZagUpwardsAndFallBackWhenWorkGoes)
{
    Desk& desk = DeskOf(1);
    desk.AddWork(eGrade::Employee, 7, 1);
    float y = 0.0f;
    for (int p = 0; p < 7; ++p)
    {
        const Work& work = *desk.WorkAt(p);
        const engine::Transform& t = work.GetTransform();
        EXPECT_EQ(t.LocalScale().x, (p == 3 || p == 6) ? -1.0f : 1.0f) << p;
        EXPECT_EQ(t.LocalPosition().x, p == 0 ? 0.0f : (p % 2 == 1 ? -5.0f : 5.0f)) << p;
        EXPECT_FLOAT_EQ(t.LocalPosition().y, y) << p;
        const engine::UISprite& sprite = *work.Sprite();
        EXPECT_FALSE(sprite.IsMissing()) << sprite.SpriteName();
        const char last = sprite.SpriteName().back();
        // The next item starts at the top of this one, less 7 units for pictures whose name ends
        // in 1 or 4, which overlap. A sprite 40 high would lift the pile by 33 or by 40.
        y += static_cast<float>(sprite.Height()) - (last == '1' || last == '4' ? 7.0f : 0.0f);
    }
    EXPECT_FLOAT_EQ(desk.nextPosition().y, y);

    const engine::Vec3 beforeTop = desk.WorkAt(6)->GetTransform().LocalPosition();
    // The hit of 2 takes the top item from 1 to -1 and removes it, so the next free place falls
    // back to where that item stood.
    desk.AttackWork(2);
    EXPECT_FLOAT_EQ(desk.nextPosition().y, beforeTop.y);
    desk.AddWork(eGrade::Employee, 1, 1);
    EXPECT_EQ(desk.WorkObjectCount(), 7) << "the removed item's object is reused";
    EXPECT_FLOAT_EQ(desk.WorkAt(6)->GetTransform().LocalPosition().y, beforeTop.y);

    // Unlike a removal, which keeps the object for reuse, Clear leaves no work objects at all.
    desk.Clear();
    EXPECT_EQ(desk.WorkObjectCount(), 0);
    EXPECT_EQ(desk.workCount(), 0);
}

TEST_F(DeskTest, APileIsPressedDownBeforeItReachesTheNamePlateAbove)
{
    // Each front-row desk under the desk of the row above it (grades 1 to 4 under 5 to 8).
    for (int grade = 1; grade <= 4; ++grade)
    {
        SCOPED_TRACE(grade);
        Desk& desk = DeskOf(grade);
        const engine::GameObject& above = DeskOf(grade + 4).gradeLabel->GetGameObject();
        // The plate is 30 high and centred on its label, so its lower edge lies 15 below.
        const float plateBottom = above.GetTransform().WorldPosition().y - 15.0f;
        for (int items : { 2, 9, 20 })
        {
            desk.Clear();
            desk.AddWork(eGrade::Employee, items, 1);
            const engine::Transform& group = desk.workGroup->GetTransform();
            // nextPosition is in the group's own units, so it is scaled before it is added to the
            // group's world position. Leaving the scale out would give the height of the pile
            // before it was pressed down.
            const float top = group.WorldPosition().y + desk.nextPosition().y * group.LocalScale().y;
            // The bar over the pile reaches 10 units higher.
            EXPECT_LT(top + 10.0f, plateBottom) << items << " items";
            // The bar sits inside the squeezed group and has to undo its scale: with the group at
            // 0.5 the bar would need 2.
            EXPECT_FLOAT_EQ(desk.workBar->GetTransform().LocalScale().y * group.LocalScale().y, 1.0f)
                << "the bar keeps its size";
        }
    }
    // Starting again with one item shows that the squeeze from 20 items is lifted and does not
    // stick to the desk.
    DeskOf(1).Clear();
    DeskOf(1).AddWork(eGrade::Employee, 1, 1);
    EXPECT_FLOAT_EQ(DeskOf(1).workGroup->GetTransform().LocalScale().y, 1.0f) << "a low pile is drawn as it is";
}

// Desks are joined by &, each starting with its grade and followed by HP=giver pairs from the
// bottom of the pile up. So 3,12=4,7=4 is desk 3 with items of HP 12 and 7, both from grade 4.
// Empty desks are left out, and an ended game saves nothing.
TEST_F(DeskTest, WorkListStringRoundTripsTheOffice)
{
    Player().AddWork(2);
    DeskOf(3).AddWork(eGrade::AssistantManager, 1, 12);
    DeskOf(3).AddWork(eGrade::AssistantManager, 1, 7);
    DeskOf(1).AddWork(eGrade::Employee, 1, 5);
    const std::string text = WorkListStr::GetWorListStr(desks);
    EXPECT_EQ(text, "1,5=3&3,12=4,7=4");

    Registry().SetGameEnd(true);
    EXPECT_EQ(WorkListStr::GetWorListStr(desks), "");
    Registry().SetGameEnd(false);

    for (Desk* desk : desks)
        desk->Clear();
    // Clearing the desks is not relied on to reset the player's count. With it put back here, the
    // 2 checked below can only come from loading the two items of desk 3.
    Player().ResetCurrWorkCount();
    EXPECT_EQ(WorkListStr::GetWorListStr(desks), "");
    WorkListStr::SetWorkListStr(desks, text);
    EXPECT_EQ(WorkListStr::GetWorListStr(desks), text);
    EXPECT_EQ(Player().currWorkCount(), 2);
    // A loaded pile is already being worked on, unlike one made with AddWork, which waits to be
    // started.
    EXPECT_TRUE(DeskOf(1).isDoWork());
    EXPECT_EQ(DeskOf(1).WorkAt(0)->rewardMoney(), 3) << "rewards follow the senior grade's row";
}

// Loading skips the smallest broken part, with one warning for each, and keeps the rest. In
// 2,9=3,4=y,,5 the 9 survives and the last three parts are dropped, while an unreadable or
// out-of-range desk grade loses that desk's whole entry. An empty entry beside a stray & warns
// too, and an HP too large for an int is refused like any other bad number.
TEST_F(DeskTest, DamagedWorkListEntriesAreSkippedWithAWarning)
{
    struct Case
    {
        const char* text;
        // What desk 2 must hold afterwards, bottom first; the cases put their readable items on
        // that desk.
        std::vector<int> grade2HP;
        std::size_t warnings;
    };
    const Case cases[] = {
        { "2,9=3,4=3", { 9, 4 }, 0 },
        { "2,x=3,4=3", { 4 }, 1 },
        { "2,9=3,4=y,,5", { 9 }, 3 },
        { "two,9=3&2,1=3", { 1 }, 1 },
        { "13,9=3&0,1=1&2,6=3", { 6 }, 2 },
        { "2,9=13", {}, 1 },
        { "&2,8=3&", { 8 }, 2 },
        { "2,99999999999=3", {}, 1 },
    };
    for (const Case& c : cases)
    {
        // Desk and log start afresh for every case, so items or warnings of an earlier text cannot
        // be counted again.
        DeskOf(2).Clear();
        engine::LogCapture log;
        WorkListStr::SetWorkListStr(desks, c.text);
        EXPECT_EQ(PileHP(2), c.grade2HP) << c.text;
        EXPECT_EQ(log.Warnings().size(), c.warnings) << c.text;
    }
}

// Grade 5 is a valid grade, but only two desks are passed in. Desk 1 must still be loaded, and the
// warning names the grade that had no desk.
TEST_F(DeskTest, AnEntryForADeskTheOfficeLacksIsSkipped)
{
    std::array<Desk*, 2> fewer { desks[0], desks[1] };
    engine::LogCapture log;
    WorkListStr::SetWorkListStr(fewer, "1,2=3&5,3=6");
    EXPECT_EQ(PileHP(1), std::vector<int> { 2 });
    EXPECT_EQ(log.Warnings(), std::vector<std::string> { "WorkListStr:: SetWorkListStr - desk is null. grade: 5" });
}

// The button is switched on for grade 3 alone, the grade the player holds here.
TEST_F(DeskTest, OnlyThePlayersDeskTakesTaps)
{
    for (int g = 1; g <= 12; ++g)
        EXPECT_EQ(DeskOf(g).deskBtn->Enabled(), g == 3) << g;
}

// The fill is the top item's remaining HP over its starting HP. Taps take 2, so an item of 3 goes
// 3, 1, gone: full, one third, then the bar starts full again for the item below. Four taps finish
// both items.
TEST_F(DeskTest, ThePlayersBarFollowsTheTopItemsRemainingWork)
{
    Desk& mine = DeskOf(3);
    Player().AddWork(2);
    mine.AddWork(eGrade::Manager, 2, -1); // fresh: HP 3
    ASSERT_TRUE(mine.workBar->ActiveSelf());
    EXPECT_FLOAT_EQ(mine.workBarFill->FillAmount(), 1.0f);
    mine.OnClickMyDesk(); // a tap hits 2
    EXPECT_FLOAT_EQ(mine.workBarFill->FillAmount(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(mine.workBar->GetTransform().LocalPosition().y, mine.nextPosition().y) << "over the pile";
    mine.OnClickMyDesk(); // the top item goes; the next is whole
    EXPECT_EQ(mine.workCount(), 1);
    EXPECT_FLOAT_EQ(mine.workBarFill->FillAmount(), 1.0f);
    mine.OnClickMyDesk();
    mine.OnClickMyDesk();
    EXPECT_EQ(mine.workCount(), 0);
    EXPECT_FALSE(mine.workBar->ActiveSelf()) << "no bar over an empty desk";

    // Waits for the labels of the player's own taps to fade, so that the empty list further down
    // speaks for the coworker's hit only.
    RunFor(1.0f);
    Desk& other = DeskOf(1);
    other.AddWork(eGrade::Employee, 1, -1);
    other.AttackWork(1);
    EXPECT_FALSE(other.workBar->ActiveSelf()) << "only the player's desk shows its bar";
    EXPECT_TRUE(Floating().empty()) << "coworkers' hits float nothing";
}

TEST_F(DeskTest, EveryHitOnThePlayersDeskFloatsItsWorkAndTheNumberGoes)
{
    Desk& mine = DeskOf(3);
    Player().AddWork(1);
    mine.AddWork(eGrade::Manager, 1, 50);
    mine.OnClickMyDesk();
    EXPECT_EQ(Floating(), std::vector<std::string> { "+2" });
    RunFor(1.0f);
    EXPECT_TRUE(Floating().empty()) << "risen and faded";

    // Sends three more hits than there are labels without letting time pass, so none can fade and
    // free its place.
    for (int i = 0; i < FloatingTextPool::kSize + 3; ++i)
        mine.AttackWork(1);
    EXPECT_LE(texts->ShownCount(), FloatingTextPool::kSize) << "fast hits reuse the few labels";
}

// What a floating label covers, in the world.
struct Box
{
    float left;
    float right;
    float bottom;
    float top;
};

// Treats the label's position as its centre: a text 40 wide and 20 high at (100, 50) covers 80 to
// 120 across and 40 to 60 up.
Box BoxOf(const engine::GameObject& entry)
{
    const engine::TextSize size = entry.GetComponent<engine::UILabel>()->PrintedSize();
    const engine::Vec3 at = entry.GetTransform().WorldPosition();
    return { at.x - size.width / 2, at.x + size.width / 2, at.y - size.height / 2, at.y + size.height / 2 };
}

// Passing true makes the fixture measure with the game's font; the same desks are built as for the
// plain tests.
class DeskPictureTest : public DeskTest
{
protected:
    DeskPictureTest()
        : DeskTest(true)
    {
    }
};

// Measured with the game's font: a hit and two items paid in the same frame rise over the
// player's own plate and under the plates of the row behind, each clear of the others, on a
// low pile and on the highest.
TEST_F(DeskPictureTest, TextsShownTogetherStackInsideTheirOwnRow)
{
    constexpr float kPlateHalfHeight = 15.0f;
    for (int grade = 1; grade <= 12; ++grade)
        for (int items : { 1, 20 })
        {
            SCOPED_TRACE(engine::Format("grade {0}, {1} items", grade, items));
            MakePlayer(grade);
            Desk& mine = DeskOf(grade);
            mine.Clear();
            mine.AddWork(eGrade::Employee, items, 50);
            const float floor = mine.gradeLabel->GetTransform().WorldPosition().y + kPlateHalfHeight;
            // Stays at the largest float when no row lies behind, so the back row has no upper
            // limit. Otherwise the lowest plate edge of the next row counts.
            float ceiling = std::numeric_limits<float>::max();
            for (int above = 1; above <= 12; ++above)
                if (OfficeLayout::Row(above) == OfficeLayout::Row(grade) + 1)
                    ceiling = std::min(
                        ceiling, DeskOf(above).gradeLabel->GetTransform().WorldPosition().y - kPlateHalfHeight);
            // HP 50 survives the hit, so the pile keeps its height and the labels come only from
            // this hit and the two rewards.
            mine.AttackWork(1);
            mine.ShowReward(1234, 56);
            mine.ShowReward(7, 8);
            const std::vector<std::string> shown = Floating();
            // Older labels may give way when room is short, but the latest pay has to be among
            // those shown.
            for (const char* latest : { "+₩7", "EXP +8" })
                EXPECT_NE(std::find(shown.begin(), shown.end(), latest), shown.end()) << latest << " always shows";
            for (int step = 0; step < 10; ++step)
            {
                std::vector<Box> boxes;
                for (int i = 0; i < FloatingTextPool::kSize; ++i)
                    if (const engine::GameObject* entry
                        = texts->GetGameObject().FindChild(engine::Format("text{0:00}", i));
                        entry && entry->ActiveSelf())
                        boxes.push_back(BoxOf(*entry));
                for (std::size_t a = 0; a < boxes.size(); ++a)
                {
                    EXPECT_GE(boxes[a].bottom, floor) << "over the desk's own plate, step " << step;
                    EXPECT_LE(boxes[a].top, ceiling) << "over the row behind, step " << step;
                    // Two boxes are clear of each other when they are apart on either axis; edges
                    // that just touch are allowed. Each pair is compared once.
                    for (std::size_t b = a + 1; b < boxes.size(); ++b)
                        EXPECT_TRUE(boxes[a].right <= boxes[b].left || boxes[b].right <= boxes[a].left
                            || boxes[a].top <= boxes[b].bottom || boxes[b].top <= boxes[a].bottom)
                            << "labels " << a << " and " << b << " overlap, step " << step;
                }
                RunFor(0.1f);
            }
            // The pool is shared by all rounds, so it has to be empty before the next one, or old
            // labels would be measured against another desk's limits.
            RunFor(1.0f);
            ASSERT_TRUE(Floating().empty());
        }
    // The empty desk's hint: low over the row's desks, under the faces and inside the frame.
    for (int grade = 1; grade <= 12; ++grade)
    {
        SCOPED_TRACE(engine::Format("hint at grade {0}", grade));
        MakePlayer(grade);
        Desk& mine = DeskOf(grade);
        mine.Clear();
        // With the pile cleared this tap does no work and brings up the hint instead.
        mine.OnClickMyDesk();
        const float face = mine.GetTransform().WorldPosition().y + 45.0f; // the seat
        const float floor = mine.gradeLabel->GetTransform().WorldPosition().y + kPlateHalfHeight;
        for (int step = 0; step < 10; ++step)
        {
            for (int i = 0; i < FloatingTextPool::kSize; ++i)
                if (const engine::GameObject* entry = texts->GetGameObject().FindChild(engine::Format("text{0:00}", i));
                    entry && entry->ActiveSelf())
                {
                    const Box box = BoxOf(*entry);
                    EXPECT_GE(box.bottom, floor) << "step " << step;
                    EXPECT_LE(box.top, face + 10.0f) << "step " << step;
                    // The frame is 720 wide and centred on 0, so the hint must fit even at the
                    // outermost desks.
                    EXPECT_GE(box.left, -360.0f) << "step " << step;
                    EXPECT_LE(box.right, 360.0f) << "step " << step;
                }
            RunFor(0.1f);
        }
        RunFor(1.0f);
    }
}

// Pay is grouped in thousands, 1234 becoming 1,234, and experience gets a label of its own. The
// zero reward comes in the same frame, so the count staying at 2 means that it added nothing.
TEST_F(DeskTest, AFinishedItemFloatsItsPayOverThePile)
{
    Desk& mine = DeskOf(3);
    mine.ShowReward(1234, 6);
    EXPECT_EQ(Floating(), (std::vector<std::string> { "+₩1,234", "EXP +6" }));
    mine.ShowReward(0, 0);
    EXPECT_EQ(Floating().size(), 2u) << "nothing for nothing";
}

TEST_F(DeskTest, AFinishedItemFliesItsCoinAndExperienceToTheTopBar)
{
    HudFlightPool& flights = HudFlightPool::Create(world.CreateObject("Top"), 0);
    const engine::Vec3 money { -300, 560, 0 };
    const engine::Vec3 experience { 75, 600, 0 };
    flights.SetTargets(money, experience);
    Desk& mine = DeskOf(3);
    // The fixture sets no flight pool, so the test hands one over itself.
    mine.hudFlights = &flights;
    mine.ShowReward(12, 0);
    EXPECT_EQ(flights.FlyingCount(), 1) << "no experience, no experience flying";
    mine.ShowReward(12, 6);
    EXPECT_EQ(flights.FlyingCount(), 3);
    // The first reward took flight00 for its coin, so the second one's coin is flight01 and its
    // experience flight02.
    const engine::GameObject& coin = *flights.GetGameObject().FindChild("flight01");
    const engine::GameObject& exp = *flights.GetGameObject().FindChild("flight02");
    EXPECT_EQ(coin.GetComponent<engine::UISprite>()->SpriteName(), "GoldIcon_1");
    EXPECT_EQ(exp.GetComponent<engine::UISprite>()->SpriteName(), "ExpIcon");
    const float startY = coin.GetTransform().WorldPosition().y;
    EXPECT_LT(startY, money.y) << "it starts at the desk";
    RunFor(HudFlightPool::kFlightSeconds / 2);
    EXPECT_GT(coin.GetTransform().WorldPosition().y, startY) << "on its way up";
    // One and a half flight times have now passed in all, so both icons have landed. The entries
    // still exist in the pool, hidden, and keep their last place, which is why their positions can
    // be read.
    RunFor(HudFlightPool::kFlightSeconds);
    EXPECT_EQ(flights.FlyingCount(), 0) << "gone once it lands";
    EXPECT_FLOAT_EQ(coin.GetTransform().WorldPosition().x, money.x);
    EXPECT_FLOAT_EQ(exp.GetTransform().WorldPosition().y, experience.y);
    mine.ShowReward(0, 0);
    EXPECT_EQ(flights.FlyingCount(), 0) << "nothing for nothing";
}

// The second tap comes while the hint is still up and must not add another. The shake starts in
// the tap itself, as no time passes before the position is compared, and it must end exactly where
// it began.
TEST_F(DeskTest, AnEmptyDeskAnswersATapWithAShakeAndOneHint)
{
    Desk& mine = DeskOf(3);
    const engine::Vec3 rest = mine.GetTransform().LocalPosition();
    int taps = 0;
    mine.SetClickMyDeskCallback([&] { ++taps; });
    mine.OnClickMyDesk();
    mine.OnClickMyDesk();
    EXPECT_EQ(Floating(), std::vector<std::string> { "Nothing to do. Take a coworker's request." });
    EXPECT_NE(mine.GetTransform().LocalPosition().x, rest.x) << "nudged aside";
    EXPECT_EQ(taps, 0) << "an empty desk's tap is no work tap";
    RunFor(1.0f);
    EXPECT_EQ(mine.GetTransform().LocalPosition().x, rest.x) << "back in its place";
    EXPECT_TRUE(Floating().empty());

    Registry().SetGamePause();
    mine.OnClickMyDesk();
    EXPECT_TRUE(Floating().empty()) << "no hint while paused";
}

// Derives from OfficeTest directly, since only a label pool is needed and not the twelve desks.
class DeskTextFitTest : public OfficeTest
{
protected:
    DeskTextFitTest()
        : OfficeTest(true)
    {
    }
};

// Measured with the game's font in both languages: the empty desk's hint on one line inside the
// frame, and the largest pay and hit on one line inside the frame from the rightmost pile.
TEST_F(DeskTextFitTest, TheHintAndTheLargestPayFitTheFrame)
{
    constexpr float kRightmostPile = 155.0f; // the intern's desk at 200, its pile 45 left of it
    // The label is centred on the pile, so the nearer frame edge allows 360 - 155 = 205 on each
    // side, 410 in all.
    constexpr float kPayRoom = 2.0f * (360.0f - kRightmostPile);
    engine::GameObject& office = world.CreateObject("Office");
    FloatingTextPool& texts = FloatingTextPool::Create(office, 0);
    for (const auto language : kShippedLanguages)
    {
        SCOPED_TRACE(static_cast<int>(language));
        LoadShippedTexts(language);
        const LocalizeManager& words = LocalizeManager::Instance();
        // The longest number an int can give, 2,147,483,647 with its separators.
        const std::string largest = engine::GroupedNumber(std::numeric_limits<int>::max());
        for (const char* key : { "GainMoney", "GainExp" })
            TextFit::ExpectOneLine(texts.Show(engine::Format(words.Get(key), largest), {}, {}, 24), kPayRoom);
        // A tap's hit, in its larger font.
        TextFit::ExpectOneLine(texts.Show("+" + engine::ToText(std::numeric_limits<int>::max()), {}, {}, 36), kPayRoom);
        // 700 of the frame's 720 units leaves 10 free on each side.
        TextFit::ExpectOneLine(texts.Show(words.Get("EmptyDeskHint"), {}, {}, 24), 700.0f);
    }
}

} // namespace
