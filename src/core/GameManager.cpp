#include "core/GameManager.h"

#include "BuildSettings.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace
{
std::unique_ptr<GameManager>& Holder()
{
    static std::unique_ptr<GameManager> instance;
    return instance;
}

template <typename T> bool ContainsRecord(const std::vector<std::shared_ptr<const T>>& list, const T* record)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == record; });
}

// Row i (from 1) of an upgrade ladder, with the ladder's own warnings.
template <typename T> const T* UpgradeRow(const std::vector<std::shared_ptr<const T>>& list, int i, const char* name)
{
    if (i <= 0)
    {
        engine::Log::Warning(engine::Format("GameManager:: GetUpgrade{0}Data - index is InValid. index: {1}", name, i));
        return nullptr;
    }
    if (i > static_cast<int>(list.size()))
    {
        engine::Log::Warning(
            engine::Format("GameManager:: GetUpgrade{0}Data - m_upgrade{0}DataList is null. index: {1}", name, i));
        return nullptr;
    }
    return list[static_cast<std::size_t>(i - 1)].get();
}

template <typename M> auto FindRecord(const M& map, int key) -> decltype(map.begin()->second.get())
{
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}
} // namespace

GameManager& GameManager::Instance()
{
    auto& instance = Holder();
    if (!instance)
        instance.reset(new GameManager());
    return *instance;
}

void GameManager::ResetInstance()
{
    Holder().reset(new GameManager());
}

GameManager::GameManager()
    : charPosArr { { { 200, -340, 0 }, { 40, -340, 0 }, { -120, -340, 0 }, { -280, -340, 0 }, { 210, -160, 0 },
        { 50, -160, 0 }, { -130, -160, 0 }, { -290, -160, 0 }, { 200, 10, 0 }, { -30, 10, 0 }, { -270, 10, 0 },
        { 10, 150, 0 } } }
    , m_saveTime(engine::Clock::Now())
    , m_adventureChargeTime(m_saveTime)
    , m_adventureADChargeTime(m_saveTime)
    , m_partTimeJobChargeTime(m_saveTime)
    , m_applicationVersion(BuildSettings::kVersion)
{
}

void GameManager::Init()
{
    m_gameVersion = VersionText();
    const auto dot = m_gameVersion.rfind('.');
    m_gameVersionCode = 0;
    if (dot != std::string::npos)
    {
        const std::string code = m_gameVersion.substr(dot + 1);
        m_gameVersionCode = std::atoi(code.c_str());
    }
    m_checkFirstConnect = false;
}

std::string GameManager::VersionText() const
{
    return engine::Format(m_isIOS ? "i-v.{0}" : "v.{0}", m_applicationVersion);
}

bool GameManager::CheckCheating(bool /*isShowAlertPopup: no notice is defined for it*/) const
{
    return m_isCheating;
}

void GameManager::SetApplicationInfo(std::string version, bool isIOS)
{
    m_applicationVersion = std::move(version);
    m_isIOS = isIOS;
}

void GameManager::SetScreenSize(int width, int height)
{
    m_screenWidth = width;
    m_screenHeight = height;
}

bool GameManager::CheckAvailableWork() const
{
    return myPlayerInfo && myPlayerInfo->hp() > 0;
}

void GameManager::SetSettingWindowScale(float v)
{
    constexpr float kScales[] = { 0.0f, 1.0f, 1.5f, 2.0f };
    m_settingWindowScale = std::find(std::begin(kScales), std::end(kScales), v) != std::end(kScales) ? v : 1.0f;
}

void GameManager::SetIsNewGame(bool v)
{
    if (!v)
        m_isNewGameCheckCount -= 1;
    m_isNewGame = m_isNewGameCheckCount > 0 || v;
}

void GameManager::AddGradeData(int index, std::shared_ptr<const GradeData> d)
{
    gradeDataList.emplace(index, std::move(d));
}

void GameManager::AddSubGradeData(int index, std::shared_ptr<const SubGradeData> d)
{
    subGradeDataList.emplace(index, std::move(d));
}

void GameManager::AddAdventureData(int index, std::shared_ptr<const AdventureData> d)
{
    adventureDataList.emplace(index, std::move(d));
}

void GameManager::AddRetirementData(int index, std::shared_ptr<const RetirementData> d)
{
    retirementDataList.Add(index, std::move(d));
}

const GradeData* GameManager::GetMyGradeData() const
{
    const int grade = myPlayerInfo ? myPlayerInfo->grade() : 0;
    const GradeData* data = FindRecord(gradeDataList, grade);
    if (!data)
        engine::Log::Warning(engine::Format("GameManager:: GetMyGradeData - gradeData is null. grade: {0}", grade));
    return data;
}

const GradeData* GameManager::GetGradeData(eGrade grade) const
{
    const GradeData* data = FindRecord(gradeDataList, ToInt(grade));
    if (!data)
        engine::Log::Warning(engine::Format(
            "GameManager:: GetGradeData - gradeData is null. grade: {0}({1})", EnumName(grade), ToInt(grade)));
    return data;
}

