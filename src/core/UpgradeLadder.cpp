/*
 * Sells upgrade rows one at a time, in index order, with the tables and the player both reached
 * through GameManager. Buy is the gate: it finds the row with GetRow, accepts only the index from
 * NextIndex, compares the price with the money, and then takes the price and runs ApplyEffect.
 * ApplyEffect fetches the full row and hands it to the family's helper, which raises the family's
 * count and makes the one change that the row's type selects; adventures only raise their count.
 * BoughtCount reads these counts, so a purchase is what moves the ladder to its next row.
 */
#include "core/UpgradeLadder.h"

#include "core/GameManager.h"
#include "core/PlayerInfo.h"

namespace
{
// Serves the four upgrade tables, whose row classes share index(), price() and type(). A null
// pointer, meaning the lookup found no row, becomes an empty optional.
template <typename Data> std::optional<UpgradeLadder::Row> RowOf(const Data* data)
{
    if (!data)
        return std::nullopt;
    return UpgradeLadder::Row { data->index(), data->price(), data->type() };
}

void ApplyWork(PlayerInfo& player, const UpgradeWorkData& row)
{
    // The count goes up whatever the type is, so a row whose type matches no case still counts as
    // bought and the ladder moves past it.
    player.AddUpgradeWorkCount(1);
    switch (static_cast<eUpgradeWorkType>(row.type()))
    {
    case eUpgradeWorkType::UpgradeWorkAbility:
        player.AddWorkAbility(row.upgradeWorkAbility());
        break;
    case eUpgradeWorkType::UpgradeTouchWorkAbility:
        player.AddTouchWorkAbility(row.upgradeTouchWorkAbility());
        break;
    case eUpgradeWorkType::ReducedHelpMaxTime:
        player.AddMinusHelpMaxTime(row.reducedHelpMaxTime());
        break;
    default:
        break;
    }
}

void ApplyTalking(PlayerInfo& player, const UpgradeTalkingData& row)
{
    player.AddUpgradeTalkingCount(1);
    switch (static_cast<eUpgradeTalkingType>(row.type()))
    {
    case eUpgradeTalkingType::UpgradePromotionPercent:
        player.AddPromotionPercent(row.upgradePromotionPercent());
        break;
    case eUpgradeTalkingType::UpgradeAddSalary:
        player.AddUpgradeAddMoney(row.upgradeAddMoney());
        break;
    case eUpgradeTalkingType::UpgradeAddExp:
        player.AddUpgradeAddExp(row.upgradeAddExp());
        break;
    case eUpgradeTalkingType::UpgradeLowRankWorkAbility:
        player.AddUpgradeLowRankWorkAbility(row.upgradeLowRankWorkAbility());
        break;
    default:
        break;
    }
}

// The two HP calls run in the opposite order to those in ApplyLeaderShip, and the order decides
// the result because HP is held at its maximum. With 100 of 100 HP and a row worth 10, this ends
// at 100 of 110, while ApplyLeaderShip ends at 110 of 110.
void ApplyHealth(PlayerInfo& player, const UpgradeHPData& row)
{
    player.AddUpgradeHPCount(1);
    switch (static_cast<eUpgradeHPType>(row.type()))
    {
    case eUpgradeHPType::UpgradeHP:
        // Healed first: at full HP the new points start empty and recharge.
        player.AddHP(row.upgradeHP());
        player.AddMaxHP(row.upgradeHP());
        break;
    case eUpgradeHPType::UpgradeHPChargeQuantity:
        player.AddHPChargeQuantity(row.upgradeHPChargeQuantity());
        break;
    default:
        break;
    }
}

void ApplyLeaderShip(PlayerInfo& player, const UpgradeLeaderShipData& row)
{
    player.AddLeaderShipCount(1);
    switch (static_cast<eUpgradeLeaderShipType>(row.type()))
    {
    case eUpgradeLeaderShipType::UpgradeHP:
        // Raised first: the new points come filled.
        player.AddMaxHP(row.upgradeLeaderShipHP());
        player.AddHP(row.upgradeLeaderShipHP());
        break;
    case eUpgradeLeaderShipType::UpgradeLowRankMoney:
        player.AddUpgradeLowRankAddMoney(row.upgradeLeaderShipMoney());
        break;
    case eUpgradeLeaderShipType::UpgradeLowRankExp:
        player.AddUpgradeLowRankAddExp(row.upgradeLeaderShipExp());
        break;
    default:
        break;
    }
}
} // namespace

