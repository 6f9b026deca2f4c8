/*
 * Checks how a player's stats, pay and promotion chance follow from small hand-made tables. The
 * fixture registers rows with easily told apart values, MakePlayer builds a player from a grade, a
 * sub grade and upgrade counts, and the tests compare sums of those rows with the player's
 * getters. Flags and collected endings live in the shared registry, so several tests change it
 * between two readings of the same player. The rest covers clamping, rounding, promotion and the
 * restart after a game over.
 */
#include "CoreTestSupport.h"
#include "engine/Log.h"

namespace
{

// An upgrade count of n takes in rows 1 to n, so the rows of each table raise different stats and
// a wrong sum points to one row.
class PlayerInfoTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        AddGrades();
        AddInitPlayer(100);
        AddEtc(2);
        // Thirty endings at 50 percent; the promotion test collects 29 of them to reach the full
        // bonus.
        for (int r = 1; r <= 30; ++r)
            AddRetirement(r, 50.0f);
        auto& g = Registry();
        g.AddUpgradeWorkData(std::make_shared<UpgradeWorkData>(
            UpgradeWorkData::Row { .index = 1, .price = 100, .type = 1, .upgradeWorkAbility = 2 }));
        g.AddUpgradeWorkData(std::make_shared<UpgradeWorkData>(
            UpgradeWorkData::Row { .index = 2, .price = 200, .type = 2, .upgradeTouchWorkAbility = 3 }));
        g.AddUpgradeWorkData(std::make_shared<UpgradeWorkData>(
            UpgradeWorkData::Row { .index = 3, .price = 300, .type = 3, .reducedHelpMaxTime = 4 }));
        g.AddUpgradeTalkingData(std::make_shared<UpgradeTalkingData>(
            UpgradeTalkingData::Row { .index = 1, .price = 100, .type = 1, .upgradePromotionPercent = 5.0f }));
        g.AddUpgradeTalkingData(std::make_shared<UpgradeTalkingData>(
            UpgradeTalkingData::Row { .index = 2, .price = 100, .type = 2, .upgradeAddMoney = 2 }));
        g.AddUpgradeTalkingData(std::make_shared<UpgradeTalkingData>(UpgradeTalkingData::Row {
            .index = 3, .price = 100, .type = 3, .upgradeAddExp = 3, .upgradeLowRankWorkAbility = 1 }));
        g.AddUpgradeHPData(std::make_shared<UpgradeHPData>(
            UpgradeHPData::Row { .index = 1, .price = 100, .type = 1, .upgradeHP = 20 }));
        g.AddUpgradeHPData(std::make_shared<UpgradeHPData>(
            UpgradeHPData::Row { .index = 2, .price = 100, .type = 2, .upgradeHPChargeQuantity = 1 }));
        g.AddUpgradeLeaderShipData(std::make_shared<UpgradeLeaderShipData>(
            UpgradeLeaderShipData::Row { .index = 1, .price = 100, .type = 1, .upgradeLeaderShipHP = 30 }));
        g.AddUpgradeLeaderShipData(std::make_shared<UpgradeLeaderShipData>(UpgradeLeaderShipData::Row {
            .index = 2, .price = 100, .type = 2, .upgradeLeaderShipMoney = 4, .upgradeLeaderShipExp = 5 }));
        // Sub grade 101 carries no reward list while 102 does, which lets the tests tell a plain
        // sub grade from one with rewards.
        g.AddSubGradeData(101,
            std::make_shared<SubGradeData>(
                SubGradeData::Row { .index = 101, .imgPath = "Thief{0}", .checkNum = 5, .percent = 30 }));
        // In the promotion sum the entry with key 1 adds its 10 and the entry with key 2 takes off
        // its 4. The keys are added out of order, so the result must not depend on their position.
        RewardList angel;
        angel.Add(1, 10.0f);
        angel.Add(3, 1.0f);
        angel.Add(2, 4.0f);
        g.AddSubGradeData(102,
            std::make_shared<SubGradeData>(SubGradeData::Row {
                .index = 102, .imgPath = "Angel{0}", .checkNum = 3, .percent = 30, .rewardList = angel }));
    }
};

