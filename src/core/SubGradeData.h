#pragma once

#include "core/OrderedMap.h"

#include <string>
#include <utility>

// A special title: its picture, the odds of earning it and its rewards.
class SubGradeData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        std::string imgPath {};
        int checkNum = 0;
        int percent = 0;
        RewardList rewardList {};
    };

    explicit SubGradeData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    const std::string& imgPath() const { return m_row.imgPath; }
    int checkNum() const { return m_row.checkNum; }
    int percent() const { return m_row.percent; }
    const RewardList& rewardList() const { return m_row.rewardList; }

private:
    Row m_row;
};
