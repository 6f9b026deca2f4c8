#pragma once

#include "core/Defines.h"

// The office's checks and draws as plain functions of the numbers they read, so that tests
// can ask them without an office. The chances themselves are drawn by the caller.
namespace OfficeRules
{
// A count is a multiple of a check number when the remainder is 0; a check number of 0 never
// matches.
bool IsMultiple(int count, int checkNum);
// A review is due once the experience reaches the grade's; a President has none above.
bool PromotionDue(int grade, int experience, int gradeExperience);
// The review's verdict for a uniform draw from 1 to 1000: a chance below 1 % never passes.
bool PromotionWon(float percent, int draw);
// Fever time may come at every checkNum-th item cleared, never to a President.
bool FeverTimeMayCome(int grade, int processingCount, int checkNum);
// The fever tutorial, until seen, comes at every ninth item cleared.
bool FeverTimeTutorialDue(bool seen, int processingCount);
// An event story may come at every checkNum-th item cleared.
bool EventStoryMayCome(int processingCount, int checkNum);
// The angel and the devil come only to a player above grade 4 without a title, after an
// answer to a low rank.
bool AngelDevilMayCome(int grade, int subGrade, eRankType rankType);
} // namespace OfficeRules
