/*
 * Fills the game-data tables and answers lookups in them. Rows are kept in three ways: in maps by
 * key, in lists where the position counts from 1, and, for event stories, by grade and then by
 * story index. What happens to a duplicate depends on the table, as some additions keep the first
 * row silently and others also warn. Lookups hand out raw pointers to rows that the tables hold
 * through shared pointers, so a caller must not keep one across a clear or a replacement.
 */
#include "core/GameTables.h"

#include "engine/Format.h"
#include "engine/Log.h"

#include <algorithm>

namespace
{
// Compares addresses, not contents: two separate rows with equal values count as different.
template <typename T> bool ContainsRecord(const std::vector<std::shared_ptr<const T>>& list, const T* record)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == record; });
}

// Row i (from 1) of an upgrade ladder, with the ladder's own warnings.
template <typename T> const T* UpgradeRow(const std::vector<std::shared_ptr<const T>>& list, int i, const char* name)
{
    // Zero and negative numbers get their own message, apart from a number beyond the end of the
    // ladder.
    if (i <= 0)
    {
        // The name fills the gap in the method name: "Work" and 0 give "GetUpgradeWorkData" and
        // "index: 0".
        engine::Log::Warning(engine::Format("GameManager:: GetUpgrade{0}Data - index is InValid. index: {1}", name, i));
        return nullptr;
    }
    if (i > static_cast<int>(list.size()))
    {
        engine::Log::Warning(
            engine::Format("GameManager:: GetUpgrade{0}Data - m_upgrade{0}DataList is null. index: {1}", name, i));
        return nullptr;
    }
    // Row 1 is at position 0, so a ladder of 5 rows answers to 1 through 5.
    return list[static_cast<std::size_t>(i - 1)].get();
}

// Returns false when the list already holds the same object, compared by address, and leaves it to
// the caller whether that deserves a warning.
template <typename T>
bool AppendUnlessPresent(std::vector<std::shared_ptr<const T>>& list, const std::shared_ptr<const T>& data)
{
    if (std::find(list.begin(), list.end(), data) != list.end())
        return false;
    list.push_back(data);
    return true;
}

// One bounds test for numbers from 1 to the size of the list. The message is a prefix to which the
// failing number is appended, so it has to end where the number belongs.
template <typename T> const T* RecordAt(const std::vector<std::shared_ptr<const T>>& list, int i, const char* message)
{
    if (i >= 1 && i <= static_cast<int>(list.size()))
        return list[static_cast<std::size_t>(i - 1)].get();
    engine::Log::Warning(engine::Format("{0}{1}", message, i));
    return nullptr;
}
} // namespace

// A second row for the same grade is ignored without a warning; SetGradeData is the way to replace
// one.
void GameTables::AddGradeData(int index, std::shared_ptr<const GradeData> d)
{
    m_gradeDataList.emplace(index, std::move(d));
}

// Overwrites an existing row. The old row is destroyed if the table was its last owner, so
// pointers from GetGradeData must be fetched again.
void GameTables::SetGradeData(int index, std::shared_ptr<const GradeData> d)
{
    m_gradeDataList.insert_or_assign(index, std::move(d));
}

// As with the grades, the first row of a key stays. The same holds for the adventures below.
void GameTables::AddSubGradeData(int index, std::shared_ptr<const SubGradeData> d)
{
    m_subGradeDataList.emplace(index, std::move(d));
}

void GameTables::AddAdventureData(int index, std::shared_ptr<const AdventureData> d)
{
    m_adventureDataList.emplace(index, std::move(d));
}

void GameTables::AddRetirementData(int index, std::shared_ptr<const RetirementData> d)
{
    m_retirementDataList.Add(index, std::move(d));
}

// Looks in the same map as the overload by number, but the warning also shows the name of the
// grade.
const GradeData* GameTables::GetGradeData(eGrade grade) const
{
    const GradeData* data = FindRecord(m_gradeDataList, ToInt(grade));
    if (!data)
        engine::Log::Warning(engine::Format(
            "GameManager:: GetGradeData - gradeData is null. grade: {0}({1})", EnumName(grade), ToInt(grade)));
    return data;
}

const GradeData* GameTables::GetGradeData(int grade) const
{
    const GradeData* data = FindRecord(m_gradeDataList, grade);
    if (!data)
        engine::Log::Warning(engine::Format("GameManager:: GetGradeData - gradeData is null. grade: {0}", grade));
    return data;
}

