// The real-time clocks: the save time, HP regained while away and the three cooldowns.
#include "core/GameManager.h"
#include "core/TextParse.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace
{
// These are in seconds, the unit that SecondsSince and AddSeconds work in.
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kPartTimeJobCooldown = 5 * kMinute;

// Gives 0 while the player table is not there, so isCheckAdventureTime finds no stock below its
// maximum and nothing is charged.
int AdventureStockMaximum()
{
    const InitPlayerData* init = GameManager::Instance().initPlayerData().get();
    return init ? init->numOfPossibleAdventure() : 0;
}
} // namespace

std::string GameManager::DateTimeToText(engine::DateTime time)
{
    return engine::Format(
        "{0}:{1}:{2}:{3}:{4}:{5}", time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second());
}

engine::DateTime GameManager::DateTimeFromText(const std::string& text)
{
    // An empty text is a time never saved; anything else unreadable is a damaged save.
    if (text.empty())
        return engine::Clock::Now();
    const auto time = TextParse::ParseDateTime(text);
    if (!time)
    {
        engine::Log::Warning(engine::Format("GameManager:: DateTimeFromText - not a date-time. text: {0}", text));
        return engine::Clock::Now();
    }
    return *time;
}

// Unlike the other text getters this one changes state: it stamps the present moment first, and
// CheckTimeAtChargingHP and CheckTimeAtGameEnd then measure from that moment.
std::string GameManager::GetSaveTime()
{
    m_saveTime = engine::Clock::Now();
    return DateTimeToText(m_saveTime);
}

void GameManager::SetSaveTime(const std::string& saveTimeStr)
{
    m_saveTime = DateTimeFromText(saveTimeStr);
}

void GameManager::CheckTimeAtChargingHP()
{
    if (!myPlayerInfo)
        return;
    // A clock set back gives nothing rather than taking HP away.
    const std::int64_t away = std::max<std::int64_t>(engine::Clock::Now().SecondsSince(m_saveTime), 0);
    // Five minutes or more away calls ResetHP. From one minute on only whole minutes count, 60 HP
    // each, so 150 seconds give 120 HP and the last 30 are dropped; below a minute each second
    // gives 1 HP. The save time is not moved here, so it has to be stamped or set before the next
    // call.
    if (away >= 5 * kMinute)
        myPlayerInfo->ResetHP();
    else if (away >= kMinute)
        myPlayerInfo->AddHP(static_cast<int>(away / kMinute * 60));
    else
        myPlayerInfo->AddHP(static_cast<int>(away));
}

bool GameManager::CheckTimeAtGameEnd() const
{
    // The division drops part days: 47 hours count as 1 day and give false, 48 hours count as 2
    // and give true. A clock set back also gives false.
    return engine::Clock::Now().SecondsSince(m_saveTime) / kDay >= 2;
}

bool GameManager::isCheckAdventureTime()
{
    // Without a player this is false, which lets the charging loop use the player without a test
    // of its own.
    m_isCheckAdventureTime = myPlayerInfo && myPlayerInfo->numOfPossibleAdventure() < AdventureStockMaximum();
    return m_isCheckAdventureTime;
}

void GameManager::SetAdventureChargeTime()
{
    // Below the maximum a charge is already running and keeps its time. To start one, this must be
    // called while the stock is still full, before an adventure is taken from it.
    if (isCheckAdventureTime())
        return;
    m_adventureChargeTime = engine::Clock::Now().AddSeconds(kHour);
}

void GameManager::CheckAdventureChargeTime()
{
    const engine::DateTime now = engine::Clock::Now();
    // Pays one adventure for each hour that has passed, stepping from the old charge time so that
    // part hours are not lost. With the charge due at 10:00, now 12:30 and four missing, it adds
    // at 10:00, 11:00 and 12:00 and leaves 13:00 as the next.
    while (isCheckAdventureTime() && m_adventureChargeTime <= now)
    {
        myPlayerInfo->AddNumOfPossibleAdventure(1);
        // A full stock needs no next charge; SetAdventureChargeTime sets a fresh time when one
        // starts again.
        if (!isCheckAdventureTime())
            break;
        m_adventureChargeTime = m_adventureChargeTime.AddSeconds(kHour);
    }
}

std::string GameManager::GetAdventureChargeTime() const
{
    return DateTimeToText(m_adventureChargeTime);
}

void GameManager::SetAdventureChargeTime(const std::string& saveTimeStr)
{
    // An empty text reads as now, so a stock below its maximum gets one adventure at the next
    // check.
    m_adventureChargeTime = DateTimeFromText(saveTimeStr);
}

void GameManager::SetAdventureADChargeTime()
{
    // Restarts the hour whatever state the cooldown is in. The flag that
    // CheckAdventureADChargeTime tests is not set here.
    m_adventureADChargeTime = engine::Clock::Now().AddSeconds(kHour);
}

void GameManager::CheckAdventureADChargeTime()
{
    // This can only end a cooldown: a flag that is off stays off, even with a time still ahead.
    // The exact end time already counts as over.
    if (m_isCheckAdventureADTime)
        m_isCheckAdventureADTime = m_adventureADChargeTime > engine::Clock::Now();
}

std::string GameManager::GetAdventureADChargeTime() const
{
    return DateTimeToText(m_adventureADChargeTime);
}

void GameManager::SetAdventureADChargeTime(const std::string& saveTimeStr)
{
    m_adventureADChargeTime = DateTimeFromText(saveTimeStr);
}

void GameManager::SetPartTimeJobChargeTime()
{
    m_partTimeJobChargeTime = engine::Clock::Now().AddSeconds(kPartTimeJobCooldown);
}

void GameManager::CheckPartTimeJobChargeTime()
{
    // Follows the same rule as the adventure ad cooldown, and the time means nothing while the
    // flag is off.
    if (m_isCheckPartTimeJobTime)
        m_isCheckPartTimeJobTime = m_partTimeJobChargeTime > engine::Clock::Now();
}

std::string GameManager::GetPartTimeJobChargeTime() const
{
    return DateTimeToText(m_partTimeJobChargeTime);
}

void GameManager::SetPartTimeJobChargeTime(const std::string& saveTimeStr)
{
    m_partTimeJobChargeTime = DateTimeFromText(saveTimeStr);
}
