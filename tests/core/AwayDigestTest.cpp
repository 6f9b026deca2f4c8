/*
 * Lets the game's clock run over an absence and checks which lines tell the player what changed. A
 * case sets up the player and the charge times, takes an AwayState, moves the clock, runs the
 * game's own time checks and takes a second state; AwayDigestLines compares the two. The first
 * state must be taken before the clock moves and the second after the checks, or there would be no
 * difference to tell.
 */
#include "core/AwayDigest.h"

#include "CoreTestSupport.h"

namespace
{

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

class AwayDigestTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        AddGrades();
        AddInitPlayer(1000, 3);
    }
};

// Joins the lines into one text, such as "AwayDigestHP 40; ", so that a case can state them in a
// string. The flag that ends an AwayLine is not shown.
std::string Describe(const std::vector<AwayLine>& lines)
{
    std::string out;
    for (const AwayLine& line : lines)
    {
        out += line.key;
        for (const std::string& arg : line.args)
            out += " " + arg;
        out += "; ";
    }
    return out;
}

// The rules of the clocks run over an absence, as the office runs them when the player comes back.
TEST_F(AwayDigestTest, TellsWhatTheClocksChangedForEachAbsence)
{
    struct Case
    {
        const char* absence;
        std::int64_t seconds;
        int hp; // of 1000
        int adventures; // of 3
        std::int64_t nextCharge; // seconds after leaving
        bool partTimeJob; // cooling when the player left
        std::string lines;
    };
    // With 50 minutes to the next adventure, 6 minutes away leave 44:00. With 30 minutes to it, 70
    // minutes away bring one adventure, and the following one, an hour later at minute 90, is
    // 20:00 off. Full adventures have no next one to tell. A clock set back by 3 hours is
    // reported, one set back by 20 seconds is not.
    const Case cases[] = {
        { "none", 0, 100, 1, 30 * kMinute, true, "" },
        { "nothing to regain", 10 * kMinute, 1000, 3, 0, false, "" },
        { "seconds", 40, 100, 3, 0, false, "AwayDigestHP 40; " },
        { "minutes", 3 * kMinute + 40, 100, 3, 0, true, "AwayDigestHP 180; " },
        { "minutes past the part-time job", 6 * kMinute, 100, 1, 50 * kMinute, true,
            "AwayDigestHPFull; AwayDigestPartTimeJob; AwayDigestNextAdventure 44:00; " },
        { "past a refill", kHour + 10 * kMinute, 1000, 1, 30 * kMinute, false,
            "AwayDigestAdventures 1 2 3; AwayDigestNextAdventure 20:00; " },
        { "past two days", 2 * kDay + kHour, 0, 0, 10 * kMinute, true,
            "AwayDigestHPFull; AwayDigestAdventures 3 3 3; AwayDigestPartTimeJob; AwayDigestLongAbsence; " },
        { "the clock set back", -3 * kHour, 100, 1, 30 * kMinute, true, "AwayDigestClockBack; " },
        { "the clock put right by seconds", -20, 100, 3, 0, false, "" },
    };
    for (const auto& c : cases)
    {
        // A new player for each case, so nothing regained in the one before is carried over.
        MakePlayer(3);
        GameManager& g = Registry();
        if (c.hp >= Player().maxHP())
            Player().ResetHP();
        else
            Player().MinusHP(Player().hp() - c.hp);
        Player().MinusNumOfPossibleAdventure(Player().numOfPossibleAdventure() - c.adventures);
        // Read once, so that the save time and the next charge are counted from the same moment.
        const engine::DateTime left = engine::Clock::Now();
        g.SetSaveTime(left);
        g.SetAdventureChargeTime(left.AddSeconds(c.nextCharge));
        g.SetPartTimeJobChargeTime();
        g.SetIsCheckPartTimeJobTime(c.partTimeJob);
        const AwayState before = AwayStateOf(g);
        // May be negative, which sets the clock back.
        engine::Clock::Advance(c.seconds);
        g.CheckTimeAtChargingHP();
        RunAwayClockChecks(g);
        EXPECT_EQ(Describe(AwayDigestLines(before, AwayStateOf(g), c.seconds, engine::Clock::Now(), {})), c.lines)
            << c.absence;
    }
}

TEST_F(AwayDigestTest, RemindersThatFellDueAreToldByTheirText)
{
    // The same state is passed as before and after, so no clock has anything to tell and the
    // reminder must be the single line.
    AwayState state { 1000, 1000, 3, 3 };
    const auto lines = AwayDigestLines(state, state, 2 * kHour, engine::Clock::Now(), { "WhyDoNotYouGoToWork" });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (AwayLine { "AwayDigestReminder", { "WhyDoNotYouGoToWork" }, true }));
}

} // namespace