// Silent on a miss, unlike the lookups around it. A subGrade of 0 is accepted in a save without a
// row, so having none is not an error in itself.
const SubGradeData* GameTables::GetSubGradeData(int subGrade) const
{
    return FindRecord(m_subGradeDataList, subGrade);
}

const AdventureData* GameTables::GetAdventureData(int index) const
{
    const AdventureData* data = FindRecord(m_adventureDataList, index);
    if (!data)
        engine::Log::Warning(
            engine::Format("GameManager:: GetAdventureData - adventureDataList is null. index: {0}", index));
    return data;
}

// Find gives a pointer to the stored shared pointer, or null, so the row itself is one step
// further.
const RetirementData* GameTables::GetRetirementData(int index) const
{
    const auto* found = m_retirementDataList.Find(index);
    if (!found)
    {
        engine::Log::Warning(
            engine::Format("GameManager:: GetRetirementData - retirementData is null. index: {0}", index));
        return nullptr;
    }
    return found->get();
}

// The number of the end type is the table key, so this finds the same row as the overload by
// index.
const RetirementData* GameTables::GetRetirementData(eGameEndType type) const
{
    const auto* found = m_retirementDataList.Find(ToInt(type));
    if (!found)
    {
        engine::Log::Warning(engine::Format("GameManager:: GetRetirementData - retirementData is null. index: {0}, "
                                            "type: {1}",
            ToInt(type), EnumName(type)));
        return nullptr;
    }
    return found->get();
}

// The order of the calls sets the step numbers: the third row added becomes upgrade 3, so the
// loader must add rows in ladder order. The same object added twice is skipped silently, which
// keeps the later steps from shifting.
void GameTables::AddUpgradeWorkData(std::shared_ptr<const UpgradeWorkData> d)
{
    if (!ContainsRecord(m_upgradeWorkDataList, d.get()))
        m_upgradeWorkDataList.push_back(std::move(d));
}

void GameTables::AddUpgradeTalkingData(std::shared_ptr<const UpgradeTalkingData> d)
{
    if (!ContainsRecord(m_upgradeTalkingDataList, d.get()))
        m_upgradeTalkingDataList.push_back(std::move(d));
}

void GameTables::AddUpgradeLeaderShipData(std::shared_ptr<const UpgradeLeaderShipData> d)
{
    if (!ContainsRecord(m_upgradeLeaderShipDataList, d.get()))
        m_upgradeLeaderShipDataList.push_back(std::move(d));
}

void GameTables::AddUpgradeHPData(std::shared_ptr<const UpgradeHPData> d)
{
    if (!ContainsRecord(m_upgradeHPDataList, d.get()))
        m_upgradeHPDataList.push_back(std::move(d));
}

// The short name passed here and in the three lookups below completes the method and list names in
// the warnings.
const UpgradeWorkData* GameTables::GetUpgradeWorkData(int i) const
{
    return UpgradeRow(m_upgradeWorkDataList, i, "Work");
}

const UpgradeTalkingData* GameTables::GetUpgradeTalkingData(int i) const
{
    return UpgradeRow(m_upgradeTalkingDataList, i, "Talking");
}

const UpgradeLeaderShipData* GameTables::GetUpgradeLeaderShipData(int i) const
{
    return UpgradeRow(m_upgradeLeaderShipDataList, i, "LeaderShip");
}

const UpgradeHPData* GameTables::GetUpgradeHPData(int i) const
{
    return UpgradeRow(m_upgradeHPDataList, i, "HP");
}

// The emplace leaves an existing row in place, so the first row of a type wins and the later one
// is reported and dropped.
void GameTables::AddAchievementData(eAchievementType type, std::shared_ptr<const AchievementData> d)
{
    if (!m_achievementDataList.emplace(type, std::move(d)).second)
        engine::Log::Warning(
            engine::Format("GameManager:: AddAchievementData - key is Already ContainsKey. key: {0}", EnumName(type)));
}

const AchievementData* GameTables::GetAchievementData(eAchievementType type) const
{
    const auto it = m_achievementDataList.find(type);
    if (it == m_achievementDataList.end())
    {
        engine::Log::Warning(
            engine::Format("GameManager:: GetAchievementData - key is NOT ContainsKey. key: {0}", EnumName(type)));
        return nullptr;
    }
    return it->second.get();
}

