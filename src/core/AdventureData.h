#pragma once

#include "core/OrderedMap.h"

#include <utility>

// An adventure: what success brings, what failure costs, its price and its ending.
class AdventureData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        RewardList successRewardList {};
        RewardList failRewardList {};
        int requireMoney = 0;
        int retirementIndex = 0;
    };

    explicit AdventureData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    const RewardList& successRewardList() const { return m_row.successRewardList; }
    const RewardList& failRewardList() const { return m_row.failRewardList; }
    int requireMoney() const { return m_row.requireMoney; }
    int retirementIndex() const { return m_row.retirementIndex; }

private:
    Row m_row;
};
