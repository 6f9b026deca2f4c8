/*
 * Turns a story's comma-separated grade texts into maps at construction, then picks an asking
 * grade from the questioner map on request. The pick is kept in m_randomQuestioner, so
 * SetRandomQuestioner has to run before a reader can expect a fresh choice.
 */
#include "core/EventStoryData.h"

#include "core/TextParse.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <utility>

namespace
{
// Position -> grade in the order written; parts that are no number are left out
// (the loader has refused such tables already).
std::map<int, int> PositionMap(std::string_view grades)
{
    std::map<int, int> list;
    if (TextParse::Trim(grades).empty())
        return list;
    // Advances only for parts that parse, so positions stay without gaps: "3,x,5" gives 0 -> 3 and
    // 1 -> 5.
    int position = 0;
    for (std::string_view part : TextParse::Split(grades, ','))
        if (const auto grade = TextParse::ParseDecimalInt(part))
            list.emplace(position++, *grade);
    return list;
}
} // namespace

// The lists are parsed from m_row, not from row, whose strings have been moved away by then; this
// relies on m_row being declared first.
EventStoryData::EventStoryData(Row row)
    : m_row(std::move(row))
    , m_questionerList(PositionMap(m_row.questioner))
    , m_respondentList(PositionMap(m_row.respondent))
{
    if (!m_questionerList.empty())
        m_randomQuestioner = m_questionerList.begin()->second;
}

void EventStoryData::SetRandomQuestioner(eRankType type, int myGrade)
{
    m_randomQuestioner = 0;
    if (m_questionerList.empty())
    {
        engine::Log::Warning("Defines:: SetRandomQuestioner - m_questionerList count is 0");
        return;
    }
    // The walk starts at a random position and takes the first fitting grade: with 2,5,7, HighRank
    // and myGrade 4, start 0 passes over 2 and picks 5, while start 2 picks 7.
    const int start = engine::Random::Instance().Range(0, static_cast<int>(m_questionerList.size()) - 1);
    int position = 0;
    for (const auto& [unused, grade] : m_questionerList)
    {
        if (position++ < start)
            continue;
        switch (type)
        {
        case eRankType::HighRank:
            if (grade > myGrade)
            {
                m_randomQuestioner = grade;
                return;
            }
            break;
        case eRankType::LowRank:
            if (grade < myGrade)
            {
                m_randomQuestioner = grade;
                return;
            }
            break;
        case eRankType::Equal:
            m_randomQuestioner = myGrade;
            return;
        default:
            return;
        }
    }
}
