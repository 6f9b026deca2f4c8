/*
 * Fills localised date patterns, where placeholders 0, 1 and 2 stand for year, month and day, and
 * finds achievement data by comparing the ids of the entries in turn until one matches.
 */
#include "ui/GameServicesViewText.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "platform/LocalizeManager.h"

namespace GameServicesViewText
{
std::string DateText(std::string_view key, engine::DateTime when)
{
    return engine::Format(LocalizeManager::Instance().Get(key), when.Year(), when.Month(), when.Day());
}

const AchievementData* AchievementDataOf(const std::string& achievementID)
{
    for (const auto& [type, data] : GameManager::Instance().achievementDataList())
        if (data && data->achievementIDIOS() == achievementID)
            return data.get();
    return nullptr;
}
} // namespace GameServicesViewText