int UpgradeLadder::RowCount(eUpgradeButtonType family)
{
    const GameManager& gm = GameManager::Instance();
    switch (family)
    {
    case eUpgradeButtonType::Adventure:
        return static_cast<int>(gm.adventureDataList().size());
    case eUpgradeButtonType::Work:
        return gm.GetUpgradeWorkDataListCount();
    case eUpgradeButtonType::Talking:
        return gm.GetUpgradeTalkingDataListCount();
    case eUpgradeButtonType::Health:
        return gm.GetUpgradeHPDataListCount();
    case eUpgradeButtonType::LeaderShip:
        return gm.GetUpgradeLeaderShipDataListCount();
    default:
        return 0;
    }
}

std::optional<UpgradeLadder::Row> UpgradeLadder::GetRow(eUpgradeButtonType family, int index)
{
    const GameManager& gm = GameManager::Instance();
    switch (family)
    {
    case eUpgradeButtonType::Adventure:
        // An adventure keeps its price in requireMoney, so its row is built here and not by RowOf.
        if (const AdventureData* data = gm.GetAdventureData(index))
            return Row { data->index(), data->requireMoney(), 0 };
        return std::nullopt;
    case eUpgradeButtonType::Work:
        return RowOf(gm.GetUpgradeWorkData(index));
    case eUpgradeButtonType::Talking:
        return RowOf(gm.GetUpgradeTalkingData(index));
    case eUpgradeButtonType::Health:
        return RowOf(gm.GetUpgradeHPData(index));
    case eUpgradeButtonType::LeaderShip:
        return RowOf(gm.GetUpgradeLeaderShipData(index));
    default:
        return std::nullopt;
    }
}

int UpgradeLadder::BoughtCount(eUpgradeButtonType family)
{
    // Without a player the count is 0 and NextIndex gives 1; Buy still refuses, since it tests the
    // player itself.
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    if (!player)
        return 0;
    switch (family)
    {
    case eUpgradeButtonType::Adventure:
        return player->upgradeAdventureCount();
    case eUpgradeButtonType::Work:
        return player->upgradeWorkCount();
    case eUpgradeButtonType::Talking:
        return player->upgradeTalingCount();
    case eUpgradeButtonType::Health:
        return player->upgradeHPCount();
    case eUpgradeButtonType::LeaderShip:
        return player->upgradeLeaderShipCount();
    default:
        return 0;
    }
}

UpgradeLadder::BuyResult UpgradeLadder::Buy(eUpgradeButtonType family, int index)
{
    PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    const std::optional<Row> row = GetRow(family, index);
    // Both are tested before anything below dereferences them, so a missing player is also
    // answered with NoRow.
    if (!player || !row)
        return BuyResult::NoRow;
    // With 3 rows bought only index 4 passes; 3 again or 5 is out of order. This keeps the count
    // equal to the highest index bought, which BoughtCount's callers rely on.
    if (index != NextIndex(family))
        return BuyResult::OutOfOrder;
    // Having exactly the price is enough: 500 money buys a row that costs 500.
    if (player->money() < row->price)
        return BuyResult::LackOfMoney;
    // The refusals all come before this line, so a failed purchase leaves money, count and
    // abilities as they were.
    player->MinusMoney(row->price);
    ApplyEffect(family, index);
    return BuyResult::Bought;
}

// Expects a player and an existing row, as it dereferences both without a test; Buy has checked
// them by then. It takes no money and does not look at the order, so calling it alone would grant
// the row for free.
void UpgradeLadder::ApplyEffect(eUpgradeButtonType family, int index)
{
    GameManager& gm = GameManager::Instance();
    PlayerInfo& player = *gm.myPlayerInfo;
    switch (family)
    {
    case eUpgradeButtonType::Adventure:
        // The next adventure becomes one the draw can pick.
        player.AddUpgradeAdventureCount(1);
        break;
    case eUpgradeButtonType::Work:
        ApplyWork(player, *gm.GetUpgradeWorkData(index));
        break;
    case eUpgradeButtonType::Talking:
        ApplyTalking(player, *gm.GetUpgradeTalkingData(index));
        break;
    case eUpgradeButtonType::Health:
        ApplyHealth(player, *gm.GetUpgradeHPData(index));
        break;
    case eUpgradeButtonType::LeaderShip:
        ApplyLeaderShip(player, *gm.GetUpgradeLeaderShipData(index));
        break;
    default:
        break;
    }
}
