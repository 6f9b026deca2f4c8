/*
 * Checks the office's yes-or-no rules as plain function calls, with no world, player or random
 * source. Draws, counts and grades are passed in as numbers, so each boundary can be hit exactly.
 * Most cases sit on a limit or one step beside it.
 */
#include "office/OfficeRules.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kPresident = static_cast<int>(eGrade::President);
constexpr int kNone = static_cast<int>(eSubGrade::None);
constexpr int kAngel = static_cast<int>(eSubGrade::Angel);

TEST(OfficeRulesTest, MultiplesOfACheckNumber)
{
    // Zero counts as a multiple of 3, while a check number of zero gives false instead of a
    // division by zero.
    struct Case
    {
        int count;
        int checkNum;
        bool multiple;
    } const cases[] = { { 0, 3, true }, { 9, 3, true }, { 10, 3, false }, { 5, 0, false }, { 0, 0, false } };
    for (const Case& c : cases)
        EXPECT_EQ(OfficeRules::IsMultiple(c.count, c.checkNum), c.multiple) << c.count << " % " << c.checkNum;
}

TEST(OfficeRulesTest, APromotionReviewIsDueAtTheGradesExperienceButNeverForAPresident)
{
    // The limit is inclusive: 100 of 100 is enough.
    EXPECT_TRUE(OfficeRules::PromotionDue(1, 100, 100));
    EXPECT_TRUE(OfficeRules::PromotionDue(1, 101, 100));
    EXPECT_FALSE(OfficeRules::PromotionDue(1, 99, 100));
    EXPECT_FALSE(OfficeRules::PromotionDue(kPresident, 1000, 100));
}

TEST(OfficeRulesTest, TheReviewPassesWhenTenTimesTheChanceReachesTheDraw)
{
    // 50 percent gives 500, which beats a draw of 500 but not 501. Ten times 0.5 would be 5, yet
    // it must lose to a draw of 1: a fraction of a percent earns nothing.
    struct Case
    {
        float percent;
        int draw;
        bool won;
    } const cases[] = { { 50.0f, 500, true }, { 50.0f, 501, false }, { 100.0f, 1000, true }, { 0.5f, 1, false },
        { 1.0f, 10, true }, { 1.0f, 11, false } };
    for (const Case& c : cases)
        EXPECT_EQ(OfficeRules::PromotionWon(c.percent, c.draw), c.won) << c.percent << "% against " << c.draw;
}

TEST(OfficeRulesTest, FeverTimeAndEventStoriesComeAtMultiplesOfTheirCheckNumbers)
{
    EXPECT_TRUE(OfficeRules::FeverTimeMayCome(3, 20, 10));
    EXPECT_FALSE(OfficeRules::FeverTimeMayCome(3, 0, 10)) << "nothing cleared yet";
    EXPECT_FALSE(OfficeRules::FeverTimeMayCome(3, 21, 10));
    EXPECT_FALSE(OfficeRules::FeverTimeMayCome(kPresident, 20, 10)) << "a President has no fever time";
    EXPECT_TRUE(OfficeRules::EventStoryMayCome(14, 7));
    // Zero is a multiple of 7, so this rule has to exclude it separately.
    EXPECT_FALSE(OfficeRules::EventStoryMayCome(0, 7));
    EXPECT_FALSE(OfficeRules::EventStoryMayCome(14, 0));
    // Due at exactly 18, not from 18 onwards.
    EXPECT_TRUE(OfficeRules::FeverTimeTutorialDue(false, 18));
    EXPECT_FALSE(OfficeRules::FeverTimeTutorialDue(false, 19));
    EXPECT_FALSE(OfficeRules::FeverTimeTutorialDue(true, 18)) << "seen once, never again";
}

TEST(OfficeRulesTest, TheAngelAndTheDevilComeAboveGradeFourWithoutATitleAfterALowRank)
{
    EXPECT_TRUE(OfficeRules::AngelDevilMayCome(5, kNone, eRankType::LowRank));
    // Each refusal changes one argument of the passing call above.
    EXPECT_FALSE(OfficeRules::AngelDevilMayCome(4, kNone, eRankType::LowRank));
    EXPECT_FALSE(OfficeRules::AngelDevilMayCome(5, kAngel, eRankType::LowRank));
    EXPECT_FALSE(OfficeRules::AngelDevilMayCome(5, kNone, eRankType::HighRank));
}

} // namespace
