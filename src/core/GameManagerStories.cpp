// The stories of the player's grade and career: the draw of an event story and the opening.
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

// Searches under the current player's grade first and by story index second, so a story filed only
// under other grades is not found. Without a player the grade counts as 0.
EventStoryData* GameManager::GetEventStoryData(int index) const
{
    const int grade = myPlayerInfo ? myPlayerInfo->grade() : 0;
    const auto gradeIt = eventStoryDataList().find(grade);
    if (gradeIt == eventStoryDataList().end())
    {
        engine::Log::Warning(
            engine::Format("GameManager:: GetEventStoryData - m_eventStoryDataList is No Data. grade: {0}", grade));
        return nullptr;
    }
    const auto it = gradeIt->second.find(index);
    if (it == gradeIt->second.end())
    {
        engine::Log::Warning(
            engine::Format("GameManager:: GetEventStoryData - dataList is No Data. index: {0}", index));
        return nullptr;
    }
    return it->second.get();
}

// True as soon as one reward key of the story names a life event whose flag is set. Keys outside
// the cases leave the answer false, and the amounts play no part.
bool GameManager::IsAlreadySuccessEventStory(const EventStoryData& data) const
{
    for (const auto& [key, amount] : data.okRewardList())
    {
        bool happened = false;
        switch (static_cast<eOkRewardType>(key))
        {
        case eOkRewardType::BuyCar:
            happened = m_haveCar;
            break;
        case eOkRewardType::GetMarried:
            happened = m_getMarried;
            break;
        case eOkRewardType::BuyHouse:
            happened = m_haveHouse;
            break;
        case eOkRewardType::StudentLoan:
            happened = m_repayStudentLoan;
            break;
        case eOkRewardType::GoodIconSNS:
            happened = m_goodIconSNS;
            break;
        case eOkRewardType::GoodIconReview:
            happened = m_goodIconReview;
            break;
        case eOkRewardType::MotherLuxuryBag:
            happened = m_motherLuxuryBag;
            break;
        case eOkRewardType::GoodIconBonus:
            happened = m_goodIconBonus;
            break;
        case eOkRewardType::GoToFaceBook:
            happened = m_goToFaceBook;
            break;
        case eOkRewardType::GoToZorvane:
            happened = m_goToZorvane;
            break;
        default:
            break;
        }
        if (happened)
            return true;
    }
    return false;
}

// Marriage needs the car, and the house needs the marriage: with a car but unmarried, a GetMarried
// story passes and a BuyHouse story fails.
bool GameManager::IsValidEventStory(const EventStoryData& data) const
{
    const auto& ok = data.okRewardList();
    if (ok.Contains(ToInt(eOkRewardType::BuyHouse)) && !m_getMarried)
        return false;
    if (ok.Contains(ToInt(eOkRewardType::GetMarried)) && !m_haveCar)
        return false;
    return true;
}

// Starts at a random story of the player's grade and walks on in index order to the end, without
// going back to the beginning. Callers must handle null: with five stories, a start at the fourth
// and the last two already happened, nothing is returned.
EventStoryData* GameManager::GetRandomEventStoryData() const
{
    const int grade = myPlayerInfo ? myPlayerInfo->grade() : 0;
    const auto gradeIt = eventStoryDataList().find(grade);
    if (gradeIt == eventStoryDataList().end())
    {
        engine::Log::Warning(engine::Format(
            "GameManager:: GetRandomEventStoryData - m_eventStoryDataList is No Data. grade: {0}", grade));
        return nullptr;
    }
    const auto& stories = gradeIt->second;
    if (stories.empty())
    {
        engine::Log::Warning("GameManager:: GetRandomEventStoryData - checkDataList count is 0");
        return nullptr;
    }
    const int start = engine::Random::Instance().Range(0, static_cast<int>(stories.size()) - 1);
    auto it = std::next(stories.begin(), start);
    // A life event that has happened is not offered again; the next story stands in.
    while (it != stories.end() && IsAlreadySuccessEventStory(*it->second))
        ++it;
    // The prerequisites are tested once, on the story the walk stopped at; a failure gives null
    // rather than another step. The end test comes first because the end iterator cannot be
    // dereferenced.
    if (it == stories.end() || !IsValidEventStory(*it->second))
        return nullptr;
    // Called on the table's own record, not on a copy, so earlier holders of the same pointer see
    // the effect too.
    it->second->SetRandomQuestioner(static_cast<eRankType>(it->second->rankType()), grade);
    return it->second.get();
}

// The player's level serves as the career number, counted from 1, while the list is indexed from
// 0.
const OpeningStory* GameManager::GetOpeningStoryData() const
{
    const int career = myPlayerInfo ? myPlayerInfo->level() : 0;
    if (career <= 0)
    {
        engine::Log::Warning(
            engine::Format("GameManager:: GetOpeningStoryData - index is InValid. index: {0}", career));
        return nullptr;
    }
    const int repeat = etcData() ? etcData()->repeatOpeningNum() : 0;
    const int count = static_cast<int>(openingStoryDataList().size());
    // Careers below the repeat number follow the list in order: with a repeat number of 5, career
    // 3 gets position 2.
    if (career < repeat)
        return career <= count ? openingStoryDataList()[static_cast<std::size_t>(career - 1)].get() : nullptr;
    // From the repeat number on, one of the stories after it; with no story after it, the
    // last one there is.
    if (count == 0)
        return nullptr;
    // With a repeat number of 5 and 9 stories the bounds are 5 and 8. With 4 stories they cross as
    // 5 and 3, and the clamps keep the position between 0 and 3.
    const int position = std::min(engine::Random::Instance().Range(repeat, count - 1), count - 1);
    return openingStoryDataList()[static_cast<std::size_t>(std::max(position, 0))].get();
}
