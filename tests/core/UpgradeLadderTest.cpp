/*
 * Checks how upgrades are bought row by row, against tables that SetUp puts into the registry by
 * hand before it makes the player. A test gives the player money, buys through UpgradeLadder and
 * reads the effect back from the player. Within a family the rows go in ascending order, so the
 * number already bought decides which row may come next. Work, talking, health and leadership
 * start with nothing bought, adventures with one row.
 */
#include "core/UpgradeLadder.h"

#include "CoreTestSupport.h"

namespace
{
using Family = eUpgradeButtonType;
using Result = UpgradeLadder::BuyResult;

// Two rows per family; prices 100 and 200.
class UpgradeLadderTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        AddInitPlayer(100);
        auto& gm = Registry();
        // Row 1 names no price because the first adventure is owned from the start; only row 2 is
        // ever paid for.
        gm.AddAdventureData(
            1, std::make_shared<AdventureData>(AdventureData::Row { .index = 1, .retirementIndex = 41 }));
        gm.AddAdventureData(2,
            std::make_shared<AdventureData>(
                AdventureData::Row { .index = 2, .requireMoney = 100, .retirementIndex = 42 }));
        // The type of a row picks the stat it raises, and each row fills just the field for its
        // type: work row 1 adds 2 to the work ability, row 2 takes the help wait.
        gm.AddUpgradeWorkData(std::make_shared<UpgradeWorkData>(
            UpgradeWorkData::Row { .index = 1, .price = 100, .type = 1, .upgradeWorkAbility = 2 }));
        gm.AddUpgradeWorkData(std::make_shared<UpgradeWorkData>(
            UpgradeWorkData::Row { .index = 2, .price = 200, .type = 3, .reducedHelpMaxTime = 4 }));
        gm.AddUpgradeTalkingData(std::make_shared<UpgradeTalkingData>(
            UpgradeTalkingData::Row { .index = 1, .price = 100, .type = 1, .upgradePromotionPercent = 1.5f }));
        gm.AddUpgradeTalkingData(std::make_shared<UpgradeTalkingData>(
            UpgradeTalkingData::Row { .index = 2, .price = 200, .type = 4, .upgradeLowRankWorkAbility = 3 }));
        gm.AddUpgradeHPData(std::make_shared<UpgradeHPData>(
            UpgradeHPData::Row { .index = 1, .price = 100, .type = 1, .upgradeHP = 20 }));
        gm.AddUpgradeHPData(std::make_shared<UpgradeHPData>(
            UpgradeHPData::Row { .index = 2, .price = 200, .type = 2, .upgradeHPChargeQuantity = 5 }));
        gm.AddUpgradeLeaderShipData(std::make_shared<UpgradeLeaderShipData>(
            UpgradeLeaderShipData::Row { .index = 1, .price = 100, .type = 1, .upgradeLeaderShipHP = 30 }));
        gm.AddUpgradeLeaderShipData(std::make_shared<UpgradeLeaderShipData>(
            UpgradeLeaderShipData::Row { .index = 2, .price = 200, .type = 2, .upgradeLeaderShipMoney = 7 }));
        MakePlayer(6);
    }
};

TEST_F(UpgradeLadderTest, RowsAreBoughtInOrderAndOnlyWithTheMoney)
{
    // Adventure is left out, since its count starts at 1 and the expectations below need 0.
    for (Family family : { Family::Work, Family::Talking, Family::Health, Family::LeaderShip })
    {
        SCOPED_TRACE(static_cast<int>(family));
        EXPECT_EQ(UpgradeLadder::RowCount(family), 2);
        EXPECT_EQ(UpgradeLadder::NextIndex(family), 1);
        // AddMoney is relative, so adding the difference sets the money to exactly 300, the price
        // of both rows.
        Player().AddMoney(300 - Player().money());

        // Row 2 exists but row 1 comes first; row 3 does not exist. The two refusals have
        // different results, and neither takes money.
        EXPECT_EQ(UpgradeLadder::Buy(family, 2), Result::OutOfOrder);
        EXPECT_EQ(UpgradeLadder::Buy(family, 3), Result::NoRow);
        EXPECT_EQ(Player().money(), 300);
        EXPECT_EQ(UpgradeLadder::BoughtCount(family), 0);

        EXPECT_EQ(UpgradeLadder::Buy(family, 1), Result::Bought);
        EXPECT_EQ(UpgradeLadder::Buy(family, 1), Result::OutOfOrder) << "a row is bought once";
        EXPECT_EQ(Player().money(), 200);
        // A price equal to the money is accepted and leaves nothing.
        EXPECT_EQ(UpgradeLadder::Buy(family, 2), Result::Bought);
        EXPECT_EQ(Player().money(), 0);
        EXPECT_EQ(UpgradeLadder::BoughtCount(family), 2);
        // The money is 0 by now, so a missing row is reported ahead of a lack of money.
        EXPECT_EQ(UpgradeLadder::Buy(family, 3), Result::NoRow);
    }
}

