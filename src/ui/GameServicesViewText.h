#pragma once

#include "engine/Clock.h"

#include <cstdint>
#include <string>
#include <string_view>

class AchievementData;

// The texts the achievements and leaderboards views share: numbers as players read them and
// dates filled into a localised pattern.
namespace GameServicesViewText
{
// Thousands separated by commas: 12345678 gives "12,345,678".
std::string GroupedNumber(std::int64_t value);
// The localised pattern of key filled with the year, month and day of when.
std::string DateText(std::string_view key, engine::DateTime when);
// The achievement table's row that the game services know by this id; none when no row has it.
const AchievementData* AchievementDataOf(const std::string& achievementID);
} // namespace GameServicesViewText
