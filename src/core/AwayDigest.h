#pragma once

#include "engine/Clock.h"

#include <cstdint>
#include <string>
#include <vector>

class GameManager;

// What the real-time clocks changed while the player was away, told in a few lines.

// The part of the career the clocks touch.
struct AwayState
{
    int hp = 0;
    int maxHP = 0;
    int adventures = 0;
    int maxAdventures = 0;
    engine::DateTime adventureChargeTime; // when the next adventure comes, while the stock is not full
    bool partTimeJobCooling = false;
    bool freeChargeCooling = false;

    bool operator==(const AwayState&) const = default;
};

// One line of the digest: a localisation key and its arguments. textArgument: the one argument
// is itself a localisation key (a reminder's text).
struct AwayLine
{
    std::string key;
    std::vector<std::string> args;
    bool textArgument = false;

    bool operator==(const AwayLine&) const = default;
};

// Absences shorter than this when the window comes back are no absence.
inline constexpr std::int64_t kAwayDigestMinSeconds = 60;

// The registry's state as the clocks see it.
AwayState AwayStateOf(const GameManager& gm);

// Runs the checks of the clocks that otherwise wait for the bottom bar: the adventure refill and
// the two cooldowns. They are idempotent: the bar running them again changes nothing.
void RunAwayClockChecks(GameManager& gm);

// The lines for an absence of secondsAway (negative when the clock was set back) that ended at now,
// between the state before and the state after the rules ran; reminders: the text keys of the
// reminders that fell due meanwhile. Empty when nothing changed.
std::vector<AwayLine> AwayDigestLines(const AwayState& before, const AwayState& after, std::int64_t secondsAway,
    engine::DateTime now, const std::vector<std::string>& reminders);
