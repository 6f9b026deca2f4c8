#pragma once

#include "core/OrderedMap.h"

#include <array>
#include <string>

struct SaveState;

// What a player keeps across careers: the escape chance of each ending, the endings, titles
// and tutorials met, and the faces of the low-rank coworkers; each with the text form the
// saves keep it in.
class CareerRecords
{
public:
    // Escape chances by retirement index.
    void AddRetirementPercent(int index, float percent);
    void ChangeRetirementPercent(int index, float percent);
    std::string GetRetirementPercents() const;
    void SetRetirementPercents(const std::string& str);

    // Endings met, by retirement index, each with its "new" mark.
    void AddMyRetirement(int retirementIndex, bool isNew);
    void SetMyRetirementIsNew(int index, bool isNew);
    bool GetMyRetirementIsNew(int index) const;
    bool IsExistMyRetirementNew() const;
    bool IsExistMyRetirement(int index) const;
    int GetMyRetirementListCount() const { return static_cast<int>(m_myRetirementList.size()); }
    std::string GetMyRetirements() const;
    void SetMyRetirements(const std::string& str);
    bool GetTutorialCheck(int index) const;
    void SetTutorialCheck(int index, bool value) { m_tutorialCheckList.Set(index, value); }
    void AddTutorialCheck(int index, bool value);
    std::string GetTutorialCheckList() const;
    void SetTutorialCheckList(const std::string& str);
    bool GetMySubGrade(int index) const;
    void SetMySubGrade(int index, bool value) { m_mySubGradeList.Set(index, value); }
    void AddMySubGrade(int index, bool value);
    std::string GetMySubGradeListStr() const;
    void SetMySubGradeList(const std::string& str);
    void InitLowCharImgNumArr();
    int GetLowCharImgNum(int index) const;
    std::string GetLowCharImgNumArrStr() const;
    void SetLowCharImgNumArr(const std::string& str);

    // The chances as they stand (the bot's report).
    const OrderedMap<int, float>& retirementPercentList() const { return m_retirementPercentList; }

    // The text forms into the state; back in two steps, the endings, tutorials and chances
    // and then the titles and faces, as the loads always took them.
    void CaptureSave(SaveState& state) const;
    void ApplySavedRecords(const SaveState& state);
    void ApplySavedTitlesAndFaces(const SaveState& state);

protected:
    OrderedMap<int, float> m_retirementPercentList;
    OrderedMap<int, bool> m_myRetirementList;
    std::array<int, 3> m_lowCharImgNumArr {};
    OrderedMap<int, bool> m_tutorialCheckList;
    OrderedMap<int, bool> m_mySubGradeList;
};
