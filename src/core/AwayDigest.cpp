/*
 * Works out what changed while the player was away and turns it into text keys with their
 * arguments. AwayStateOf takes a snapshot of the game, RunAwayClockChecks lets the charge clocks
 * catch up, and AwayDigestLines compares a snapshot from before with one from after. The
 * comparison reads only its arguments, so the snapshots must be taken on either side of the clock
 * checks to show a difference.
 */
#include "core/AwayDigest.h"

#include "core/GameManager.h"
#include "engine/Format.h"

namespace
{
constexpr std::int64_t kLongAbsenceSeconds = 2 * 24 * 3600;
// A clock put right by a few seconds is no clock set back.
constexpr std::int64_t kClockBackSeconds = 60;

std::string Countdown(std::int64_t seconds)
{
    // A time already past counts as 0:00. Minutes are not split into hours: 125 seconds give
    // "2:05", 3725 give "62:05".
    seconds = std::max<std::int64_t>(seconds, 0);
    return engine::Format("{0}:{1:00}", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
}
} // namespace

AwayState AwayStateOf(const GameManager& gm)
{
    AwayState s;
    if (const PlayerInfo* p = gm.myPlayerInfo.get())
    {
        s.hp = p->hp();
        s.maxHP = p->maxHP();
        s.adventures = p->numOfPossibleAdventure();
    }
    // Without the start data the maximum is 0, and AwayDigestLines then adds no wait for a next
    // adventure.
    s.maxAdventures = gm.initPlayerData() ? gm.initPlayerData()->numOfPossibleAdventure() : 0;
    s.adventureChargeTime = gm.adventureChargeTime();
    s.partTimeJobCooling = gm.isCheckPartTimeJobTime();
    s.freeChargeCooling = gm.isCheckAdventureADTime();
    return s;
}

void RunAwayClockChecks(GameManager& gm)
{
    gm.CheckAdventureChargeTime();
    gm.CheckAdventureADChargeTime();
    gm.CheckPartTimeJobChargeTime();
}

std::vector<AwayLine> AwayDigestLines(const AwayState& before, const AwayState& after, std::int64_t secondsAway,
    engine::DateTime now, const std::vector<std::string>& reminders)
{
    // Set back, the clocks count nothing: that alone is said.
    if (secondsAway <= -kClockBackSeconds)
        return { { "AwayDigestClockBack", {} } };
    // From here secondsAway is above -60; a small step back is treated like a short absence.
    std::vector<AwayLine> lines;
    if (after.hp > before.hp)
        lines.push_back(after.hp >= after.maxHP
                ? AwayLine { "AwayDigestHPFull", {} }
                : AwayLine { "AwayDigestHP", { std::to_string(after.hp - before.hp) } });
    // The arguments are gained, now and maximum: from 1 to 3 of 5 gives 2, 3 and 5.
    if (after.adventures > before.adventures)
        lines.push_back({ "AwayDigestAdventures",
            { std::to_string(after.adventures - before.adventures), std::to_string(after.adventures),
                std::to_string(after.maxAdventures) } });
    // Only a cooldown that ended in between is news, not one that was already over before.
    if (before.freeChargeCooling && !after.freeChargeCooling)
        lines.push_back({ "AwayDigestFreeCharge", {} });
    if (before.partTimeJobCooling && !after.partTimeJobCooling)
        lines.push_back({ "AwayDigestPartTimeJob", {} });
    for (const std::string& reminder : reminders)
        lines.push_back({ "AwayDigestReminder", { reminder }, true });
    if (secondsAway >= kLongAbsenceSeconds)
        lines.push_back({ "AwayDigestLongAbsence", {} });
    // The wait for the next adventure is news only beside something that changed.
    if (!lines.empty() && after.adventures < after.maxAdventures)
        lines.push_back({ "AwayDigestNextAdventure", { Countdown(after.adventureChargeTime.SecondsSince(now)) } });
    // An empty list means there is nothing to tell.
    return lines;
}
