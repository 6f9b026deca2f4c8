#pragma once

#include "core/OrderedMap.h"

#include <string>
#include <utility>

// A special title: its picture, the odds of earning it and its rewards.
class SubGradeData
{
public:
    SubGradeData(int index, std::string imgPath, int checkNum, int percent, RewardList rewardList)
        : m_index(index)
        , m_imgPath(std::move(imgPath))
        , m_checkNum(checkNum)
        , m_percent(percent)
        , m_rewardList(std::move(rewardList))
    {
    }

    int index() const { return m_index; }
    const std::string& imgPath() const { return m_imgPath; }
    int checkNum() const { return m_checkNum; }
    int percent() const { return m_percent; }
    const RewardList& rewardList() const { return m_rewardList; }

private:
    int m_index;
    std::string m_imgPath;
    int m_checkNum;
    int m_percent;
    RewardList m_rewardList;
};
