#pragma once

#include <utility>

// One row of the leadership upgrade ladder.
class UpgradeLeaderShipData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        int price = 0;
        int type = 0;
        int upgradeLeaderShipHP = 0;
        int upgradeLeaderShipMoney = 0;
        int upgradeLeaderShipExp = 0;
    };

    explicit UpgradeLeaderShipData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    int price() const { return m_row.price; }
    int type() const { return m_row.type; }
    int upgradeLeaderShipHP() const { return m_row.upgradeLeaderShipHP; }
    int upgradeLeaderShipMoney() const { return m_row.upgradeLeaderShipMoney; }
    int upgradeLeaderShipExp() const { return m_row.upgradeLeaderShipExp; }

private:
    Row m_row;
};
