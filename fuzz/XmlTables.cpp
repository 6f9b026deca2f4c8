// Any text as any game-data table: the loader must report a fault or load, never crash.
#include "core/GameManager.h"
#include "core/XMLManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    using Loader = TableLoad (XMLManager::*)();
    static constexpr Loader kLoaders[] = { &XMLManager::LoadGradeData, &XMLManager::LoadSubGradeData,
        &XMLManager::LoadAdventureData, &XMLManager::LoadRetirementData, &XMLManager::LoadInitPlayerData,
        &XMLManager::LoadUpgradeHPData, &XMLManager::LoadUpgradeWorkData, &XMLManager::LoadUpgradeTalkingData,
        &XMLManager::LoadUpgradeLeaderShpData, &XMLManager::LoadEtcData, &XMLManager::LoadAchievementData,
        &XMLManager::LoadEventStoryData, &XMLManager::LoadOpeningStoryData, &XMLManager::LoadTutorialData,
        &XMLManager::LoadLicenceData, &XMLManager::LoadPushMessageData };
    // The first byte picks the table; the rest is its text.
    const Loader loader = kLoaders[data[0] % (sizeof kLoaders / sizeof kLoaders[0])];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    GameManager::ResetInstance();
    auto& xml = XMLManager::Instance();
    xml.SetResourceReader([&text](std::string_view) { return std::optional<std::string>(text); });
    const TableLoad load = (xml.*loader)();
    if (load.error)
        (void)load.error->Describe();
    return 0;
}