// A table added to the class needs its line here too, or its rows would outlive a failed load.
void GameTables::ClearTables()
{
    m_gradeDataList.clear();
    m_subGradeDataList.clear();
    m_adventureDataList.clear();
    m_retirementDataList.Clear();
    // The two single records become null rather than empty, so readers have to test them, as
    // LoadDataFromLocal does.
    m_initPlayerData.reset();
    m_etcData.reset();
    m_upgradeWorkDataList.clear();
    m_upgradeTalkingDataList.clear();
    m_upgradeLeaderShipDataList.clear();
    m_upgradeHPDataList.clear();
    m_openingStoryDataList.clear();
    m_tutorialTextDataList.clear();
    m_licenceTextDataList.clear();
    m_pushMessageDataList.clear();
    m_eventStoryDataList.clear();
    m_achievementDataList.clear();
}

// Files one shared story under each grade that may meet it. For HighRank and LowRank the grades
// come from the respondents, for Equal from the questioners. A story with index 7 and respondent
// grades 2 and 3 appears as entry 7 under both grades.
void GameTables::AddEventStoryData(const std::shared_ptr<EventStoryData>& data)
{
    const std::map<int, int>* grades = nullptr;
    switch (static_cast<eRankType>(data->rankType()))
    {
    case eRankType::HighRank:
    case eRankType::LowRank:
        grades = &data->respondentList();
        break;
    case eRankType::Equal:
        grades = &data->questionerList();
        break;
    // A story of another rank type is left out of the table without a warning.
    default:
        return;
    }
    // The grade is the value of the pair, not its key. A grade listed twice adds the story once,
    // and a story whose index is already taken in that grade does not replace the earlier one.
    for (const auto& [position, grade] : *grades)
        m_eventStoryDataList[grade].emplace(data->index(), data);
}

// Takes the story out of each grade. A grade that loses its last story stays in the map with an
// empty list, a case GetRandomEventStoryData tests for.
void GameTables::RemoveEventStoryData(int index)
{
    for (auto& [grade, stories] : m_eventStoryDataList)
        stories.erase(index);
}

// The result is dropped on purpose of silence: a repeated opening story is skipped without the
// warning that the text tables give.
void GameTables::AddOpeningStoryData(const std::shared_ptr<const OpeningStory>& data)
{
    AppendUnlessPresent(m_openingStoryDataList, data);
}

void GameTables::AddTutorialTextData(const std::shared_ptr<const TutorialTextData>& data)
{
    if (!AppendUnlessPresent(m_tutorialTextDataList, data))
        engine::Log::Warning("GameManager:: AddTutorialTextData - m_tutorialTextDataList Contains data.");
}

void GameTables::AddLicenceTextData(const std::shared_ptr<const LicenceTextData>& data)
{
    if (!AppendUnlessPresent(m_licenceTextDataList, data))
        engine::Log::Warning("GameManager:: AddLicenceTextData - m_licenceTextDataList Contains data.");
}

// Replaces the whole list as given, without the duplicate test of AddPushMessageData.
void GameTables::SetPushMessageDataList(std::vector<std::shared_ptr<const PushMessageData>> list)
{
    m_pushMessageDataList = std::move(list);
}

void GameTables::AddPushMessageData(const std::shared_ptr<const PushMessageData>& data)
{
    if (!AppendUnlessPresent(m_pushMessageDataList, data))
        engine::Log::Warning("GameManager:: AddPushMessageData - m_pushMessageDataList Contains data.");
}

// Numbers count from 1 here and in the two lookups below; 0 or a number past the end logs the
// warning and gives null.
const TutorialTextData* GameTables::GetTutorialTextData(int i) const
{
    return RecordAt(m_tutorialTextDataList, i,
        "GameManager:: GetTutorialTextData - m_tutorialTextDataList not exist data. index: ");
}

const LicenceTextData* GameTables::GetLicenceTextData(int i) const
{
    return RecordAt(
        m_licenceTextDataList, i, "GameManager:: GetLicenceTextData - m_licenceTextDataList not exist data. index: ");
}

const PushMessageData* GameTables::GetPushMessageData(int i) const
{
    return RecordAt(
        m_pushMessageDataList, i, "GameManager:: GetPushMessageData - m_pushMessageDataList not exist data. index: ");
}
