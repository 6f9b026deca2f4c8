/*
 * Runs coworkers through their request states on simulated time and checks what they report to the
 * office. Behaviour depends on a coworker's grade compared with the player's: higher ones ask for
 * help, lower ones may fall asleep, equal ones stay idle. Coworker builds one and routes its
 * callbacks into journal, so a test can compare the order of events; RunUntilChange advances
 * frames up to a time limit. SetUp makes escaping the endings certain, which keeps chance out of
 * the tests, and a test that wants an ending lowers the value to 0.
 */
#include "office/Character.h"

#include "OfficeTestSupport.h"
#include "engine/Format.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UISprite.h"
#include "office/CharacterMoney.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using State = Character::eState;

class CharacterTest : public OfficeTest
{
protected:
    void SetUp() override
    {
        OfficeTest::SetUp();
        for (eGameEndType type : { eGameEndType::NotWork, eGameEndType::NoAnswer, eGameEndType::JuniorEmployeeNoWork })
            Escape(type, 100.0f);
    }

    // The chance of escaping an ending: 100 never ends the career, 0 always does.
    static void Escape(eGameEndType type, float percent)
    {
        const int index = static_cast<int>(type);
        Registry().AddRetirementData(index,
            std::make_shared<RetirementData>(RetirementData::Row { .index = index,
                .type = "t",
                .percent = percent,
                .increasedPercent = 10.0f,
                .maxPercent = 99.9f,
                .gameEndTextImgPath = "Img_EndText01" }));
        // A test may call this again for a type SetUp has already entered, so an existing entry is
        // changed instead of added twice.
        if (Registry().retirementPercentList().Contains(index))
            Registry().ChangeRetirementPercent(index, percent);
        else
            Registry().AddRetirementPercent(index, percent);
    }

    // A coworker of the grade with every callback written to the journal.
    Character& Coworker(int grade, State state = State::StandBy)
    {
        Character& c = Character::Create(office, static_cast<eGrade>(grade));
        c.Init(state);
        c.SetStartHelp([this] { journal.push_back("startHelp"); });
        c.SetClickHelpCallback([this](eGrade g, int n)
            { journal.push_back(engine::Format("clickHelp {0} {1}", static_cast<int>(g), n)); });
        c.SetStartSleep([this] { journal.push_back("startSleep"); });
        c.SetClickWakeUpCallback(
            [this](eGrade g) { journal.push_back(engine::Format("wakeUp {0}", static_cast<int>(g))); });
        c.SetClickEventStoryCallback(
            [this](int i, const std::string& img) { journal.push_back(engine::Format("story {0} {1}", i, img)); });
        c.SetGameEndCallback([this](eGameEndType t, int i)
            { journal.push_back(engine::Format("gameEnd {0} {1}", static_cast<int>(t), i)); });
        c.SetClickHardWorkCallback(
            [this](eGrade g) { journal.push_back(engine::Format("hardWork {0}", static_cast<int>(g))); });
        c.SetNotWorkCallback([this] { journal.push_back("notWork"); });
        c.SetDropRequestCallback([this] { journal.push_back("drop"); });
        return c;
    }

    // Runs until the coworker leaves its state, at most the given time.
    State RunUntilChange(Character& c, float maxSeconds)
    {
        const State from = c.state();
        // Reaching the limit returns the unchanged state, so a caller's comparison fails instead
        // of the loop hanging. The limits in the tests lie a little above the expected wait, to
        // leave room for whole frames; they catch a late change, not an early one.
        for (float t = 0.0f; t < maxSeconds && c.state() == from; t += engine::Harness::kFrameTime)
            Frame();
        return c.state();
    }

    static bool Shown(const engine::ObjectRef<engine::UISprite>& sprite)
    {
        return sprite && sprite->GetGameObject().ActiveSelf();
    }

    engine::GameObject& office = world.CreateObject("Office");
    std::vector<std::string> journal;
};

