// The odds of the endings: which row an ending counts under, the draw, and the rise after an escape.
#include "core/GameManager.h"
#include "core/TextParse.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

// What index means depends on the type: a story's index, an adventure's index, or nothing for the
// other types, whose row is found by the type alone. An ending without a row gives 0.
int GameManager::GetRetirementIndex(eGameEndType type, int index) const
{
    if (type == eGameEndType::EventStoryFail)
    {
        const EventStoryData* story = GetEventStoryData(index);
        return story ? story->retirementIndex() : 0;
    }
    if (type == eGameEndType::AdventureFail)
    {
        const AdventureData* adventure = GetAdventureData(index);
        return adventure ? adventure->retirementIndex() : 0;
    }
    const RetirementData* data = GetRetirementData(type);
    return data ? data->index() : 0;
}

bool GameManager::CheckGameEnd(eGameEndType type, int index)
{
    // The percent is the chance to escape, compared in tenths with the draw. At 35.5 a draw of 355
    // escapes and 356 ends the game. Below 1 percent the game ends whatever the draw.
    const float percent = GetRetirementPercent(GetRetirementIndex(type, index));
    const int draw = engine::Random::Instance().Range(1, 1000);
    return percent < 1.0f || percent * 10.0f < static_cast<float>(draw);
}

// A missing entry gives 0 for this call, which CheckGameEnd takes as a certain end. The table's
// first percent is stored for the calls after it; an index without a table row stores nothing.
float GameManager::RetirementPercentOrAdd(int index, const char* operation)
{
    if (const float* stored = m_retirementPercentList.Find(index))
        return *stored;
    engine::Log::Warning(
        engine::Format("GameManager:: {0} - m_retirementPercentList is null. index: {1}", operation, index));
    if (const auto* record = retirementDataList().Find(index))
        m_retirementPercentList.Add(index, (*record)->percent());
    return 0.0f;
}

float GameManager::GetRetirementPercent(int index)
{
    return RetirementPercentOrAdd(index, "GetRetirementPercent");
}

// Works out what IncreaseRetirementPercent would store, without storing it. With 40 stored, a rise
// of 15 and a maximum of 50 it gives 50.
float GameManager::GetNextRetirementPercent(int index)
{
    const float* stored = m_retirementPercentList.Find(index);
    if (!stored)
        return RetirementPercentOrAdd(index, "GetNextRetirementPercent");
    const auto* record = retirementDataList().Find(index);
    // Without a table row there is neither a rise nor a maximum, so the stored value stands.
    if (!record)
        return *stored;
    return std::min(*stored + (*record)->increasedPercent(), (*record)->maxPercent());
}

void GameManager::IncreaseRetirementPercent(eGameEndType type, int index)
{
    // Stories or adventures that name the same retirement row share one stored chance, so an
    // escape from one raises it for the others too.
    const int retirementIndex = GetRetirementIndex(type, index);
    const auto* record = retirementDataList().Find(retirementIndex);
    float* stored = m_retirementPercentList.Find(retirementIndex);
    // A missing entry starts at the table's first percent and gets no rise this time.
    if (!stored)
    {
        engine::Log::Warning(engine::Format(
            "GameManager:: IncreaseRetirementPercent - m_retirementPercentList is null. retirementIndex: {0}",
            retirementIndex));
        if (record)
            m_retirementPercentList.Add(retirementIndex, (*record)->percent());
        return;
    }
    if (record)
        *stored = std::min(*stored + (*record)->increasedPercent(), (*record)->maxPercent());
}

// Builds "index=percent" pairs joined by commas, from the table's first percents and not from the
// stored chances. An empty table gives an empty text.
std::string GameManager::GetInitRetirementPercents() const
{
    std::string text;
    for (const auto& [key, record] : retirementDataList())
    {
        if (!text.empty())
            text += ",";
        text += std::to_string(key) + "=" + TextParse::FloatToText(record->percent());
    }
    return text;
}

void GameManager::AddMyRetirement(eGameEndType type, int index, bool isNew)
{
    // An ending without a row is recorded under index 0.
    m_myRetirementList.Add(GetRetirementIndex(type, index), isNew);
}
