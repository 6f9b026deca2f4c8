#pragma once

#include "core/Defines.h"

#include <optional>

// The five upgrade ladders: their rows in table order, how far the player has climbed each,
// and what buying the next row does. The upgrade screens and the bot both buy through here,
// so the order, the price and the effect are decided in one place.
class UpgradeLadder
{
public:
    struct Row
    {
        int index;
        int price;
        // The row's kind within its family (eUpgradeWorkType and its siblings; 0 for adventures).
        int type;
    };

    enum class BuyResult
    {
        Bought,
        NoRow,
        OutOfOrder,
        LackOfMoney,
    };

    // Rows of the family's table (the adventure table counts every adventure).
    static int RowCount(eUpgradeButtonType family);
    // The row at a table index; none when the table has no such row.
    static std::optional<Row> GetRow(eUpgradeButtonType family, int index);
    // The family's count in PlayerInfo: rows 1 to the count are bought. Adventures start
    // at 1 because the first adventure is everybody's.
    static int BoughtCount(eUpgradeButtonType family);
    // The only row that may be bought next.
    static int NextIndex(eUpgradeButtonType family) { return BoughtCount(family) + 1; }

    // Takes the price, raises the family's count and applies the row's effect. Nothing
    // changes unless the row exists, is the next one and the player can pay for it.
    static BuyResult Buy(eUpgradeButtonType family, int index);

private:
    static void ApplyEffect(eUpgradeButtonType family, int index);
};
