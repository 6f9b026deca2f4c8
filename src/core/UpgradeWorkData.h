#pragma once

// One row of the work upgrade ladder.
class UpgradeWorkData
{
public:
    UpgradeWorkData(
        int index, int price, int type, int upgradeWorkAbility, int upgradeTouchWorkAbility, int reducedHelpMaxTime)
        : m_index(index)
        , m_price(price)
        , m_type(type)
        , m_upgradeWorkAbility(upgradeWorkAbility)
        , m_upgradeTouchWorkAbility(upgradeTouchWorkAbility)
        , m_reducedHelpMaxTime(reducedHelpMaxTime)
    {
    }

    int index() const { return m_index; }
    int price() const { return m_price; }
    int type() const { return m_type; }
    int upgradeWorkAbility() const { return m_upgradeWorkAbility; }
    int upgradeTouchWorkAbility() const { return m_upgradeTouchWorkAbility; }
    int reducedHelpMaxTime() const { return m_reducedHelpMaxTime; }

private:
    int m_index;
    int m_price;
    int m_type;
    int m_upgradeWorkAbility;
    int m_upgradeTouchWorkAbility;
    int m_reducedHelpMaxTime;
};
