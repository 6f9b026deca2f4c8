/*
 * Holds the static game data in memory and serves it to the rest of the game. A loader fills the
 * tables through the Add and Set methods, readers then use single-row lookups or the accessors
 * that return whole tables by reference, and ClearTables takes everything back to empty. Keyed
 * tables are searched by number or type, while upgrades and texts are found by their position,
 * counted from 1. Rows are shared and mostly constant; event stories are the exception, since
 * drawing one acts on the stored record.
 */
#pragma once

#include "core/AchievementData.h"
#include "core/AdventureData.h"
#include "core/Defines.h"
#include "core/EtcData.h"
#include "core/EventStoryData.h"
#include "core/GradeData.h"
#include "core/InitPlayerData.h"
#include "core/LicenceTextData.h"
#include "core/OpeningStory.h"
#include "core/OrderedMap.h"
#include "core/PushMessageData.h"
#include "core/RetirementData.h"
#include "core/SubGradeData.h"
#include "core/TutorialTextData.h"
#include "core/UpgradeHPData.h"
#include "core/UpgradeLeaderShipData.h"
#include "core/UpgradeTalkingData.h"
#include "core/UpgradeWorkData.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

// The game-data tables, as the loader fills them: immutable rows, looked up by key or
// position. Lookups that miss log their warning and return none.
class GameTables
{
public:
    // Holds a single record, so a later call replaces the earlier one.
    void SetInitPlayerData(std::shared_ptr<const InitPlayerData> d) { m_initPlayerData = std::move(d); }
    void SetEtcData(std::shared_ptr<const EtcData> d) { m_etcData = std::move(d); }
    // The first row of a key stays; a later one with the same key is ignored. This also goes for
    // the subgrade and adventure rows.
    void AddGradeData(int index, std::shared_ptr<const GradeData> d);
    void AddSubGradeData(int index, std::shared_ptr<const SubGradeData> d);
    void AddAdventureData(int index, std::shared_ptr<const AdventureData> d);
    void AddRetirementData(int index, std::shared_ptr<const RetirementData> d);
    // The pointer is borrowed from the table and is null when there is no such grade.
    const GradeData* GetGradeData(eGrade grade) const;
    const GradeData* GetGradeData(int grade) const;
    // The one keyed lookup that returns null without logging.
    const SubGradeData* GetSubGradeData(int subGrade) const;
    const AdventureData* GetAdventureData(int index) const;
    const RetirementData* GetRetirementData(int index) const;
    const RetirementData* GetRetirementData(eGameEndType type) const;
    // Upgrade rows have no key of their own: the order in which they are added decides their
    // numbers.
    void AddUpgradeWorkData(std::shared_ptr<const UpgradeWorkData> d);
    void AddUpgradeTalkingData(std::shared_ptr<const UpgradeTalkingData> d);
    void AddUpgradeLeaderShipData(std::shared_ptr<const UpgradeLeaderShipData> d);
    void AddUpgradeHPData(std::shared_ptr<const UpgradeHPData> d);
    // Valid numbers run from 1 to the matching list count; others log a warning and give null.
    const UpgradeWorkData* GetUpgradeWorkData(int i) const;
    const UpgradeTalkingData* GetUpgradeTalkingData(int i) const;
    const UpgradeLeaderShipData* GetUpgradeLeaderShipData(int i) const;
    const UpgradeHPData* GetUpgradeHPData(int i) const;
    // Also the highest number that GetUpgradeWorkData accepts. The check of a saved game takes 0
    // rows as a table that is not loaded and sets no limit from it.
    int GetUpgradeWorkDataListCount() const { return static_cast<int>(m_upgradeWorkDataList.size()); }
    int GetUpgradeTalkingDataListCount() const { return static_cast<int>(m_upgradeTalkingDataList.size()); }
    int GetUpgradeLeaderShipDataListCount() const { return static_cast<int>(m_upgradeLeaderShipDataList.size()); }
    int GetUpgradeHPDataListCount() const { return static_cast<int>(m_upgradeHPDataList.size()); }
    // A second row for the same type is dropped with a warning.
    void AddAchievementData(eAchievementType type, std::shared_ptr<const AchievementData> d);
    const AchievementData* GetAchievementData(eAchievementType type) const;
    // Empties every game-data table (a failed load leaves nothing half-filled).
    void ClearTables();

