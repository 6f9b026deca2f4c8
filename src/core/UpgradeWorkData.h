#pragma once

#include <utility>

// One row of the work upgrade ladder.
class UpgradeWorkData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        int price = 0;
        int type = 0;
        int upgradeWorkAbility = 0;
        int upgradeTouchWorkAbility = 0;
        int reducedHelpMaxTime = 0;
    };

    explicit UpgradeWorkData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    int price() const { return m_row.price; }
    int type() const { return m_row.type; }
    int upgradeWorkAbility() const { return m_row.upgradeWorkAbility; }
    int upgradeTouchWorkAbility() const { return m_row.upgradeTouchWorkAbility; }
    int reducedHelpMaxTime() const { return m_row.reducedHelpMaxTime; }

private:
    Row m_row;
};
