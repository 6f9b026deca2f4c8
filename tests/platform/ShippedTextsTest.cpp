/*
 * Checks the game's real resource tables and texts instead of test data. SetUp loads the tables
 * into GameManager; LocalizationCheck derives from them which texts are needed, and the second
 * test compares that demand with the texts of both languages and then loads each language as the
 * game does.
 */
#include "core/GameManager.h"
#include "core/XMLManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "platform/LocalizationCheck.h"
#include "platform/LocalizeManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

class ShippedTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to precede Init, which reads the tables from this folder.
        engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
        GameManager::ResetInstance();
        XMLManager::ResetInstance();
        LocalizeManager::ResetInstance();
        // Stops the test if a table fails to load, since a demand drawn from incomplete tables
        // would be too small and hide missing texts.
        ASSERT_TRUE(XMLManager::Instance().Init().ok());
    }
    void TearDown() override
    {
        GameManager::ResetInstance();
        XMLManager::ResetInstance();
        LocalizeManager::ResetInstance();
    }
};

TEST_F(ShippedTextsTest, TheTablesAskForTheirRowsTexts)
{
    const LocalizationCheck::Demand demand = LocalizationCheck::DemandOf(GameManager::Instance());
    EXPECT_EQ(demand.grades.size(), 12u);
    EXPECT_EQ(demand.subGrades, (std::vector<int> { 101, 102, 103, 104 }));
    EXPECT_EQ(demand.retirements.size(), demand.endTextImgKeys.size());
    const auto& stories = demand.eventStories;
    EXPECT_TRUE(std::any_of(stories.begin(), stories.end(), [](const auto& s) { return s.lottery; }));
    EXPECT_TRUE(std::any_of(stories.begin(), stories.end(), [](const auto& s) { return s.canEndCareer; }));
    EXPECT_TRUE(
        std::is_sorted(stories.begin(), stories.end(), [](const auto& a, const auto& b) { return a.index < b.index; }));
    EXPECT_FALSE(demand.licenceKeys.empty());
    EXPECT_GT(demand.loadingTextCount, 0);
}

TEST_F(ShippedTextsTest, EveryTextTheGameAsksForIsThereInBothLanguages)
{
    const auto report = LocalizationCheck::CheckResource();
    // Reports each problem without stopping, so one run lists all the missing texts.
    for (const auto& problem : report.problems)
        ADD_FAILURE() << problem.Describe();
    EXPECT_GT(report.keys, 0);

    // And the game itself loads them without a warning, in either language.
    for (const auto language : { LocalizeManager::Language::Korean, LocalizeManager::Language::English })
    {
        // Texts of the previous language must not linger and cover gaps in the next. The language
        // is set before Init and loading so that both work with it.
        LocalizeManager::ResetInstance();
        auto& texts = LocalizeManager::Instance();
        texts.SetLanguage(language);
        texts.Init();
        // Opened just before loading, so only warnings from that step count.
        engine::LogCapture log;
        texts.LoadLocalization();
        EXPECT_EQ(log.Warnings(), std::vector<std::string> {});
        // The same number in both languages, equal to the check's own count, shows that no key
        // exists in one language alone or escapes the check.
        EXPECT_EQ(texts.Count(), report.keys);
        EXPECT_FALSE(texts.Get("Company").empty());
    }
}

} // namespace
