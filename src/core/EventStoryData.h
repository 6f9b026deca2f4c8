#pragma once

#include "core/Defines.h"
#include "core/OrderedMap.h"

#include <map>
#include <string>

// One event story: who may ask it at which grade, and what each answer brings.
class EventStoryData
{
public:
    // One row as the table writes it, filled by field name. The reward lists are parsed
    // already (the loader reports their errors); the grade lists are split here.
    struct Row
    {
        int index = 0;
        int rankType = 0;
        std::string questioner {};
        std::string respondent {};
        RewardList okRewardList {};
        RewardList cancelRewardList {};
        int retirementIndex = 0;
    };

    explicit EventStoryData(Row row);

    // Chooses the grade of the coworker who asks this time; 0 when none qualifies.
    void SetRandomQuestioner(eRankType type, int myGrade);

    int index() const { return m_row.index; }
    int rankType() const { return m_row.rankType; }
    const std::string& questioner() const { return m_row.questioner; }
    const std::string& respondent() const { return m_row.respondent; }
    const std::map<int, int>& questionerList() const { return m_questionerList; }
    const std::map<int, int>& respondentList() const { return m_respondentList; }
    int randomQuestioner() const { return m_randomQuestioner; }
    const RewardList& okRewardList() const { return m_row.okRewardList; }
    const RewardList& cancelRewardList() const { return m_row.cancelRewardList; }
    int retirementIndex() const { return m_row.retirementIndex; }

private:
    Row m_row;
    std::map<int, int> m_questionerList;
    std::map<int, int> m_respondentList;
    int m_randomQuestioner = 0;
};
