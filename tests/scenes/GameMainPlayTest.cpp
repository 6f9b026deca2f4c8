/*
 * Exercises the office scene one event at a time: a tap, a message, an input event or a direct
 * call on the scene, followed by checks on the player's counters, the desks' piles and the
 * registry. A pile or grade needed at the start is set before EnterOffice, because the desks are
 * filled from the work list string while the scene comes up. HP, money and item HP are read just
 * before the event, so the checks measure only what it changed.
 */
#include "GameMainTestSupport.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "office/Character.h"
#include "office/Desk.h"
#include "office/Work.h"

// The office played through taps, the way a player plays it.
namespace
{

constexpr int kPass = 1;

std::string DeskPath(int grade)
{
    // The grade is padded to two digits, so grade 3 gives Desk03 and grade 12 gives Desk12.
    return engine::Format("UI Root/GameMain/Staff/Desk{0:00}", grade);
}
std::string CharacterPath(int grade)
{
    return engine::Format("UI Root/GameMain/Staff/Character{0:00}", grade);
}
// The coworker's picture takes its taps.
std::string TapArea(int grade)
{
    return CharacterPath(grade) + "/characterImg";
}

// A coworker put into a state at once, as its timer would have put it.
void PutInState(Character& character, Character::eState state)
{
    // This sets the coworker's side only. Tests follow it with StartHelp or StartSleep on the
    // scene, after which a tap can settle the request and totalHelpCount can be checked.
    character.Init(state);
    character.Do();
}

using PlayTest = GameMainTest;

TEST_F(PlayTest, ATapOnTheOwnDeskClearsWorkPaysAndCostsHp)
{
    // The string holds the desk's grade, then one HP=number pair for each item. Here desk 1 gets
    // two items with 0 HP, so a single tap finishes one and the count goes from 2 to 1.
    Registry().SetWorkListStr("1,0=1,0=1");
    EnterOffice();
    ASSERT_EQ(Player().currWorkCount(), 2);
    const int money = Player().money();
    const int hp = Player().hp();
    Draws({ kPass, kPass });
    ASSERT_TRUE(Harness().Tap(DeskPath(1)));
    EXPECT_EQ(Player().currWorkCount(), 1);
    EXPECT_GT(Player().money(), money);
    EXPECT_EQ(Player().hp(), hp - Player().touchHPConsume());
    EXPECT_EQ(Main().myDesk()->workCount(), 1);
}

TEST_F(PlayTest, AHelpRequestIsTakenOntoTheOwnDeskOrRefusedForLackOfRoom)
{
    EnterOffice();
    Character& asker = *Main().CharacterAt(3);
    PutInState(asker, Character::eState::Helping);
    Main().StartHelp();
    ASSERT_TRUE(Harness().Tap(TapArea(3)));
    EXPECT_EQ(Main().totalHelpCount(), 0);
    // The player's counter and the desk's pile are kept separately and have to grow by the same
    // amount.
    EXPECT_EQ(Player().currWorkCount(), asker.workCount);
    EXPECT_EQ(Main().myDesk()->workCount(), asker.workCount);
    EXPECT_FALSE(Main().isAlertShown());

    // The desk is full now: the next request stays open and the notice shows.
    Player().SetCurrWorkCount(Registry().GetMyGradeData()->availableWork());
    // Raising the player's counter to the grade's limit is enough for a refusal; no items are
    // added to the desk. The first tap ended the earlier request, so the state has to be set
    // again.
    PutInState(asker, Character::eState::Helping);
    Main().StartHelp();
    ASSERT_TRUE(Harness().Tap(TapArea(3)));
    EXPECT_EQ(Main().totalHelpCount(), 1);
    EXPECT_TRUE(Main().isAlertShown());
    Harness().RunFor(2.0f);
    EXPECT_FALSE(Main().isAlertShown());
}

TEST_F(PlayTest, ASleeperWokenGetsThreeItemsAndCostsHp)
{
    SetGrade(5);
    EnterOffice();
    Character& sleeper = *Main().CharacterAt(2);
    PutInState(sleeper, Character::eState::Sleep);
    Main().StartSleep();
    const int hp = Player().hp();
    ASSERT_TRUE(Harness().Tap(TapArea(2)));
    EXPECT_EQ(Main().DeskAt(2)->workCount(), 3);
    // The cost comes from the sleeper's grade data, not from that of the grade 5 player.
    EXPECT_EQ(Player().hp(), hp - Registry().GetGradeData(2)->lowRankMinusHPAtAddWork());
    EXPECT_EQ(Main().totalHelpCount(), 0);
    EXPECT_EQ(sleeper.state(), Character::eState::Working);
}

TEST_F(PlayTest, ASpurHitsTheLowerDeskAndCostsHp)
{
    Registry().SetWorkListStr("2,9=6,9=6");
    SetGrade(6);
    EnterOffice();
    Character& worker = *Main().CharacterAt(2);
    ASSERT_EQ(worker.state(), Character::eState::Working);
    const int hp = Player().hp();
    // The hit lands on the last item, index 1 in a pile of two. The pointer is read again after
    // the tap, so the item must outlive the hit.
    const Work* top = Main().DeskAt(2)->WorkAt(Main().DeskAt(2)->workCount() - 1);
    ASSERT_NE(top, nullptr);
    const int itemHP = top->HP();
    ASSERT_TRUE(Harness().Tap(TapArea(2)));
    EXPECT_EQ(Registry().clickLowRankHardWorkCount(), 1);
    EXPECT_EQ(Player().hp(), hp - Registry().GetGradeData(2)->lowRankTouchHPConsume());
    EXPECT_LT(top->HP(), itemHP);
}

TEST_F(PlayTest, AWonPromotionMovesThePileWithItsHpToTheNewDesk)
{
    // Different HP values, 7 and 2, reveal a pile that arrives reversed or with its HP reset.
    Registry().SetWorkListStr("3,7=5,2=5");
    SetGrade(3);
    EnterOffice();
    ASSERT_EQ(Main().DeskAt(3)->workCount(), 2);
    Main().ShowSuccessPopup();
    Harness().Step();
    EXPECT_EQ(Player().grade(), 4);
    EXPECT_EQ(Main().myDesk(), Main().DeskAt(4));
    EXPECT_EQ(Main().DeskAt(3)->workCount(), 0);
    ASSERT_EQ(Main().DeskAt(4)->workCount(), 2);
    EXPECT_EQ(Main().DeskAt(4)->WorkAt(0)->HP(), 7);
    EXPECT_EQ(Main().DeskAt(4)->WorkAt(1)->HP(), 2);
    EXPECT_EQ(Player().currWorkCount(), 2);
    // The coworker who sat there is gone; the one left behind is back at its desk.
    EXPECT_FALSE(Harness().Find(CharacterPath(4))->ActiveSelf());
    EXPECT_TRUE(Harness().Find(CharacterPath(3))->ActiveSelf());
    EXPECT_EQ(GameManager::Instance().workListStr().empty(), false);
}

TEST_F(PlayTest, PauseAndQuitSaveThePiles)
{
    Registry().SetWorkListStr("1,3=1");
    EnterOffice();
    // Blanking the registry's copy after loading means the string found later can only have been
    // rebuilt from the desks by the pause.
    Registry().SetWorkListStr("");
    Harness().Send({ engine::InputEvent::Type::Pause });
    Harness().Step();
    EXPECT_EQ(Registry().workListStr(), "1,3=1");
    EXPECT_EQ(GuardedKeyStore::GetString("workListStr"), "1,3=1");
}

TEST_F(PlayTest, ASaveNamingAGradeBeyondTheDesksWarnsAndRuns)
{
    Registry().SetWorkListStr("1,abc&99,3=1&1,3=1");
    // The capture has to exist before EnterOffice, since the bad entries are met while the save is
    // loaded.
    engine::LogCapture log;
    EnterOffice();
    EXPECT_EQ(Main().myDesk()->workCount(), 1);
    EXPECT_FALSE(log.Lines().empty());
}

} // namespace

