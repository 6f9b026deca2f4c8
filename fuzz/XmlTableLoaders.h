#pragma once

#include "core/XMLManager.h"

// Every table loader; the XML target's first byte picks one, and its seeds are made the same way.
using XmlTableLoader = TableLoad (XMLManager::*)();
inline constexpr XmlTableLoader kXmlTableLoaders[] = { &XMLManager::LoadGradeData, &XMLManager::LoadSubGradeData,
    &XMLManager::LoadAdventureData, &XMLManager::LoadRetirementData, &XMLManager::LoadInitPlayerData,
    &XMLManager::LoadUpgradeHPData, &XMLManager::LoadUpgradeWorkData, &XMLManager::LoadUpgradeTalkingData,
    &XMLManager::LoadUpgradeLeaderShpData, &XMLManager::LoadEtcData, &XMLManager::LoadAchievementData,
    &XMLManager::LoadEventStoryData, &XMLManager::LoadOpeningStoryData, &XMLManager::LoadTutorialData,
    &XMLManager::LoadLicenceData, &XMLManager::LoadPushMessageData };