// The player is grade 3, so a grade 5 coworker waits 30 s, asks for 10 s and then spends 15 s in
// emergency, where the help icon loses its red. Running out returns it to stand-by and reports
// notWork, as the escape chance is 100.
TEST_F(CharacterTest, AHigherGradeLeftAloneAsksRunsOutAndCountsAsNotWorked)
{
    Character& boss = Coworker(5);
    EXPECT_EQ(boss.rankType(), eRankType::HighRank);
    EXPECT_FLOAT_EQ(boss.helpMaxTime(), 30.0f);
    EXPECT_EQ(RunUntilChange(boss, 31.0f), State::Helping);
    EXPECT_TRUE(Shown(boss.helpSprite));
    EXPECT_EQ(RunUntilChange(boss, 10.5f), State::Emergency);
    EXPECT_EQ(boss.helpSprite->GetColor().g, 1.0f);
    EXPECT_EQ(boss.helpSprite->GetColor().r, 0.0f);
    EXPECT_EQ(RunUntilChange(boss, 15.5f), State::StandBy);
    EXPECT_FALSE(Shown(boss.helpSprite));
    EXPECT_EQ(journal, (std::vector<std::string> { "startHelp", "notWork" }));
}

TEST_F(CharacterTest, UnansweredRequestsCanEndTheCareer)
{
    Escape(eGameEndType::NotWork, 0.0f);
    Escape(eGameEndType::JuniorEmployeeNoWork, 0.0f);
    MakePlayer(6);
    Character& high = Coworker(8);
    Coworker(2);
    // One round of the high coworker takes 30 + 10 + 15 = 55 s, so 56 s hold exactly one. The low
    // one's round is about 15 s, so it may run out more than once. With a chance of 0 the ending
    // replaces the notWork report.
    RunFor(56.0f);
    EXPECT_EQ(high.state(), State::StandBy);
    auto count = [&](const char* line) { return std::count(journal.begin(), journal.end(), line); };
    EXPECT_EQ(count("gameEnd 2 2"), 1);
    EXPECT_GE(count("gameEnd 9 9"), 1);
    EXPECT_EQ(count("notWork"), 0);
}

TEST_F(CharacterTest, ALowerGradeSleepsOnlyFromGradeFourAndRunsOutAfterTenSeconds)
{
    Character& intern = Coworker(1);
    RunFor(40.0f);
    EXPECT_EQ(intern.state(), State::StandBy);
    EXPECT_TRUE(intern.isPassTime()) << "below grade 4 the stand-by timer stops";

    // The first coworker stays in the office, and its stopped timer is not started by the
    // promotion: the exact journal below holds one sleep and one miss, both from the second
    // coworker.
    MakePlayer(4);
    Character& sleeper = Coworker(2);
    EXPECT_EQ(RunUntilChange(sleeper, 5.1f), State::Sleep);
    EXPECT_TRUE(Shown(sleeper.sleepSprite));
    EXPECT_EQ(RunUntilChange(sleeper, 5.1f), State::SleepEmergency);
    EXPECT_EQ(RunUntilChange(sleeper, 5.1f), State::StandBy);
    EXPECT_FALSE(Shown(sleeper.sleepSprite));
    EXPECT_EQ(journal, (std::vector<std::string> { "startSleep", "notWork" }));
}

TEST_F(CharacterTest, AnEqualGradeNeverAsks)
{
    Character& peer = Coworker(3);
    RunFor(120.0f, 0.25f);
    EXPECT_EQ(peer.state(), State::StandBy);
    EXPECT_TRUE(journal.empty());
}

TEST_F(CharacterTest, AHelpTapTakesTheWorkOnlyWhenItAllFits)
{
    // Grade 3 has room for 7 items; the coworker hands over 2 per answer.
    struct Case
    {
        int onDesk;
        State after;
    };
    // 5 + 2 = 7 just fits and the request closes; 6 + 2 = 8 is too much, so it stays open.
    for (const Case c : { Case { 5, State::StandBy }, Case { 6, State::Helping } })
    {
        journal.clear();
        Player().SetCurrWorkCount(c.onDesk);
        Character& high = Coworker(6);
        high.workCount = 2;
        RunUntilChange(high, 31.0f);
        high.OnClickCharacter();
        EXPECT_EQ(high.state(), c.after) << c.onDesk;
        EXPECT_EQ(high.isHelping(), c.after == State::Helping) << c.onDesk;
        // The coworker of the first pass is still in the office and writes to the same journal, so
        // the last line is the one to read after the tap.
        EXPECT_EQ(journal.back(), "clickHelp 6 2") << "the office always hears the tap";
    }
}