    // Story and text tables.
    void AddEventStoryData(const std::shared_ptr<EventStoryData>& data);
    // Applies to all grades at once, since one story can be filed under several.
    void RemoveEventStoryData(int index);
    void AddOpeningStoryData(const std::shared_ptr<const OpeningStory>& data);
    // The text rows are numbered by the order of these calls, and adding the same object again is
    // refused with a warning.
    void AddTutorialTextData(const std::shared_ptr<const TutorialTextData>& data);
    void AddLicenceTextData(const std::shared_ptr<const LicenceTextData>& data);
    void AddPushMessageData(const std::shared_ptr<const PushMessageData>& data);
    // Counts from 1, while the list behind tutorialTextDataList starts at 0.
    const TutorialTextData* GetTutorialTextData(int i) const;
    const LicenceTextData* GetLicenceTextData(int i) const;
    const PushMessageData* GetPushMessageData(int i) const;
    // The last number that GetTutorialTextData accepts, so a loop over the texts runs from 1 up to
    // and including it.
    int GetTutorialTextDataListCount() const { return static_cast<int>(m_tutorialTextDataList.size()); }
    int GetLicenceTextDataCount() const { return static_cast<int>(m_licenceTextDataList.size()); }

    // The rows, in the registry's order.
    const std::map<int, std::shared_ptr<const GradeData>>& gradeDataList() const { return m_gradeDataList; }
    // The accessors return references to the live tables, not copies, so iterators taken from them
    // end with ClearTables.
    const std::map<int, std::shared_ptr<const SubGradeData>>& subGradeDataList() const { return m_subGradeDataList; }
    const std::map<int, std::shared_ptr<const AdventureData>>& adventureDataList() const { return m_adventureDataList; }
    const OrderedMap<int, std::shared_ptr<const RetirementData>>& retirementDataList() const
    {
        return m_retirementDataList;
    }
    // Null until the loader has set it and again after ClearTables, so test it before use.
    const std::shared_ptr<const InitPlayerData>& initPlayerData() const { return m_initPlayerData; }
    // Can be null like the player data; GetOpeningStoryData then works with a repeat number of 0.
    const std::shared_ptr<const EtcData>& etcData() const { return m_etcData; }
    const std::vector<std::shared_ptr<const UpgradeWorkData>>& upgradeWorkDataList() const
    {
        return m_upgradeWorkDataList;
    }
    const std::vector<std::shared_ptr<const UpgradeTalkingData>>& upgradeTalkingDataList() const
    {
        return m_upgradeTalkingDataList;
    }
    const std::vector<std::shared_ptr<const UpgradeLeaderShipData>>& upgradeLeaderShipDataList() const
    {
        return m_upgradeLeaderShipDataList;
    }
    const std::vector<std::shared_ptr<const UpgradeHPData>>& upgradeHPDataList() const { return m_upgradeHPDataList; }
    // Indexed from 0, so a reader that counts careers from 1 has to subtract 1, as
    // GetOpeningStoryData does.
    const std::vector<std::shared_ptr<const OpeningStory>>& openingStoryDataList() const
    {
        return m_openingStoryDataList;
    }
    const std::vector<std::shared_ptr<const TutorialTextData>>& tutorialTextDataList() const
    {
        return m_tutorialTextDataList;
    }
    const std::vector<std::shared_ptr<const LicenceTextData>>& licenceTextDataList() const
    {
        return m_licenceTextDataList;
    }
    const std::vector<std::shared_ptr<const PushMessageData>>& pushMessageDataList() const
    {
        return m_pushMessageDataList;
    }
    // The outer key is the grade, the inner one the index of the story. The rows are not constant
    // here, because GetRandomEventStoryData sets the questioner on the stored record.
    const std::map<int, std::map<int, std::shared_ptr<EventStoryData>>>& eventStoryDataList() const
    {
        return m_eventStoryDataList;
    }
    const std::map<eAchievementType, std::shared_ptr<const AchievementData>>& achievementDataList() const
    {
        return m_achievementDataList;
    }

