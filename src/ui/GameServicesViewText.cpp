#include "ui/GameServicesViewText.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "platform/LocalizeManager.h"

namespace GameServicesViewText
{
std::string GroupedNumber(std::int64_t value)
{
    // Through the unsigned magnitude, so that the lowest 64-bit value has digits too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits;
    int count = 0;
    do
    {
        if (count > 0 && count % 3 == 0)
            digits.insert(digits.begin(), ',');
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++count;
    } while (magnitude > 0);
    return value < 0 ? "-" + digits : digits;
}

std::string DateText(std::string_view key, engine::DateTime when)
{
    return engine::Format(LocalizeManager::Instance().Get(key), when.Year(), when.Month(), when.Day());
}

const AchievementData* AchievementDataOf(const std::string& achievementID)
{
    for (const auto& [type, data] : GameManager::Instance().m_achievementDataList)
        if (data && data->achievementIDIOS() == achievementID)
            return data.get();
    return nullptr;
}
} // namespace GameServicesViewText