TEST_F(CharacterTest, AWakeUpTapStartsWorkUntilTheDeskIsDone)
{
    MakePlayer(5);
    Character& low = Coworker(2);
    RunUntilChange(low, 5.1f);
    low.OnClickCharacter();
    EXPECT_EQ(low.state(), State::Working);
    EXPECT_TRUE(low.isWorking());
    EXPECT_TRUE(low.isPassTime());
    EXPECT_FALSE(Shown(low.sleepSprite));
    // Twenty seconds are four times the wait that led to sleep, yet the state holds.
    // SetLowRankCompleteWork has to be called from outside to end it.
    RunFor(20.0f);
    EXPECT_EQ(low.state(), State::Working) << "works until its desk is empty";
    low.SetLowRankCompleteWork();
    EXPECT_EQ(low.state(), State::StandBy);
    EXPECT_EQ(journal, (std::vector<std::string> { "startSleep", "wakeUp 2" }));
}

TEST_F(CharacterTest, SpurringNeedsGradeSixAndWaitsForTheFlames)
{
    Character& low = Coworker(2, State::Working);
    low.OnClickCharacter();
    EXPECT_TRUE(journal.empty()) << "grade 3 cannot spur";

    MakePlayer(6);
    // The coworker was created under a grade 3 player and has to compare ranks again after the
    // promotion.
    low.RefreshRankType();
    low.OnClickCharacter();
    // Two taps at once count as one, and a third at 0.3 s is ignored while the flames burn. At 0.6
    // s they are out, so the fourth tap adds the second line.
    low.OnClickCharacter();
    EXPECT_TRUE(Shown(low.fireEffectSprite));
    EXPECT_TRUE(low.isShowHardWork());
    RunFor(0.3f);
    low.OnClickCharacter();
    EXPECT_EQ(journal, std::vector<std::string> { "hardWork 2" });
    RunFor(0.3f);
    EXPECT_FALSE(Shown(low.fireEffectSprite));
    low.OnClickCharacter();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(CharacterTest, AnEventStoryWaitsTenSecondsBesideThePlayer)
{
    Escape(eGameEndType::NoAnswer, 0.0f);
    Character& asker = Coworker(7);
    asker.ChangeEventStroyState(42);
    EXPECT_TRUE(Registry().isEventStory());
    EXPECT_EQ(Registry().eventStoryQuestionerGrade(), 7);
    EXPECT_TRUE(Shown(asker.eventSprite));
    // The player sits at seat 3, index 2. The asker stands 80 beside it and goes back to its own
    // seat 7, index 6, when the time is up.
    EXPECT_FLOAT_EQ(asker.GetTransform().LocalPosition().x, Registry().charPosArr[2].x + 80.0f);
    EXPECT_EQ(RunUntilChange(asker, 10.5f), State::StandBy);
    EXPECT_FALSE(Registry().isEventStory());
    EXPECT_EQ(Registry().eventStoryQuestionerGrade(), 0);
    EXPECT_FLOAT_EQ(asker.GetTransform().LocalPosition().x, Registry().charPosArr[6].x);
    EXPECT_EQ(journal, std::vector<std::string> { "gameEnd 4 4" });

    journal.clear();
    asker.ChangeEventStroyState(43);
    // A tap in time hands over the story and must not report an ending, even though the escape
    // chance is still 0.
    asker.OnClickCharacter();
    EXPECT_EQ(journal, std::vector<std::string> { "story 43 Character_Grade07_01" });
    EXPECT_FALSE(Registry().isEventStory());
}

TEST_F(CharacterTest, AStoryOverAnOpenRequestCountsTheRequestOff)
{
    MakePlayer(5);
    Character& high = Coworker(8);
    Character& low = Coworker(2);
    // The low coworker falls asleep during this wait and writes to the journal too, so the test
    // counts the drop lines alone.
    RunUntilChange(high, 31.0f);
    ASSERT_TRUE(high.isHelping());
    high.ChangeEventStroyState(1);
    EXPECT_FALSE(Shown(high.helpSprite));
    high.EndEventStory();
    low.Init(State::Sleep);
    low.Do();
    low.ChangeEventStroyState(2);
    std::vector<std::string> drops;
    for (const std::string& line : journal)
        if (line == "drop")
            drops.push_back(line);
    EXPECT_EQ(drops.size(), 2u);
    high.ChangeEventStroyState(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "drop"), 2) << "no request, nothing to count off";
}

