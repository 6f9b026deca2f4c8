#include "devtools/AutoPlayer.h"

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
    // Seed 3 plays two short careers, the second with a review.
    const std::vector<CareerRecord> first = Play(3, 2);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_GT(first[1].promotionsWon, 0);
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].career, static_cast<int>(i) + 1);
        EXPECT_NE(first[i].ending, "None");
        EXPECT_GT(first[i].retirementIndex, 0);
        EXPECT_GE(first[i].highestGrade, 1);
        EXPECT_GT(first[i].minutes, 0.0);
        // A promotion needs a review first, and a review comes within its career.
        if (first[i].promotionsWon > 0)
            EXPECT_GT(first[i].firstReviewMinutes, 0.0);
        EXPECT_LE(first[i].firstReviewMinutes, first[i].minutes);
    }
    const std::vector<CareerRecord> again = Play(3, 2);
    EXPECT_EQ(first, again);
}

TEST_F(AutoPlayerTest, UsesTheBottomBarAsAPlayerWould)
{
    // Seed 19 takes a part-time job, goes on adventures and buys an upgrade within two careers.
    const std::vector<CareerRecord> careers = Play(19, 2);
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