const GradeData* GameManager::GetGradeData(int grade) const
{
    const GradeData* data = FindRecord(gradeDataList, grade);
    if (!data)
        engine::Log::Warning(engine::Format("GameManager:: GetGradeData - gradeData is null. grade: {0}", grade));
    return data;
}

const SubGradeData* GameManager::GetSubGradeData(int subGrade) const
{
    return FindRecord(subGradeDataList, subGrade);
}

const SubGradeData* GameManager::GetCurrSubGradeData() const
{
    const int subGrade = myPlayerInfo ? myPlayerInfo->subGrade() : 0;
    if (subGrade == 0)
        return nullptr;
    const SubGradeData* data = FindRecord(subGradeDataList, subGrade);
    if (!data)
        engine::Log::Warning(engine::Format("GameManager:: GetCurrGradeData - GetCurrSubGradeData is null. grade: {0}",
            EnumName(static_cast<eSubGrade>(subGrade))));
    return data;
}

const AdventureData* GameManager::GetAdventureData(int index) const
{
    const AdventureData* data = FindRecord(adventureDataList, index);
    if (!data)
        engine::Log::Warning(
            engine::Format("GameManager:: GetAdventureData - adventureDataList is null. index: {0}", index));
    return data;
}

const AdventureData* GameManager::GetRandomAdventureData() const
{
    const int count = myPlayerInfo ? myPlayerInfo->upgradeAdventureCount() : 0;
    if (count <= 0)
    {
        engine::Log::Warning("GameManager:: GetRandomAdventureData - adventureDataList count is 0");
        return nullptr;
    }
    return GetAdventureData(engine::Random::Instance().Range(1, count));
}

const RetirementData* GameManager::GetRetirementData(int index) const
{
    const auto* found = retirementDataList.Find(index);
    if (!found)
    {
        engine::Log::Warning(
            engine::Format("GameManager:: GetRetirementData - retirementData is null. index: {0}", index));
        return nullptr;
    }
    return found->get();
}

const RetirementData* GameManager::GetRetirementData(eGameEndType type) const
{
    const auto* found = retirementDataList.Find(ToInt(type));
    if (!found)
    {
        engine::Log::Warning(engine::Format("GameManager:: GetRetirementData - retirementData is null. index: {0}, "
                                            "type: {1}",
            ToInt(type), EnumName(type)));
        return nullptr;
    }
    return found->get();
}

void GameManager::AddUpgradeWorkData(std::shared_ptr<const UpgradeWorkData> d)
{
    if (!ContainsRecord(m_upgradeWorkDataList, d.get()))
        m_upgradeWorkDataList.push_back(std::move(d));
}

void GameManager::AddUpgradeTalkingData(std::shared_ptr<const UpgradeTalkingData> d)
{
    if (!ContainsRecord(m_upgradeTalkingDataList, d.get()))
        m_upgradeTalkingDataList.push_back(std::move(d));
}

void GameManager::AddUpgradeLeaderShipData(std::shared_ptr<const UpgradeLeaderShipData> d)
{
    if (!ContainsRecord(m_upgradeLeaderShipDataList, d.get()))
        m_upgradeLeaderShipDataList.push_back(std::move(d));
}

void GameManager::AddUpgradeHPData(std::shared_ptr<const UpgradeHPData> d)
{
    if (!ContainsRecord(m_upgradeHPDataList, d.get()))
        m_upgradeHPDataList.push_back(std::move(d));
}

const UpgradeWorkData* GameManager::GetUpgradeWorkData(int i) const
{
    return UpgradeRow(m_upgradeWorkDataList, i, "Work");
}

const UpgradeTalkingData* GameManager::GetUpgradeTalkingData(int i) const
{
    return UpgradeRow(m_upgradeTalkingDataList, i, "Talking");
}

const UpgradeLeaderShipData* GameManager::GetUpgradeLeaderShipData(int i) const
{
    return UpgradeRow(m_upgradeLeaderShipDataList, i, "LeaderShip");
}

const UpgradeHPData* GameManager::GetUpgradeHPData(int i) const
{
    return UpgradeRow(m_upgradeHPDataList, i, "HP");
}

void GameManager::AddAchievementData(eAchievementType type, std::shared_ptr<const AchievementData> d)
{
    if (!m_achievementDataList.emplace(type, std::move(d)).second)
        engine::Log::Warning(
            engine::Format("GameManager:: AddAchievementData - key is Already ContainsKey. key: {0}", EnumName(type)));
}

const AchievementData* GameManager::GetAchievementData(eAchievementType type) const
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

void GameManager::ClearTables()
{
    gradeDataList.clear();
    subGradeDataList.clear();
    adventureDataList.clear();
    retirementDataList.Clear();
    initPlayerData.reset();
    etcData.reset();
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
