#pragma once

#include "core/Defines.h"
#include "core/OrderedMap.h"

#include <map>
#include <string>

// One event story: who may ask it at which grade, and what each answer brings.
class EventStoryData
{
public:
    // The reward lists are parsed already (the loader reports their errors); the grade
    // lists are split here.
    EventStoryData(int index, int rankType, std::string questioner, std::string respondent, RewardList okReward,
        RewardList cancelReward, int retirementIndex);

    // Chooses the grade of the coworker who asks this time; 0 when none qualifies.
    void SetRandomQuestioner(eRankType type, int myGrade);

    int index() const { return m_index; }
    int rankType() const { return m_rankType; }
    const std::string& questioner() const { return m_questioner; }
    const std::string& respondent() const { return m_respondent; }
    const std::map<int, int>& questionerList() const { return m_questionerList; }
    const std::map<int, int>& respondentList() const { return m_respondentList; }
    int randomQuestioner() const { return m_randomQuestioner; }
    const RewardList& okRewardList() const { return m_okRewardList; }
    const RewardList& cancelRewardList() const { return m_cancelRewardList; }
    int retirementIndex() const { return m_retirementIndex; }

private:
    int m_index;
    int m_rankType;
    std::string m_questioner;
    std::map<int, int> m_questionerList;
    std::string m_respondent;
    std::map<int, int> m_respondentList;
    int m_randomQuestioner = 0;
    RewardList m_okRewardList;
    RewardList m_cancelRewardList;
    int m_retirementIndex;
};