TEST_F(PlayerInfoTest, ConstructionRecomputesTheDerivedStats)
{
    // Grade 3, no sub grade, then three work, three talking, two HP and two leadership upgrades:
    // every upgrade row of the fixture is in force.
    MakePlayer(3, 0, 3, 3, 2, 2);
    const PlayerInfo& p = Player();
    EXPECT_EQ(p.workAbility(), 1 + 2);
    EXPECT_EQ(p.touchWorkAbility(), 1 + 3);
    EXPECT_EQ(p.minusHelpMaxTime(), 4);
    EXPECT_EQ(p.maxHP(), 100 + 20 + 30);
    EXPECT_EQ(p.hpChargeQuantity(), 1 + 1);
    EXPECT_EQ(p.upgradeLowRankAddMoney(), 4);
    EXPECT_EQ(p.upgradeLowRankAddExp(), 5);
    EXPECT_EQ(p.upgradeLowRankWorkAbility(), 1);
    // The stored chance stands; the talking rows only set the pay and experience bonuses.
    EXPECT_FLOAT_EQ(p.promotionPercent(), 50.0f);
    // The bonus is added to the rate before multiplying: 1 * (10 + 2) = 12 for money, and 2 * (5 +
    // 3) = 16 for experience.
    EXPECT_EQ(p.GetCalculateMoney(1, 10), 12);
    EXPECT_EQ(p.GetCalculateExp(2, 5), 16);
    // Grade properties follow the player's upgrades.
    EXPECT_EQ(Registry().GetGradeData(3)->helpMaxTime(), 20 - 4);
    EXPECT_EQ(Registry().GetGradeData(3)->lowRankWorkAbility(), 1 + 1);
}

TEST_F(PlayerInfoTest, BoundedOperationsClamp)
{
    MakePlayer(1);
    PlayerInfo& p = Player();
    p.AddMoney(300);
    p.MinusMoney(500);
    EXPECT_EQ(p.money(), 0);
    p.AddHP(50);
    EXPECT_EQ(p.hp(), 100);
    p.MinusHP(130);
    EXPECT_EQ(p.hp(), 0);
    p.AddWork(3);
    // Only the current count stops at zero. The processing and total counts take the full 5,
    // although just 3 pieces of work were there.
    p.RemoveWork(5);
    EXPECT_EQ(p.currWorkCount(), 0);
    EXPECT_EQ(p.processingWorkCount(), 5);
    EXPECT_EQ(p.totalWorkCount(), 5);
    p.MinusNumOfPossibleAdventure(9);
    EXPECT_EQ(p.numOfPossibleAdventure(), 0);
    p.AddNumOfPossibleAdventure(1);
    p.AddNumOfPossibleAdventure(1);
    p.AddNumOfPossibleAdventure(1);
    // The fourth addition has no effect, because the count stops at 3; the reset below then goes
    // to 2, not to that cap.
    p.AddNumOfPossibleAdventure(1);
    EXPECT_EQ(p.numOfPossibleAdventure(), 3);
    p.ResetNumOfPossibleAdventure();
    EXPECT_EQ(p.numOfPossibleAdventure(), 2);
    p.AddNegativeAnswerCount();
    p.AddNegativeAnswerCount();
    // The reset clears the running count alone; the total keeps both answers.
    p.ResetNegativeAnswerCount();
    EXPECT_EQ(p.negativeAnswerCount(), 0);
    EXPECT_EQ(p.totalNegativeAnswerCount(), 2);
}

TEST_F(PlayerInfoTest, ProcessingWorkCountRoundsAfterMultiplesOfFive)
{
    // A half goes up only when the whole part is a multiple of five, with 0 among them: 10.5 gives
    // 11 and 0.5 gives 1, but 12.5 gives 12 and 11.5 gives 11. A smaller fraction such as 10.05 is
    // dropped even there.
    const std::pair<float, int> cases[]
        = { { 10.5f, 11 }, { 15.5f, 16 }, { 12.5f, 12 }, { 10.05f, 10 }, { 10.0f, 10 }, { 11.5f, 11 }, { 0.5f, 1 } };
    for (const auto& [value, expected] : cases)
    {
        // A new player for each value, since the count adds up and would carry the previous case
        // into the next.
        MakePlayer(1);
        Player().AddProcessingWorkCount(value);
        EXPECT_EQ(Player().processingWorkCount(), expected) << value;
    }
}

TEST_F(PlayerInfoTest, PayAndSeverance)
{
    MakePlayer(2);
    // upgradeAddMoney 0 here; use a talking row that pays 2.
    Player().AddUpgradeAddMoney(2);
    // 3 * (10 + 2) = 36; the sub grade set next lifts it to 39.
    EXPECT_EQ(Player().GetCalculateMoney(3, 10), 36);
    Player().SetSubGrade(101);
    EXPECT_EQ(Player().GetCalculateMoney(3, 10), 39);
    // This flag turns the whole pay to 0, bonuses included. It stays set below, and severance is
    // still paid.
    Registry().SetIsNoMoneyToPromotion(true);
    EXPECT_EQ(Player().GetCalculateMoney(3, 10), 0);

    Player().SetSubGrade(0);
    EXPECT_EQ(Player().GetMySeverancePay(), 2000);
    Player().SetSubGrade(102);
    EXPECT_EQ(Player().GetMySeverancePay(), 3000);
}

