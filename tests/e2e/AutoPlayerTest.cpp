#include "scenes/AutoPlayer.h"

#include "support/SceneTestSupport.h"

namespace
{

class AutoPlayerTest : public SceneTest
{
protected:
    std::vector<CareerRecord> Play(std::uint64_t seed, int careers)
    {
        ResetSingletons();
        GuardedKeyStore::Reset();
        AutoPlayer::Options options;
        options.careers = careers;
        options.seed = seed;
        options.resourceDir = ORLUMET_RES_DIR;
        AutoPlayer player(options);
        EXPECT_TRUE(player.Run()) << player.error();
        return player.careers();
    }
};

TEST_F(AutoPlayerTest, PlaysCareersOneAfterAnotherAndTheSameSeedPlaysThemAgain)
{
    engine::LogCapture log;
    const std::vector<CareerRecord> first = Play(3, 3);
    ASSERT_EQ(first.size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].career, static_cast<int>(i) + 1);
        EXPECT_NE(first[i].ending, "None");
        EXPECT_GT(first[i].retirementIndex, 0);
        EXPECT_GE(first[i].highestGrade, 1);
        EXPECT_GT(first[i].minutes, 0.0);
    }
    const std::vector<CareerRecord> again = Play(3, 3);
    EXPECT_EQ(first, again);
}

TEST_F(AutoPlayerTest, UsesTheBottomBarAsAPlayerWould)
{
    const std::vector<CareerRecord> careers = Play(1, 3);
    int jobs = 0;
    int adventures = 0;
    int upgrades = 0;
    for (const CareerRecord& c : careers)
    {
        jobs += c.partTimeJobs;
        adventures += c.adventuresWon + c.adventuresLost;
        upgrades += c.upgradesBought;
    }
    EXPECT_GT(jobs, 0);
    EXPECT_GT(adventures, 0);
    EXPECT_GT(upgrades, 0);
}

} // namespace
