#pragma once

#include "core/DataError.h"
#include "engine/storage/FileRead.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What one table load did: its file, the rows handed to the registry, or the fault.
struct TableLoad
{
    std::string file;
    int rows = 0;
    std::optional<DataError> error;
    // The first slip the game plays on with but a maker wants to hear of: a key written twice
    // (the first row counts), a negative count.
    std::optional<DataError> notice;
};

// What Init did: every table loaded so far, and the fault that stopped it, if any.
struct DataLoadResult
{
    std::vector<TableLoad> tables;
    std::optional<DataError> error;

    bool ok() const { return !error; }
};

// Reads the game-data tables into the registry. A table is handed over only when every
// row of it reads; a failed Init leaves the registry's tables empty.
class XMLManager
{
public:
    // Gives the text of a resource path ("XML/Grades"), or why not; a reader of tables kept in
    // memory may give none for a missing one.
    using ResourceReader = std::function<engine::FileRead(std::string_view path)>;

    static XMLManager& Instance();
    // Back to reading the game's resources (tests).
    static void ResetInstance();

    // Tests read tables from memory instead of res/.
    void SetResourceReader(ResourceReader reader);

    // Every table, in the order the start menu needs them.
    DataLoadResult Init();

    TableLoad LoadGradeData();
    TableLoad LoadSubGradeData();
    TableLoad LoadAdventureData();
    TableLoad LoadRetirementData();
    TableLoad LoadInitPlayerData();
    TableLoad LoadUpgradeHPData();
    TableLoad LoadUpgradeWorkData();
    TableLoad LoadUpgradeTalkingData();
    TableLoad LoadUpgradeLeaderShpData();
    TableLoad LoadEtcData();
    TableLoad LoadAchievementData();
    TableLoad LoadEventStoryData();
    TableLoad LoadOpeningStoryData();
    TableLoad LoadTutorialData();
    TableLoad LoadLicenceData();
    TableLoad LoadPushMessageData();

    const ResourceReader& reader() const { return m_reader; }

private:
    XMLManager();

    ResourceReader m_reader;
};