namespace
{

using PromotionMessageTest = GameMainTest;

TEST_F(PromotionMessageTest, APresidentAskedForAPromotionKeepsGradeAndPile)
{
    Registry().SetWorkListStr("12,3=1");
    SetGrade(12);
    EnterOffice();
    // Starting the capture after the scene is up keeps loading messages out, so a line found here
    // comes from the refused promotion.
    engine::LogCapture log;
    MessageManager::Instance().SendMessage(eMessageReceiver::GameMain, eMessageType::Test_UpgrdaeGrade, "");
    EXPECT_EQ(Player().grade(), 12);
    EXPECT_EQ(Main().myDesk()->workCount(), 1);
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_FALSE(log.Lines().empty());
}

} // namespace

namespace
{

using StoryQuestionerTest = GameMainTest;

TEST_F(StoryQuestionerTest, ADrawnStoryMarksItsQuestionerWhoseTapOpensTheStory)
{
    SetGrade(2);
    EnterOffice();
    Main().StartEventStory();
    ASSERT_TRUE(Registry().isEventStory());
    // The questioner is drawn, so its grade is read from the registry rather than assumed, and
    // before the tap, which ends the event.
    const int questioner = Registry().eventStoryQuestionerGrade();
    ASSERT_GT(questioner, 0);
    Character& asker = *Main().CharacterAt(questioner);
    EXPECT_EQ(asker.state(), Character::eState::EventStory);
    Harness().RunFor(1.0f);
    ASSERT_TRUE(Harness().Tap(CharacterPath(questioner) + "/eventSprite"));
    Harness().Step();
    EXPECT_TRUE(IsOpen("EventStoryPopup"));
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_FALSE(Registry().isEventStory());
}

} // namespace
