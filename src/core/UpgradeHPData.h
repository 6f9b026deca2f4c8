#pragma once

// One row of the health upgrade ladder.
class UpgradeHPData
{
public:
    UpgradeHPData(int index, int price, int type, int upgradeHP, int upgradeHPChargeQuantity)
        : m_index(index)
        , m_price(price)
        , m_type(type)
        , m_upgradeHP(upgradeHP)
        , m_upgradeHPChargeQuantity(upgradeHPChargeQuantity)
    {
    }

    int index() const { return m_index; }
    int price() const { return m_price; }
    int type() const { return m_type; }
    int upgradeHP() const { return m_upgradeHP; }
    int upgradeHPChargeQuantity() const { return m_upgradeHPChargeQuantity; }

private:
    int m_index;
    int m_price;
    int m_type;
    int m_upgradeHP;
    int m_upgradeHPChargeQuantity;
};
