#pragma once

#include <string>
#include <utility>

// One rank of the career ladder: its work, pay, promotion odds and coworker timings.
class GradeData
{
public:
    GradeData(int index, int availableWork, int experience, int workHP, int rewardMoney, int rewardExp,
        int promotionPercent, int severancePay, std::string imgPath, int helpMinTime, int helpMaxTime,
        int lowRankWorkHP, int lowRankWorkAbility, int lowRankMinusHPAtAddWork, int lowRankTouchHPConsume,
        int lowRankTouchWorkAbility, int partTimeJobRewardExp)
        : m_index(index)
        , m_availableWork(availableWork)
        , m_experience(experience)
        , m_workHP(workHP)
        , m_rewardMoney(rewardMoney)
        , m_rewardExp(rewardExp)
        , m_promotionPercent(promotionPercent)
        , m_severancePay(severancePay)
        , m_imgPath(std::move(imgPath))
        , m_helpMinTime(helpMinTime)
        , m_helpMaxTime(helpMaxTime)
        , m_lowRankWorkHP(lowRankWorkHP)
        , m_lowRankWorkAbility(lowRankWorkAbility)
        , m_lowRankMinusHPAtAddWork(lowRankMinusHPAtAddWork)
        , m_lowRankTouchHPConsume(lowRankTouchHPConsume)
        , m_lowRankTouchWorkAbility(lowRankTouchWorkAbility)
        , m_partTimeJobRewardExp(partTimeJobRewardExp)
    {
    }

    int index() const { return m_index; }
    int availableWork() const { return m_availableWork; }
    int experience() const { return m_experience; }
    int workHP() const { return m_workHP; }
    int rewardMoney() const { return m_rewardMoney; }
    int rewardExp() const { return m_rewardExp; }
    int promotionPercent() const { return m_promotionPercent; }
    int severancePay() const { return m_severancePay; }
    const std::string& imgPath() const { return m_imgPath; }
    int helpMinTime() const { return m_helpMinTime; }
    // The table's limit less the player's upgrades (the player's state as it is now).
    int helpMaxTime() const;
    int lowRankWorkHP() const { return m_lowRankWorkHP; }
    // The table's value plus the player's upgrades.
    int lowRankWorkAbility() const;
    int lowRankMinusHPAtAddWork() const { return m_lowRankMinusHPAtAddWork; }
    int lowRankTouchHPConsume() const { return m_lowRankTouchHPConsume; }
    int lowRankTouchWorkAbility() const { return m_lowRankTouchWorkAbility; }
    int partTimeJobRewardExp() const { return m_partTimeJobRewardExp; }

private:
    int m_index;
    int m_availableWork;
    int m_experience;
    int m_workHP;
    int m_rewardMoney;
    int m_rewardExp;
    int m_promotionPercent;
    int m_severancePay;
    std::string m_imgPath;
    int m_helpMinTime;
    int m_helpMaxTime;
    int m_lowRankWorkHP;
    int m_lowRankWorkAbility;
    int m_lowRankMinusHPAtAddWork;
    int m_lowRankTouchHPConsume;
    int m_lowRankTouchWorkAbility;
    int m_partTimeJobRewardExp;
};