TEST_F(CharacterTest, FeverWakesSleepersEndsStoriesAndHurriesHigherGrades)
{
    MakePlayer(5);
    Character& sleeper = Coworker(2);
    Character& asker = Coworker(3, State::Working);
    Character& high = Coworker(9);
    RunUntilChange(sleeper, 5.1f);
    asker.ChangeEventStroyState(7);
    journal.clear();

    Registry().StartFeverTime();
    for (Character* c : { &sleeper, &asker, &high })
        c->StartFeverTime();
    EXPECT_EQ(sleeper.state(), State::StandBy);
    EXPECT_FALSE(sleeper.isSleep());
    // The asker's story is no request, so it adds no drop of its own.
    EXPECT_EQ(journal, std::vector<std::string> { "drop" }) << "the woken sleeper's request is counted off";
    EXPECT_EQ(asker.state(), State::Working) << "a lower-grade questioner goes back to its pile";
    EXPECT_EQ(Registry().eventStoryQuestionerGrade(), 0) << "so its desk can lose work again";
    EXPECT_FALSE(Registry().isEventStory());
    EXPECT_FLOAT_EQ(high.helpMaxTime(), 4.0f);
    // About 25 s of the high coworker's wait were left; the shorter maximum has to cut the running
    // timer too, not just the next one.
    EXPECT_LE(high.remainTime(), 4.0f);
    for (Character* c : { &sleeper, &asker, &high })
        EXPECT_TRUE(Shown(c->fireEffectSprite));

    EXPECT_EQ(RunUntilChange(high, 4.1f), State::Helping);
    RunUntilChange(high, 10.5f);
    EXPECT_EQ(high.state(), State::Emergency);
    EXPECT_EQ(high.helpSprite->GetColor().r, 1.0f) << "no emergency look in fever time";
    RunFor(6.0f);
    EXPECT_NE(sleeper.state(), State::Sleep) << "nobody sleeps in fever time";

    Registry().EndFeverTime();
    high.EndFeverTime();
    EXPECT_FLOAT_EQ(high.helpMaxTime(), 30.0f);
    EXPECT_FALSE(Shown(high.fireEffectSprite));
}

TEST_F(CharacterTest, APauseFreezesTheStateMachine)
{
    Character& high = Coworker(5);
    Registry().SetGamePause();
    // Forty seconds would carry it past the 30 s wait if the timer ran.
    RunFor(40.0f, 0.25f);
    EXPECT_EQ(high.state(), State::StandBy);
    Registry().SetGameResume();
    EXPECT_EQ(RunUntilChange(high, 31.0f), State::Helping);
}

TEST_F(CharacterTest, PayoutAnimationsPlayOnePerUnitUpToThePool)
{
    Character& c = Coworker(2, State::Working);
    Frame();
    auto shownCoins = [&]
    {
        int shown = 0;
        for (const auto& money : c.moneyAniList)
            shown += money->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    };
    c.ShowGainMoneyAni(3);
    Frame();
    EXPECT_EQ(shownCoins(), 1);
    RunFor(0.61f);
    EXPECT_EQ(shownCoins(), 2);
    RunFor(0.61f);
    EXPECT_EQ(c.gainMoneyAniIndex(), 3);

    Registry().SetIsNoMoneyToPromotion(true);
    RunFor(2.0f);
    c.ShowGainMoneyAni(2);
    RunFor(2.0f);
    EXPECT_EQ(c.gainMoneyAniIndex(), 3) << "no coins while the salary is withheld";
    Registry().SetIsNoMoneyToPromotion(false);

    // A large payout schedules no more calls than the pool shows.
    c.ShowGainMoneyAni(1000);
    c.ShowGainExpAni(1000);
    // IsInvoking looks a pending call up by its name, so the spelling must match the one Character
    // schedules.
    EXPECT_EQ(c.IsInvoking("PalyGainMoneyAni"), true);
    // With one call per unit, most of the 1000 would still be pending after 3.1 s. A full round of
    // the pool brings an index back to its start: money again to 3, experience to 0.
    RunFor(3.1f);
    EXPECT_FALSE(c.IsInvoking("PalyGainMoneyAni"));
    EXPECT_FALSE(c.IsInvoking("PalyGainExpAni"));
    EXPECT_EQ(c.gainMoneyAniIndex(), 3);
    EXPECT_EQ(c.gainExpAniIndex(), 0);
}

