/*
 * Turns a sound effect's enumeration value into its resource path, using the member's name as the
 * file name.
 */
#include "core/Defines.h"

#include "engine/Format.h"

std::optional<std::string> EffectSoundPath(eEffectSoundType type)
{
    // Both are real members with names, so without this test they would give paths ending in
    // "None" and "Count".
    if (type == eEffectSoundType::None || type == eEffectSoundType::Count)
        return std::nullopt;
    // Empty for a number that is no member, for example 99 cast to the type.
    const std::string_view name = EnumName(type);
    if (name.empty())
        return std::nullopt;
    return engine::Format("Sound/Effect/{0}", name);
}