TEST_F(UpgradeLadderTest, LackOfMoneyChangesNothing)
{
    // One short of the price of 100.
    Player().AddMoney(99);
    EXPECT_EQ(UpgradeLadder::Buy(Family::Work, 1), Result::LackOfMoney);
    EXPECT_EQ(Player().money(), 99);
    EXPECT_EQ(Player().upgradeWorkCount(), 0);
    // The starting ability is 1; a purchase of row 1 would have made it 3.
    EXPECT_EQ(Player().workAbility(), 1);
}

TEST_F(UpgradeLadderTest, AdventuresStartWithTheFirstOneOwned)
{
    EXPECT_EQ(UpgradeLadder::BoughtCount(Family::Adventure), 1);
    Player().AddMoney(100);
    EXPECT_EQ(UpgradeLadder::GetRow(Family::Adventure, 2)->price, 100);
    EXPECT_EQ(UpgradeLadder::Buy(Family::Adventure, 2), Result::Bought);
    EXPECT_EQ(Player().upgradeAdventureCount(), 2);
    EXPECT_EQ(Player().money(), 0);
}

TEST_F(UpgradeLadderTest, EachRowTypeRaisesTheStatItNames)
{
    Player().AddMoney(10000);
    struct Case
    {
        Family family;
        const char* what;
        std::function<int()> stat;
        int gain;
    };
    const PlayerInfo& p = Player();
    // The order matters: NextIndex picks the row, so the first entry of a family must describe its
    // row 1 and the second its row 2. Max HP stands here twice because health and leadership both
    // raise it.
    const std::vector<Case> rows = {
        { Family::Work, "work ability", [&] { return p.workAbility(); }, 2 },
        { Family::Work, "help wait", [&] { return p.minusHelpMaxTime(); }, 4 },
        { Family::Talking, "chance x10", [&] { return static_cast<int>(p.promotionPercent() * 10); }, 15 },
        { Family::Talking, "low-rank work", [&] { return p.upgradeLowRankWorkAbility(); }, 3 },
        { Family::Health, "max HP", [&] { return p.maxHP(); }, 20 },
        { Family::Health, "charge quantity", [&] { return p.hpChargeQuantity(); }, 5 },
        { Family::LeaderShip, "max HP", [&] { return p.maxHP(); }, 30 },
        { Family::LeaderShip, "low-rank money", [&] { return p.upgradeLowRankAddMoney(); }, 7 },
    };
    for (const Case& c : rows)
    {
        SCOPED_TRACE(c.what);
        // Read just before the purchase, because an earlier entry may have moved the same stat.
        const int before = c.stat();
        EXPECT_EQ(UpgradeLadder::Buy(c.family, UpgradeLadder::NextIndex(c.family)), Result::Bought);
        EXPECT_EQ(c.stat() - before, c.gain);
    }
}

TEST_F(UpgradeLadderTest, HealthFillsTheOldMaximumAndLeadershipTheNewOne)
{
    Player().AddMoney(200);
    Player().ResetHP();
    ASSERT_EQ(Player().hp(), 100);
    // The maximum grows from 100 to 120 while the HP stays at 100, so the new room is left empty.
    UpgradeLadder::Buy(Family::Health, 1);
    EXPECT_EQ(Player().maxHP(), 120);
    EXPECT_EQ(Player().hp(), 100);

    // Fills the HP to 120 first. Leadership then adds 30 to the maximum and the HP follows it to
    // 150.
    Player().ResetHP();
    UpgradeLadder::Buy(Family::LeaderShip, 1);
    EXPECT_EQ(Player().maxHP(), 150);
    EXPECT_EQ(Player().hp(), 150);
}

TEST_F(UpgradeLadderTest, WithoutAPlayerNothingIsBought)
{
    // Both calls must cope with an empty player pointer: the count is 0 and the purchase is
    // refused as NoRow.
    Registry().myPlayerInfo.reset();
    EXPECT_EQ(UpgradeLadder::BoughtCount(Family::Work), 0);
    EXPECT_EQ(UpgradeLadder::Buy(Family::Work, 1), Result::NoRow);
}
} // namespace
