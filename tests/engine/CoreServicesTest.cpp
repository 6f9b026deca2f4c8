/*
 * Checks text formatting, money texts, random draws, the clock and log capture, largely through
 * inputs paired with expected results. Random, Clock and the log sink are shared by the whole
 * process, so the tests that change them put them back: Random with ResetInstance, the clock with
 * UseSystemClock, and the log when a LogCapture ends. Without that, results would depend on the
 * order in which tests run.
 */
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace
{

struct FormatCase
{
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
};

TEST(Format, FillsThePatternsOfTheGameTexts)
{
    // The zeros after the colon set a least number of digits, not a fixed width: 1 becomes 01, 101
    // stays whole, and -5 becomes -005 because the sign is not counted. A placeholder with no
    // matching argument, no closing brace or no number stays in the text as written.
    const FormatCase cases[] = {
        { "{0}", { "7" }, "7" },
        { "GradeName{0:00}", { "1" }, "GradeName01" },
        { "GradeName{0:00}", { "101" }, "GradeName101" },
        { "{0}_{1}", { "Character_03", "02" }, "Character_03_02" },
        { "{1} and {0}", { "a", "b" }, "b and a" },
        { "{0:000}", { "-5" }, "-005" },
        { "{2} missing", { "a" }, "{2} missing" },
        { "unclosed {0", { "a" }, "unclosed {0" },
        { "{x}", { "a" }, "{x}" },
        { "", {}, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::FormatArgs(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(Format, TurnsNumbersIntoShortTexts)
{
    EXPECT_EQ(engine::Format("{0}:{1}:{2}", 2026, 3.0f, 2.5), "2026:3:2.5");
    // 99.9f is really about 99.9000015, so a float has to be printed with the digits it needs as a
    // float, not with those it shows once widened to double.
    EXPECT_EQ(engine::Format("{0} {1} {2}", 99.9f, 0.1f, 12.345678f), "99.9 0.1 12.345678");
    EXPECT_EQ(engine::Format("{0:00}", 5), "05");
}

TEST(Format, GroupsMoneyByThousandsAndShortensLargeSums)
{
    struct MoneyCase
    {
        long long value;
        const char* full;
        const char* thousands;
        const char* tenThousands;
    };
    // In this table 99,999 still stays whole and 461,236 is shortened. Digits are cut, not
    // rounded: 21,474,836 is 21.47 million and gives 21.4M, where rounding would give 21.5M. A
    // zero tenth is left out, as in 300M.
    const MoneyCase cases[] = {
        { 0, "0", "0", "0" },
        { 999, "999", "999", "999" },
        { 1000, "1,000", "1,000", "1,000" },
        { -1200, "-1,200", "-1,200", "-1,200" },
        { 99999, "99,999", "99,999", "99,999" },
        { 461236, "461,236", "461K", "46만" },
        { 21474836, "21,474,836", "21.4M", "2,147만" },
        { 2147483647, "2,147,483,647", "2.1B", "21.4억" },
        { -461236, "-461,236", "-461K", "-46만" },
        { 300000000, "300,000,000", "300M", "3억" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(engine::GroupedNumber(c.value), c.full) << c.value;
        EXPECT_EQ(engine::ShortMoneyText(c.value, engine::MoneyUnits::Thousands), c.thousands) << c.value;
        EXPECT_EQ(engine::ShortMoneyText(c.value, engine::MoneyUnits::TenThousands), c.tenThousands) << c.value;
    }
    // The lowest long long has no positive counterpart, so negating it to print its digits would
    // overflow.
    EXPECT_EQ(engine::GroupedNumber(std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(engine::GroupedAmount(1800.0), "1,800");
    EXPECT_EQ(engine::GroupedAmount(0.5), "0.5");
    EXPECT_EQ(engine::ShortMoneyText(std::numeric_limits<long long>::min(), engine::MoneyUnits::Thousands),
        "-9,223,372,036B");
}

TEST(Random, RangesAreInclusiveAndSeedsReproduce)
{
    auto& r = engine::Random::Instance();
    // The fixed seed makes the 2000 draws repeatable. All four values must turn up, which shows
    // that both ends can be drawn.
    r.Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const int v = r.Range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(r.Range(5, 5), 5);
    // With the upper bound below the lower one, the lower one is returned.
    EXPECT_EQ(r.Range(5, 2), 5);

    r.Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(r.Range(1, 1000));
    r.Seed(7);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(r.Range(1, 1000), first[i]);
    engine::Random::ResetInstance();
}

TEST(Random, ScriptedDrawsComeFirstAndChanceUsesTenthsOfAPercent)
{
    auto& r = engine::Random::Instance();
    // Each draw takes the next scripted number. Chance turns 30 percent into 300 tenths and
    // succeeds when the number is at most that.
    r.Script({ 300, 301, 5000 });
    EXPECT_TRUE(r.Chance(30.0f)); // 300 <= 300
    EXPECT_FALSE(r.Chance(30.0f)); // 301 > 300
    EXPECT_EQ(r.Range(1, 1000), 1000); // clamped into the range
    EXPECT_FALSE(r.HasScript());
    // Floats have a script of their own, so scripted whole numbers stay where they were.
    r.ScriptFloat({ 12.5f, 99.0f });
    r.Script({ 4 });
    EXPECT_FLOAT_EQ(r.RangeFloat(10.0f, 20.0f), 12.5f);
    EXPECT_EQ(r.Range(1, 10), 4);
    // 99 is clamped to the upper bound of 20, and with it both scripts are used up.
    EXPECT_FLOAT_EQ(r.RangeFloat(10.0f, 20.0f), 20.0f);
    EXPECT_FALSE(r.HasScript());
    engine::Random::ResetInstance();
}

TEST(Clock, CivilDatesAreValidatedAndSettable)
{
    EXPECT_FALSE(engine::DateTime::FromCivil(2026, 13, 40, 9, 5, 0));
    // 2026 is not a leap year and 2028 is, so only 2028 has a 29 February.
    EXPECT_FALSE(engine::DateTime::FromCivil(2026, 2, 29, 0, 0, 0));
    EXPECT_TRUE(engine::DateTime::FromCivil(2028, 2, 29, 0, 0, 0));
    const auto t = *engine::DateTime::FromCivil(2026, 3, 7, 9, 5, 0);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 7);
    EXPECT_EQ(t.Hour(), 9);
    EXPECT_EQ(t.Minute(), 5);
    // A day and a minute: 7 March 09:05 becomes 8 March 09:06.
    const auto later = t.AddSeconds(86400 + 60);
    EXPECT_EQ(later.Day(), 8);
    EXPECT_EQ(later.SecondsSince(t), 86460);

    engine::Clock::Set(t);
    engine::Clock::Advance(30);
    EXPECT_EQ(engine::Clock::Now().SecondsSince(t), 30);
    engine::Clock::UseSystemClock();
    EXPECT_FALSE(engine::Clock::IsSet());
}

TEST(Log, CaptureSeesWarningsAndRestoresTheSink)
{
    // Captures nest: the inner one takes the first two lines, and when its block ends the sink
    // goes back to the outer one, which has then seen one line only.
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        engine::Log::Warning("GameManager:: GetGradeData - gradeData is null. grade: 13");
        engine::Log::Info("hello");
        EXPECT_EQ(inner.Warnings().size(), 1u);
        EXPECT_TRUE(inner.Contains("grade: 13"));
    }
    engine::Log::Warning("after");
    EXPECT_EQ(outer.Lines().size(), 1u);
}

} // namespace
