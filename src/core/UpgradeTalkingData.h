#pragma once

#include <utility>

// One row of the talking upgrade ladder.
class UpgradeTalkingData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        int price = 0;
        int type = 0;
        float upgradePromotionPercent = 0.0f;
        int upgradeAddMoney = 0;
        int upgradeAddExp = 0;
        int upgradeLowRankWorkAbility = 0;
    };

    explicit UpgradeTalkingData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    int price() const { return m_row.price; }
    int type() const { return m_row.type; }
    float upgradePromotionPercent() const { return m_row.upgradePromotionPercent; }
    int upgradeAddMoney() const { return m_row.upgradeAddMoney; }
    int upgradeAddExp() const { return m_row.upgradeAddExp; }
    int upgradeLowRankWorkAbility() const { return m_row.upgradeLowRankWorkAbility; }

private:
    Row m_row;
};
