// Every effect the game names is a clip the build made from its description, and the build
// makes no effect the game does not name: both sides walk eEffectSoundType's own list.
#include "core/Defines.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace
{

// The effect names of the sound descriptions ("effect NAME KIND ...").
std::set<std::string> DescribedEffects()
{
    std::ifstream in(std::string(ORLUMET_SOURCE_DIR) + "/assets/sound/effects.txt");
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream words(line);
        std::string head, name;
        if (words >> head >> name && head == "effect")
            names.insert(name);
    }
    return names;
}

std::set<std::string> BuiltEffects()
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ORLUMET_RES_DIR) + "/Sound/Effect"))
        if (entry.path().extension() == ".wav")
            names.insert(entry.path().stem().string());
    return names;
}

TEST(EffectSoundAssets, EveryEffectTheGameNamesIsDescribedAndBuiltAndNoOtherIs)
{
    std::set<std::string> named;
    for (const auto& member : EnumTraits<eEffectSoundType>::members)
        if (const auto path = EffectSoundPath(member.value))
        {
            SCOPED_TRACE(*path);
            named.insert(std::string(member.name));
            EXPECT_TRUE(std::filesystem::exists(std::string(ORLUMET_RES_DIR) + "/" + *path + ".wav"));
        }
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(DescribedEffects(), named);
    EXPECT_EQ(BuiltEffects(), named);
}

} // namespace
