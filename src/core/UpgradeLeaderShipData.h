#pragma once

// One row of the leadership upgrade ladder.
class UpgradeLeaderShipData
{
public:
    UpgradeLeaderShipData(
        int index, int price, int type, int upgradeLeaderShipHP, int upgradeLeaderShipMoney, int upgradeLeaderShipExp)
        : m_index(index)
        , m_price(price)
        , m_type(type)
        , m_upgradeLeaderShipHP(upgradeLeaderShipHP)
        , m_upgradeLeaderShipMoney(upgradeLeaderShipMoney)
        , m_upgradeLeaderShipExp(upgradeLeaderShipExp)
    {
    }

    int index() const { return m_index; }
    int price() const { return m_price; }
    int type() const { return m_type; }
    int upgradeLeaderShipHP() const { return m_upgradeLeaderShipHP; }
    int upgradeLeaderShipMoney() const { return m_upgradeLeaderShipMoney; }
    int upgradeLeaderShipExp() const { return m_upgradeLeaderShipExp; }

private:
    int m_index;
    int m_price;
    int m_type;
    int m_upgradeLeaderShipHP;
    int m_upgradeLeaderShipMoney;
    int m_upgradeLeaderShipExp;
};
