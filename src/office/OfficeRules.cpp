/*
 * Answers from plain numbers whether a review, fever time, its tutorial, an event story or the
 * angel and devil is due or possible. Nothing here keeps state, so equal arguments give equal
 * answers.
 */
#include "office/OfficeRules.h"

namespace OfficeRules
{
namespace
{
constexpr int kFeverTutorialCheckNum = 9;
} // namespace

bool IsMultiple(int count, int checkNum)
{
    // The zero test must come first, as a remainder by zero is undefined.
    return checkNum != 0 && count % checkNum == 0;
}

bool PromotionDue(int grade, int experience, int gradeExperience)
{
    return grade != static_cast<int>(eGrade::President) && experience >= gradeExperience;
}

bool PromotionWon(float percent, int draw)
{
    // 25 percent wins on draws up to 250; 0.9 loses even on a draw of 1.
    return percent >= 1.0f && percent * 10.0f >= static_cast<float>(draw);
}

bool FeverTimeMayCome(int grade, int processingCount, int checkNum)
{
    // Zero is a multiple of everything, so it is excluded separately.
    return grade != static_cast<int>(eGrade::President) && processingCount != 0
        && IsMultiple(processingCount, checkNum);
}

bool FeverTimeTutorialDue(bool seen, int processingCount)
{
    return !seen && IsMultiple(processingCount, kFeverTutorialCheckNum);
}

bool EventStoryMayCome(int processingCount, int checkNum)
{
    return processingCount != 0 && IsMultiple(processingCount, checkNum);
}

bool AngelDevilMayCome(int grade, int subGrade, eRankType rankType)
{
    return subGrade == static_cast<int>(eSubGrade::None) && rankType == eRankType::LowRank && grade > 4;
}
} // namespace OfficeRules
