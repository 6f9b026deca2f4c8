#pragma once

#include "core/OrderedMap.h"

#include <utility>

// An adventure: what success brings, what failure costs, its price and its ending.
class AdventureData
{
public:
    AdventureData(
        int index, RewardList successRewardList, RewardList failRewardList, int requireMoney, int retirementIndex)
        : m_index(index)
        , m_successRewardList(std::move(successRewardList))
        , m_failRewardList(std::move(failRewardList))
        , m_requireMoney(requireMoney)
        , m_retirementIndex(retirementIndex)
    {
    }

    int index() const { return m_index; }
    const RewardList& successRewardList() const { return m_successRewardList; }
    const RewardList& failRewardList() const { return m_failRewardList; }
    int requireMoney() const { return m_requireMoney; }
    int retirementIndex() const { return m_retirementIndex; }

private:
    int m_index;
    RewardList m_successRewardList;
    RewardList m_failRewardList;
    int m_requireMoney;
    int m_retirementIndex;
};