TEST_F(PlayerInfoTest, GradeNamesAreLocalisedKeys)
{
    // The lookup wraps each key in angle brackets, so the expected text shows which keys were
    // asked for and that the sub grade's name comes before the grade's.
    TextLookup::Set([](std::string_view key) { return "<" + std::string(key) + ">"; });
    MakePlayer(1);
    EXPECT_EQ(Player().GetMyGradeName(), "<GradeName01>");
    Player().SetSubGrade(101);
    EXPECT_EQ(Player().GetMyGradeName(), "<GradeName101> <GradeName01>");
}

TEST_F(PlayerInfoTest, PromotionChanceResetsFromTheTables)
{
    MakePlayer(4, 102, 0, 1);
    Registry().SetHaveCar(true); // LowestClass: one class step of 2
    // Collecting 14 of 29 gives 14 / 29 * 10 = 4.8, cut to 4, so the bonus grows in whole points.
    for (int r = 1; r <= 14; ++r)
        Registry().AddMyRetirement(r, false);
    Player().ResetPromotionPercent();
    // 50 base + 5 talking + trunc(14 / 29 * 10) = 4 collected + 10 - 4 angel + 2 class
    EXPECT_FLOAT_EQ(Player().promotionPercent(), 50 + 5 + 4 + 10 - 4 + 2);

    for (int r = 15; r <= 29; ++r)
        Registry().AddMyRetirement(r, false);
    // This narrower reset leaves out the sub grade and class parts: with all 29 collected it comes
    // to 50 + 5 + 10 = 65.
    Player().ResetUpgradeTalkingDataValues();
    EXPECT_FLOAT_EQ(Player().promotionPercent(), 50 + 5 + 10);
}

TEST_F(PlayerInfoTest, PromotionRaisesTheGradeAndResetsTheGradeCounters)
{
    MakePlayer(3);
    PlayerInfo& p = Player();
    p.AddExp(250);
    p.AddProcessingWorkCount(7.5f);
    p.AddPromotionFailCount();
    p.AddNegativeAnswerCount();
    p.MinusHP(40);
    // Set beforehand so that the promotion has something to clear.
    Registry().SetIsNoMoneyToPromotion(true);
    p.AddGrade(1);
    EXPECT_EQ(p.grade(), 4);
    EXPECT_EQ(p.highScoreGrade(), 4);
    EXPECT_EQ(p.experience(), 0);
    // Ten pieces of work per grade, here 10 * 4.
    EXPECT_EQ(p.availableWorkCount(), 40);
    EXPECT_EQ(p.processingWorkCount(), 0);
    EXPECT_EQ(p.promotionFailCount(), 0);
    EXPECT_EQ(p.negativeAnswerCount(), 0);
    // A promotion does not refill HP: 100 - 40 stays 60, whereas a new career starts with full HP.
    EXPECT_EQ(p.hp(), 60);
    EXPECT_FALSE(Registry().isNoMoneyToPromotion());
    EXPECT_FLOAT_EQ(p.promotionPercent(), 50.0f);
}

TEST_F(PlayerInfoTest, ANewCareerStartsTwoGradesLower)
{
    // The new grade is the old one less two, but at least 1, so 3 gives 1 and 11 gives 9. Grade 12
    // is the exception and goes back to 1.
    const std::pair<int, int> cases[] = { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 2 }, { 5, 3 }, { 11, 9 }, { 12, 1 } };
    for (const auto& [grade, next] : cases)
    {
        MakePlayer(grade, 101, 0, 0, 1);
        PlayerInfo& p = Player();
        p.AddMoney(777);
        p.MinusHP(60);
        p.MinusNumOfPossibleAdventure(2);
        p.ResetAtGameOver();
        EXPECT_EQ(p.grade(), next) << grade;
        EXPECT_EQ(p.level(), 2);
        EXPECT_EQ(p.subGrade(), 0);
        EXPECT_EQ(p.retirementCount(), 1);
        EXPECT_EQ(p.money(), 777);
        // Full HP again, and the HP upgrade outlives the career: 100 + 20, although 60 was taken
        // off before.
        EXPECT_EQ(p.hp(), 120);
        EXPECT_EQ(p.availableWorkCount(), 10 * next);
        EXPECT_EQ(p.numOfPossibleAdventure(), 2);
    }
}

TEST_F(PlayerInfoTest, MissingRowsWarnAndCountNothing)
{
    // The capture must exist before MakePlayer, because the warning comes while the player is
    // being built.
    engine::LogCapture log;
    // Five work upgrades against three rows: row 4 is the first one missing, and the ability keeps
    // the 2 from row 1.
    MakePlayer(1, 0, 5);
    EXPECT_EQ(Player().workAbility(), 1 + 2);
    EXPECT_TRUE(log.Contains("GameManager:: GetUpgradeWorkData - m_upgradeWorkDataList is null. index: 4"));
}

} // namespace
