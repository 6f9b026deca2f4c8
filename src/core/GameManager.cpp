/*
 * Keeps the one game-wide object, derives the version text and code from the application info, and
 * looks up records matching the player's current state. SetApplicationInfo has to come before
 * Init, which computes the version once and stores it. The lookups return pointers that may be
 * null, so callers must check them.
 */
#include "core/GameManager.h"

#include "BuildSettings.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>

namespace
{
// A function-local static is built on first use, so it does not depend on the initialization order
// of other files' globals.
std::unique_ptr<GameManager>& Holder()
{
    static std::unique_ptr<GameManager> instance;
    return instance;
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
    // The new manager is built before the old one is destroyed. References obtained from
    // Instance() earlier dangle afterwards, and Init has to be called again.
    Holder().reset(new GameManager());
}

// The clock is read once and the charge times copy that value, so they all start from the same
// moment.
GameManager::GameManager()
    : m_saveTime(engine::Clock::Now())
    , m_adventureChargeTime(m_saveTime)
    , m_adventureADChargeTime(m_saveTime)
    , m_partTimeJobChargeTime(m_saveTime)
    , m_applicationVersion(BuildSettings::kVersion)
{
}

void GameManager::Init()
{
    m_gameVersion = VersionText();
    // The code is whatever follows the last dot: "v.1.2.34" gives 34. The prefix has a dot of its
    // own, so a plain "7" still gives 7; a part without leading digits gives 0.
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

const GradeData* GameManager::GetMyGradeData() const
{
    const int grade = myPlayerInfo ? myPlayerInfo->grade() : 0;
    const GradeData* data = FindRecord(gradeDataList(), grade);
    if (!data)
        engine::Log::Warning(engine::Format("GameManager:: GetMyGradeData - gradeData is null. grade: {0}", grade));
    return data;
}

const SubGradeData* GameManager::GetCurrSubGradeData() const
{
    const int subGrade = myPlayerInfo ? myPlayerInfo->subGrade() : 0;
    // Sub-grade 0, also used when there is no player, returns null without a warning; only a
    // nonzero one lacking a record is logged.
    if (subGrade == 0)
        return nullptr;
    const SubGradeData* data = FindRecord(subGradeDataList(), subGrade);
    if (!data)
        engine::Log::Warning(engine::Format("GameManager:: GetCurrGradeData - GetCurrSubGradeData is null. grade: {0}",
            EnumName(static_cast<eSubGrade>(subGrade))));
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
    // Both ends are included, so a count of 3 draws 1, 2 or 3, never 0.
    return GetAdventureData(engine::Random::Instance().Range(1, count));
}
