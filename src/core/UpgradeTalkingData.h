#pragma once

// One row of the talking upgrade ladder.
class UpgradeTalkingData
{
public:
    UpgradeTalkingData(int index, int price, int type, float upgradePromotionPercent, int upgradeAddMoney,
        int upgradeAddExp, int upgradeLowRankWorkAbility)
        : m_index(index)
        , m_price(price)
        , m_type(type)
        , m_upgradePromotionPercent(upgradePromotionPercent)
        , m_upgradeAddMoney(upgradeAddMoney)
        , m_upgradeAddExp(upgradeAddExp)
        , m_upgradeLowRankWorkAbility(upgradeLowRankWorkAbility)
    {
    }

    int index() const { return m_index; }
    int price() const { return m_price; }
    int type() const { return m_type; }
    float upgradePromotionPercent() const { return m_upgradePromotionPercent; }
    int upgradeAddMoney() const { return m_upgradeAddMoney; }
    int upgradeAddExp() const { return m_upgradeAddExp; }
    int upgradeLowRankWorkAbility() const { return m_upgradeLowRankWorkAbility; }

private:
    int m_index;
    int m_price;
    int m_type;
    float m_upgradePromotionPercent;
    int m_upgradeAddMoney;
    int m_upgradeAddExp;
    int m_upgradeLowRankWorkAbility;
};
