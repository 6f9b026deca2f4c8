#pragma once

#include <string>
#include <utility>

// One rank of the career ladder: its work, pay, promotion odds and coworker timings.
class GradeData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        int availableWork = 0;
        int experience = 0;
        int workHP = 0;
        int rewardMoney = 0;
        int rewardExp = 0;
        int promotionPercent = 0;
        int severancePay = 0;
        std::string imgPath {};
        int helpMinTime = 0;
        int helpMaxTime = 0;
        int lowRankWorkHP = 0;
        int lowRankWorkAbility = 0;
        int lowRankMinusHPAtAddWork = 0;
        int lowRankTouchHPConsume = 0;
        int lowRankTouchWorkAbility = 0;
        int partTimeJobRewardExp = 0;
    };

    explicit GradeData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    int availableWork() const { return m_row.availableWork; }
    int experience() const { return m_row.experience; }
    int workHP() const { return m_row.workHP; }
    int rewardMoney() const { return m_row.rewardMoney; }
    int rewardExp() const { return m_row.rewardExp; }
    int promotionPercent() const { return m_row.promotionPercent; }
    int severancePay() const { return m_row.severancePay; }
    const std::string& imgPath() const { return m_row.imgPath; }
    int helpMinTime() const { return m_row.helpMinTime; }
    // The table's limit less the player's upgrades (the player's state as it is now).
    int helpMaxTime() const;
    int lowRankWorkHP() const { return m_row.lowRankWorkHP; }
    // The table's value plus the player's upgrades.
    int lowRankWorkAbility() const;
    int lowRankMinusHPAtAddWork() const { return m_row.lowRankMinusHPAtAddWork; }
    int lowRankTouchHPConsume() const { return m_row.lowRankTouchHPConsume; }
    int lowRankTouchWorkAbility() const { return m_row.lowRankTouchWorkAbility; }
    int partTimeJobRewardExp() const { return m_row.partTimeJobRewardExp; }

private:
    Row m_row;
};