TEST_F(CharacterTest, ThePictureBreathesBetweenItsTwoFrames)
{
    Character& c = Coworker(5);
    Frame();
    EXPECT_EQ(c.characterImg->SpriteName(), "Character_Grade05_01_1");
    EXPECT_FALSE(c.characterImg->IsMissing());
    EXPECT_EQ(c.characterImg->Width(), 80);
    std::vector<std::string> seen;
    for (int i = 0; i < 150; ++i)
    {
        Frame();
        // Repeats are dropped, so seen lists the picture changes: _1, _2 and _1 again make the
        // three required.
        if (seen.empty() || seen.back() != c.characterImg->SpriteName())
            seen.push_back(c.characterImg->SpriteName());
    }
    EXPECT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[1], "Character_Grade05_01_2");
    EXPECT_EQ(c.charImgPath(), "Character_Grade05_01");
}

TEST_F(CharacterTest, ALateWakeUpStillCountsAndAResetClearsEverything)
{
    MakePlayer(4);
    Character& low = Coworker(1);
    RunUntilChange(low, 5.1f);
    RunUntilChange(low, 5.1f);
    ASSERT_EQ(low.state(), State::SleepEmergency);
    EXPECT_FLOAT_EQ(low.sleepSprite->GetColor().b, 0.015686275f);
    low.OnClickCharacter();
    EXPECT_EQ(low.state(), State::Working);
    EXPECT_EQ(low.sleepSprite->GetColor().b, 1.0f);
    EXPECT_EQ(journal.back(), "wakeUp 1");

    Character& high = Coworker(9);
    RunUntilChange(high, 31.0f);
    high.ChangeEventStroyState(5);
    // The reset meets a coworker that had a request and then a story, so it must clear its own
    // story flag, the registry's and the four icons, and undo the move beside the player.
    high.Reset();
    EXPECT_EQ(high.state(), State::StandBy);
    EXPECT_FALSE(high.isEventStory());
    EXPECT_FALSE(Registry().isEventStory());
    for (const auto* icon : { &high.helpSprite, &high.sleepSprite, &high.eventSprite, &high.fireEffectSprite })
        EXPECT_FALSE(Shown(*icon));
    EXPECT_FLOAT_EQ(high.GetTransform().LocalPosition().x, Registry().charPosArr[8].x);
}

TEST_F(CharacterTest, AQuestionerStandsBesideThePlayerOnTheFreeSide)
{
    struct Case
    {
        int player;
        float offset;
    };
    // The offset is 80 to the right for seats 3 and 11, but 12 is the last seat, so there the
    // asker stands 120 to the left.
    for (const Case c : { Case { 3, 80.0f }, Case { 11, 80.0f }, Case { 12, -120.0f } })
    {
        MakePlayer(c.player);
        Character& asker = Coworker(c.player == 3 ? 5 : 1);
        asker.MoveToMainCharacter();
        const auto& seat = Registry().charPosArr[static_cast<std::size_t>(c.player - 1)];
        EXPECT_FLOAT_EQ(asker.GetTransform().LocalPosition().x, seat.x + c.offset) << c.player;
        EXPECT_FLOAT_EQ(asker.GetTransform().LocalPosition().y, seat.y) << c.player;
    }
}

TEST_F(CharacterTest, TapsOnTheBodyOrTheIconReachTheCoworker)
{
    MakePlayer(4);
    Character& low = Coworker(2);
    Character& high = Coworker(9);
    RunUntilChange(low, 5.1f);
    RunUntilChange(high, 31.0f);
    // Tap goes through the object path, so this checks the input wiring that a direct
    // OnClickCharacter call would skip. Grades are padded to two digits in the names: 2 gives
    // Character02.
    ASSERT_TRUE(harness.Tap("Office/Character02/characterImg"));
    EXPECT_EQ(low.state(), State::Working);
    ASSERT_TRUE(harness.Tap("Office/Character09/helpSprite"));
    EXPECT_EQ(high.state(), State::StandBy);
    EXPECT_EQ(journal.back(), "clickHelp 9 1");
    // The tap area is wider than the picture.
    EXPECT_FLOAT_EQ(low.characterBC->LocalRect().w, 1.4f * static_cast<float>(low.characterImg->Width()));
}

} // namespace