    // Test set-ups that change a table the loader filled.
    void SetGradeData(int index, std::shared_ptr<const GradeData> d);
    // Goes through the map's Set, where the loader's AddRetirementData goes through its Add.
    void SetRetirementData(int index, std::shared_ptr<const RetirementData> d)
    {
        m_retirementDataList.Set(index, std::move(d));
    }
    bool RemoveRetirementData(int index) { return m_retirementDataList.Remove(index); }
    // Leaves the ladder with 0 rows, so each number asked of GetUpgradeTalkingData then logs a
    // warning and gives null.
    void ClearUpgradeTalkingData() { m_upgradeTalkingDataList.clear(); }
    // Erasing a type that has no row does nothing.
    void RemoveAchievementData(eAchievementType type) { m_achievementDataList.erase(type); }
    void SetPushMessageDataList(std::vector<std::shared_ptr<const PushMessageData>> list);

protected:
    // The row of that key in a table kept by key, or none.
    template <typename M> static auto FindRecord(const M& map, int key) -> decltype(map.begin()->second.get())
    {
        // The return type follows the map's pointer type, so constant rows come back as pointers
        // to constant. The caller gets null on a miss and does its own logging, which lets
        // GetSubGradeData stay silent.
        const auto it = map.find(key);
        return it == map.end() ? nullptr : it->second.get();
    }

private:
    // Sorted by grade number whatever the order of loading, as are the other maps here.
    std::map<int, std::shared_ptr<const GradeData>> m_gradeDataList;
    std::map<int, std::shared_ptr<const SubGradeData>> m_subGradeDataList;
    std::map<int, std::shared_ptr<const AdventureData>> m_adventureDataList;
    // In the table's order, which the default list of escape chances follows.
    OrderedMap<int, std::shared_ptr<const RetirementData>> m_retirementDataList;
    // Shared with whoever set it; a copy of the pointer keeps the record alive past ClearTables.
    std::shared_ptr<const InitPlayerData> m_initPlayerData;
    std::shared_ptr<const EtcData> m_etcData;
    // Step i of a ladder is at position i - 1 in this list and in the three that follow. Removing
    // or inserting a row in the middle would renumber the steps after it, and saved upgrade counts
    // refer to those numbers.
    std::vector<std::shared_ptr<const UpgradeWorkData>> m_upgradeWorkDataList;
    std::vector<std::shared_ptr<const UpgradeTalkingData>> m_upgradeTalkingDataList;
    std::vector<std::shared_ptr<const UpgradeLeaderShipData>> m_upgradeLeaderShipDataList;
    std::vector<std::shared_ptr<const UpgradeHPData>> m_upgradeHPDataList;
    // The order matters: careers below the repeat number take the stories one after another.
    std::vector<std::shared_ptr<const OpeningStory>> m_openingStoryDataList;
    std::vector<std::shared_ptr<const TutorialTextData>> m_tutorialTextDataList;
    std::vector<std::shared_ptr<const LicenceTextData>> m_licenceTextDataList;
    std::vector<std::shared_ptr<const PushMessageData>> m_pushMessageDataList;
    // Several grades can point to the same story object, so a change made through one grade shows
    // under the others.
    std::map<int, std::map<int, std::shared_ptr<EventStoryData>>> m_eventStoryDataList;
    std::map<eAchievementType, std::shared_ptr<const AchievementData>> m_achievementDataList;
};
