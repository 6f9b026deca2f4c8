/*
 * Tests the rules that depend on elapsed time: HP regained while away, the ending after a long
 * absence, the hourly adventure refill, two cooldowns and the text form of times. The tests place
 * a stored time before or after a fixed clock, or advance that clock, then call the matching check
 * and read the player or the registry. A stored time takes effect when its check runs, so set,
 * check and expect must keep their order.
 */
#include "CoreTestSupport.h"
#include "engine/Log.h"

namespace
{

class ClockTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        AddGrades();
        // The 1000 is the HP ceiling. Players start at 100, so 900 is the most that can be gained.
        AddInitPlayer(1000, 3);
        MakePlayer(3);
    }
    static engine::DateTime Now() { return engine::Clock::Now(); }
};

TEST_F(ClockTest, HPComesBackWhileAway)
{
    struct Case
    {
        std::int64_t seconds;
        int gained;
    };
    // Gains count seconds below one minute and whole minutes above it: 220 s is 3 min 40 s and
    // gives 3 * 60 = 180. At 300 s the HP is full, and a save time in the future gives nothing.
    const Case cases[] = {
        { 220, 180 },
        { 40, 40 },
        { 299, 240 },
        { 300, 900 },
        { 24 * 3600 + 120, 900 },
        { -500, 0 },
    };
    for (const auto& c : cases)
    {
        MakePlayer(3); // 100 of 1000 HP
        Registry().SetSaveTime(Now().AddSeconds(-c.seconds));
        Registry().CheckTimeAtChargingHP();
        EXPECT_EQ(Player().hp(), 100 + c.gained) << c.seconds;
    }
}

TEST_F(ClockTest, TwoWholeDaysAwayCanEndTheCareer)
{
    auto& g = Registry();
    g.SetSaveTime(Now().AddSeconds(-(47 * 3600)));
    EXPECT_FALSE(g.CheckTimeAtGameEnd());
    g.SetSaveTime(Now().AddSeconds(-(48 * 3600)));
    EXPECT_TRUE(g.CheckTimeAtGameEnd());
}

TEST_F(ClockTest, TheAdventureStockRefillsHourly)
{
    auto& g = Registry();
    Player().MinusNumOfPossibleAdventure(2); // 1 of 3
    g.SetAdventureChargeTime(Now().AddSeconds(-(3 * 3600 + 600)));
    // Two adventures come back and fill the stock, yet the time moves on by a single hour, from 3
    // h 10 min ago to 2 h 10 min ago.
    g.CheckAdventureChargeTime();
    EXPECT_EQ(Player().numOfPossibleAdventure(), 3);
    EXPECT_EQ(g.adventureChargeTime(), Now().AddSeconds(-(2 * 3600 + 600)));
    EXPECT_FALSE(g.isCheckAdventureTime());

    Player().MinusNumOfPossibleAdventure(2);
    g.SetAdventureChargeTime(Now().AddSeconds(-600));
    // The refill was due 600 s ago, so one adventure returns and the next is due in 3600 - 600 =
    // 3000 s.
    g.CheckAdventureChargeTime();
    EXPECT_EQ(Player().numOfPossibleAdventure(), 2);
    EXPECT_EQ(g.adventureChargeTime(), Now().AddSeconds(3000));
    // A refill that is counting keeps its time.
    g.SetAdventureChargeTime();
    EXPECT_EQ(g.adventureChargeTime(), Now().AddSeconds(3000));

    Player().AddNumOfPossibleAdventure(1);
    g.SetAdventureChargeTime();
    EXPECT_EQ(g.adventureChargeTime(), Now().AddSeconds(3600));
}

TEST_F(ClockTest, CooldownsEndOnlyWhenChecked)
{
    auto& g = Registry();
    g.SetPartTimeJobChargeTime();
    g.SetIsCheckPartTimeJobTime(true);
    g.SetAdventureADChargeTime();
    g.SetIsCheckAdventureADTime(true);
    engine::Clock::Advance(299);
    g.CheckPartTimeJobChargeTime();
    EXPECT_TRUE(g.isCheckPartTimeJobTime());
    engine::Clock::Advance(1);
    EXPECT_TRUE(g.isCheckPartTimeJobTime());
    // The 300 s are over, but the flag falls in this call and not with the clock.
    g.CheckPartTimeJobChargeTime();
    EXPECT_FALSE(g.isCheckPartTimeJobTime());
    g.CheckAdventureADChargeTime();
    EXPECT_TRUE(g.isCheckAdventureADTime());
    engine::Clock::Advance(3300);
    g.CheckAdventureADChargeTime();
    EXPECT_FALSE(g.isCheckAdventureADTime());
}

TEST_F(ClockTest, DateTimeTextForm)
{
    auto& g = Registry();
    EXPECT_EQ(g.GetSaveTime(), "2026:3:7:9:5:0");
    g.SetAdventureChargeTime("2025:12:31:23:59:58");
    EXPECT_EQ(g.GetAdventureChargeTime(), "2025:12:31:23:59:58");
    engine::LogCapture log;
    // Empty text stands for the current time without a warning; malformed text gives the same time
    // and one warning each.
    g.SetPartTimeJobChargeTime("");
    EXPECT_EQ(g.partTimeJobChargeTime(), Now());
    EXPECT_TRUE(log.Warnings().empty());
    for (const char* bad : { "2026:3:7", "2026:13:40:9:5:0", "2026:x:7:9:5:0", "2026:2:29:0:0:0" })
    {
        g.SetPartTimeJobChargeTime(bad);
        EXPECT_EQ(g.partTimeJobChargeTime(), Now()) << bad;
    }
    EXPECT_EQ(log.Warnings().size(), 4u);
}

} // namespace
