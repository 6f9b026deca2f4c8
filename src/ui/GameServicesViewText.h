#pragma once

#include "engine/Clock.h"

#include <string>
#include <string_view>

class AchievementData;

// The texts the achievements and leaderboards views share: dates filled into a localised
// pattern and the achievement rows by id.
namespace GameServicesViewText
{
// The localised pattern of key filled with the year, month and day of when.
std::string DateText(std::string_view key, engine::DateTime when);
// The achievement table's row that the game services know by this id; none when no row has it.
const AchievementData* AchievementDataOf(const std::string& achievementID);
} // namespace GameServicesViewText
