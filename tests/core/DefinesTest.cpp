/*
 * Pins the numeric values and the names of the shared enumerations, and the sound paths built from
 * those names. Tables and saves store the numbers, so a member inserted in the middle would
 * silently change the meaning of existing data.
 */
#include "core/Defines.h"

#include <gtest/gtest.h>

namespace
{

// The endings run in separate groups with gaps between them, here seen at 18, 51 and 101, so a new
// ending must not shift its neighbours.
TEST(Defines, ValuesWrittenInTablesAndSavesAreFixed)
{
    EXPECT_EQ(ToInt(eSceneType::None), -1);
    EXPECT_EQ(ToInt(eSceneType::StartMenu), 0);
    EXPECT_EQ(ToInt(eGameEndType::NotWork), 2);
    EXPECT_EQ(ToInt(eGameEndType::NoWork), 3);
    EXPECT_EQ(ToInt(eGameEndType::LowRankEmployeeAnger), 18);
    EXPECT_EQ(ToInt(eGameEndType::EventStoryFail), 51);
    EXPECT_EQ(ToInt(eGameEndType::AdventureFail), 101);
    EXPECT_EQ(ToInt(eSubGrade::SalaryThief), 101);
    EXPECT_EQ(ToInt(eAchievementType::ImEmployer), 59);
    EXPECT_EQ(ToInt(eAchievementType::Count), 61);
    EXPECT_EQ(ToInt(eCallBackType::LoadDataNotExist), 11);
    EXPECT_EQ(ToInt(eMessageType::Test_UpgrdaeGrade), 8);
    EXPECT_EQ(ToInt(eMessageType::Test_StartEventStory), 9);
}

TEST(Defines, MemberNamesWorkBothWays)
{
    EXPECT_EQ(EnumName(eGrade::DeputyGeneralManager), "DeputyGeneralManager");
    EXPECT_EQ(EnumFromName<eGrade>("President"), eGrade::President);
    EXPECT_EQ(EnumFromName<eGameEndType>("NoWork"), eGameEndType::NoWork);
    // Names are matched with their case.
    EXPECT_FALSE(EnumFromName<eGrade>("president").has_value());
    // Gaps are no members.
    EXPECT_EQ(EnumName(static_cast<eGameEndType>(19)), "");
    EXPECT_FALSE(EnumFromValue<eSubGrade>(100).has_value());
    EXPECT_EQ(EnumFromValue<eSubGrade>(104), eSubGrade::PartTimeJobKing);
    // Two enumerations share the name, and so the localisation key.
    EXPECT_EQ(EnumName(eUpgradeHPType::UpgradeHP), EnumName(eUpgradeLeaderShipType::UpgradeHP));
}

TEST(Defines, EffectSoundsAreResourcesNamedByMember)
{
    EXPECT_EQ(EffectSoundPath(eEffectSoundType::AddWork), "Sound/Effect/AddWork");
    EXPECT_EQ(EffectSoundPath(eEffectSoundType::Typing), "Sound/Effect/Typing");
    // None, Count and values outside the enumeration name no sound, so they give no path instead
    // of a wrong one.
    EXPECT_FALSE(EffectSoundPath(eEffectSoundType::None).has_value());
    EXPECT_FALSE(EffectSoundPath(eEffectSoundType::Count).has_value());
    EXPECT_FALSE(EffectSoundPath(static_cast<eEffectSoundType>(99)).has_value());
}

} // namespace
