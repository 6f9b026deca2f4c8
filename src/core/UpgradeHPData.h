#pragma once

#include <utility>

// One row of the health upgrade ladder.
class UpgradeHPData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        int price = 0;
        int type = 0;
        int upgradeHP = 0;
        int upgradeHPChargeQuantity = 0;
    };

    explicit UpgradeHPData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    int price() const { return m_row.price; }
    int type() const { return m_row.type; }
    int upgradeHP() const { return m_row.upgradeHP; }
    int upgradeHPChargeQuantity() const { return m_row.upgradeHPChargeQuantity; }

private:
    Row m_row;
};
