/*
 * Walks the loaded tables once and reports the first row that the game's enumerations or another
 * table refer to but that is not there. The checks run in a fixed order: grades, titles, endings,
 * adventures, stories, achievements. Each returns at its first failure, so a second broken link
 * shows only once the first is mended. Nothing is changed in the registry, whose tables must be
 * loaded before the call.
 */
#include "core/DataCheck.h"

#include "core/GameManager.h"

namespace
{
// The row number is 0, the file as a whole, because a row that is absent has no number to give.
DataError Missing(const char* file, const char* element, std::string problem)
{
    return DataError { file, 0, element, std::move(problem) };
}
} // namespace

std::optional<DataError> DataCheck::CheckLinks(const GameManager& registry)
{
    // Counts through the values, which works because the grades run from 1 to 12 without a gap.
    for (int grade = ToInt(eGrade::Intern); grade <= ToInt(eGrade::President); ++grade)
        if (!registry.gradeDataList().count(grade))
            return Missing("XML/Grades.xml", "index", "no row for grade " + std::to_string(grade));
    // Titles are numbered 101 to 104, also without a gap, so the bounds are the first and last
    // member and not None and Count.
    for (int sub = ToInt(eSubGrade::SalaryThief); sub <= ToInt(eSubGrade::PartTimeJobKing); ++sub)
        if (!registry.subGradeDataList().count(sub))
            return Missing("XML/SubGrades.xml", "index", "no row for title " + std::to_string(sub));
    // Every ending of the office's own has its row; a failed story or adventure names its row itself.
    for (const auto& member : EnumTraits<eGameEndType>::members)
    {
        const int end = ToInt(member.value);
        // Leaves out None, and from 51 upward the two failure endings and Count; what is checked
        // is 1 to 18.
        if (member.value == eGameEndType::None || end >= ToInt(eGameEndType::EventStoryFail))
            continue;
        if (!registry.retirementDataList().Contains(end))
            return Missing("XML/Retirements.xml", "index", "no row for ending " + std::to_string(end));
    }
    // The adventure ladder unlocks indices 1, 2, ... in turn.
    for (int index = 1; index <= static_cast<int>(registry.adventureDataList().size()); ++index)
    {
        // With three rows numbered 1, 2 and 4 the loop runs to 3 and reports adventure 3 as
        // missing. The row must be found before its ending is looked up through it.
        const auto it = registry.adventureDataList().find(index);
        if (it == registry.adventureDataList().end())
            return Missing("XML/Adventures.xml", "index", "no row for adventure " + std::to_string(index));
        if (!registry.retirementDataList().Contains(it->second->retirementIndex()))
            return Missing("XML/Adventures.xml", "retirementindex",
                "adventure " + std::to_string(index) + " names ending " + std::to_string(it->second->retirementIndex())
                    + ", which has no row in XML/Retirements.xml");
    }
    // Only a refusal that can end the career needs its ending.
    for (const auto& [grade, stories] : registry.eventStoryDataList())
        for (const auto& [index, story] : stories)
            if (story->cancelRewardList().Contains(ToInt(eCancelRewardType::GameEnd))
                && !registry.retirementDataList().Contains(story->retirementIndex()))
                return Missing("XML/EventStory.xml", "retirementindex",
                    "story " + std::to_string(index) + " names ending " + std::to_string(story->retirementIndex())
                        + ", which has no row in XML/Retirements.xml");
    for (const auto& member : EnumTraits<eAchievementType>::members)
    {
        // None and Count are members of the list too but stand for no achievement. Going through
        // the members rather than counting skips the gaps, such as 4 to 9.
        if (member.value == eAchievementType::None || member.value == eAchievementType::Count)
            continue;
        // This table is keyed by the enumeration itself, not by its number as the grades and
        // titles are.
        if (!registry.achievementDataList().count(member.value))
            return Missing("XML/Achievement.xml", "Type", "no row for achievement " + std::string(member.name));
    }
    // Reached only when every check above has passed.
    return std::nullopt;
}
