/*
 * Runs the facade over the real desktop services, with files in temporary folders. The cloud
 * folder is shared by a whole test, while each data folder passed to StartOn plays one machine, so
 * a second StartOn is either a restart or a change of machine. StartOn replaces the facade but
 * leaves the career in memory alone, which is why tests alter the career by hand to tell it from
 * the saved one. Answers to the first synchronisation are added to m_loads, and tests that start
 * twice clear it in between.
 */
#include "PluginTestSupport.h"

namespace
{

// The facade over the real desktop services, one data folder per "machine".
class PluginDesktopTest : public PluginTest
{
protected:
    // The data folder setting is global and still names a folder of the finished test, so it is
    // reset before the next test can use it.
    void TearDown() override
    {
        engine::Paths::Reset();
        PluginTest::TearDown();
    }

    // The game starting on a machine: its data folder, the shared cloud folder.
    void StartOn(const TempDir& data)
    {
        PluginManager::ResetInstance();
        engine::Paths::SetDataDir(data.Str());
        Plugin().SetServices(PluginManager::CreateDesktopServices(m_cloud.Str()));
        // Has to be registered before StartUp, which delivers the first synchronisation's answer.
        Plugin().SetOnFinishedLoadDataCallback(RecordLoad());
        StartUp();
    }

    TempDir m_cloud;
};

TEST_F(PluginDesktopTest, ACloudSaveTravelsThroughTheFolderToAnotherMachine)
{
    TempDir first;
    TempDir second;
    StartOn(first);
    ASSERT_EQ(m_loads.size(), 1u);
    EXPECT_EQ(m_loads[0].type, eCallBackType::LoadDataNotExist);
    Plugin().SaveDataAtServer(nullptr, false);
    Settle();
    EXPECT_TRUE(Plugin().checkInitLoadData());
    const std::string career = Document();

    m_loads.clear();
    // Makes the career in memory differ from the saved one, so the final comparison can hold only
    // if the cloud's copy was really loaded.
    Registry().myPlayerInfo->AddMoney(1);
    StartOn(second);
    ASSERT_EQ(m_loads.size(), 1u);
    ASSERT_EQ(m_loads[0].type, eCallBackType::Success);
    Restart();
    ASSERT_TRUE(Registry().LoadDataFromServer(m_loads[0].data));
    EXPECT_EQ(Document(), career);
}

TEST_F(PluginDesktopTest, TheGamesOwnCloudSavesKeepTheCareerTheyReplace)
{
    TempDir further;
    TempDir behind;
    StartOn(further);
    Plugin().SaveDataAtServer(nullptr, false);
    Settle();
    const auto furtherCareer = GameManager::ReadSaveDataSummary(Registry().GetSaveData());
    // The first save replaced nothing, so there is nothing to keep yet.
    EXPECT_TRUE(Plugin().SaveDataHistory().empty());

    // Another machine, behind, saves as the office does after a promotion.
    Registry().myPlayerInfo->AddMoney(-Registry().myPlayerInfo->money());
    // The career now has no money, having been given the negative of its own sum, so money alone
    // tells the two saves apart.
    StartOn(behind);
    Plugin().SaveDataAtServer(nullptr, false);
    Settle();
    const auto history = Plugin().SaveDataHistory();
    // The history holds the save that was replaced, not the one that replaced it.
    ASSERT_EQ(history.size(), 1u);
    ASSERT_TRUE(history[0].value);
    const auto kept = GameManager::ReadSaveDataSummary(*history[0].value);
    ASSERT_TRUE(kept && furtherCareer);
    EXPECT_EQ(kept->money, furtherCareer->money);
    // Had the first career started with no money, the equality above would prove nothing.
    EXPECT_NE(kept->money, 0);
}

TEST_F(PluginDesktopTest, AMissingCloudFolderIsNoNetworkAndChangesNothing)
{
    TempDir data;
    const std::string career = Document();
    // Removed before StartOn, so the services are built on a path that does not exist.
    std::filesystem::remove_all(m_cloud.Path());
    StartOn(data);
    EXPECT_TRUE(m_loads.empty());
    Plugin().LoadDataFromServer(RecordLoad(), false);
    ASSERT_EQ(m_loads.size(), 1u);
    EXPECT_EQ(m_loads[0].type, eCallBackType::NetworkFail);
    Plugin().SaveDataAtServer(nullptr, false);
    Settle();
    // A folder the player chose is never made up.
    EXPECT_FALSE(std::filesystem::exists(m_cloud.Path()));
    EXPECT_EQ(Document(), career);
}

TEST_F(PluginDesktopTest, ADamagedCloudFileFailsTheLoadAndKeepsTheCareer)
{
    TempDir data;
    StartOn(data);
    Plugin().SaveDataAtServer(nullptr, false);
    Settle();
    // Overwriting every file spares the test from knowing how entries are named.
    for (const auto& entry : std::filesystem::directory_iterator(m_cloud.Path()))
        std::ofstream(entry.path(), std::ios::trunc) << "not an entry";
    const std::string career = Document();

    m_loads.clear();
    StartOn(data);
    ASSERT_EQ(m_loads.size(), 1u);
    // Damage must not pass for LoadDataNotExist, which would look like a player without a cloud
    // save.
    EXPECT_EQ(m_loads[0].type, eCallBackType::LoadDataFail);
    EXPECT_EQ(Document(), career);
}

TEST_F(PluginDesktopTest, AchievementsAndScoresLastAcrossRestarts)
{
    TempDir data;
    MakePlayer(ToInt(eGrade::President));
    Player().SetHighMoney(4321);
    StartOn(data);
    Plugin().ReportAchievement(eAchievementType::ImEmployer);
    Plugin().ReportLeaderBoard();
    Settle();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(m_log.Warnings().empty()) << m_log.Warnings().front();

    // A new facade with new services on the same data folder: what it knows of the achievement and
    // the score has to come from disk.
    StartOn(data);
    const std::string id = Registry().GetAchievementData(eAchievementType::ImEmployer)->achievementIDIOS();
    EXPECT_TRUE(Plugin().CheckAlreadyCompleteAchievement(id));
    std::vector<engine::services::Leaderboard> boards;
    Plugin().Services()->Game().LoadLeaderboards([&](const auto& list, const auto&) { boards = list; });
    Settle();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].id, "leaderboard_money_ranking");
    EXPECT_EQ(boards[0].bestScore, 4321);
    EXPECT_EQ(boards[1].bestScore, 0);
}

} // namespace
