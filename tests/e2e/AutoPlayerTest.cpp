#include "devtools/AutoPlayer.h"

#include "engine/app/Application.h"
#include "support/SceneTestSupport.h"

namespace
{

class AutoPlayerTest : public SceneTest
{
protected:
    std::vector<CareerRecord> Play(std::uint64_t seed, int careers, bool personPace = false)
    {
        tapsPerSecond = 0.0;
        ResetSingletons();
        GuardedKeyStore::Reset();
        AutoPlayer::Options options;
        options.careers = careers;
        options.seed = seed;
        options.resourceDir = ORLUMET_RES_DIR;
        options.personPace = personPace;
        AutoPlayer player(options);
        EXPECT_TRUE(player.Run()) << player.error();
        tapsPerSecond = static_cast<double>(player.taps()) / player.gameSeconds();
        return player.careers();
    }
    double tapsPerSecond = 0.0;
};

TEST_F(AutoPlayerTest, PlaysCareersOneAfterAnotherAndTheSameSeedPlaysThemAgain)
{
    engine::LogCapture log;
    // Seed 1 plays two short careers, the second with a review.
    const std::vector<CareerRecord> first = Play(1, 2);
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
        {
            EXPECT_GT(first[i].firstReviewMinutes, 0.0);
        }
        EXPECT_LE(first[i].firstReviewMinutes, first[i].minutes);
    }
    const std::vector<CareerRecord> again = Play(1, 2);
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

TEST_F(AutoPlayerTest, APersonsPaceTapsTwiceASecondAndRecordsTheFirstUpgradeAndTheLongestIdle)
{
    const std::vector<CareerRecord> fast = Play(19, 1);
    const double fastTaps = tapsPerSecond;
    const std::vector<CareerRecord> person = Play(19, 1, true);
    ASSERT_EQ(fast.size(), 1u);
    ASSERT_EQ(person.size(), 1u);
    // Two taps a second at most; the fast bot taps whenever its HP lets it, which is more.
    EXPECT_LE(tapsPerSecond, 2.0);
    EXPECT_GT(fastTaps, tapsPerSecond);
    for (const CareerRecord& c : { fast[0], person[0] })
    {
        EXPECT_EQ(c.upgradesBought > 0, c.firstUpgradeMinutes >= 0.0);
        EXPECT_LE(c.firstUpgradeMinutes, c.minutes);
        EXPECT_GE(c.longestIdleSeconds, 0.0);
        EXPECT_LE(c.longestIdleSeconds, c.minutes * 60.0);
    }
}

// Links its taps open (the settings' pages, the other games) never reach the player's browser,
// and the browser is the player's again once the bot is done.
TEST_F(AutoPlayerTest, OpensNoPageInThePlayersBrowser)
{
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    {
        ResetSingletons();
        AutoPlayer::Options options;
        options.resourceDir = ORLUMET_RES_DIR;
        AutoPlayer player(options);
        EXPECT_TRUE(engine::Application::OpenUrl("https://example.org/"));
    }
    EXPECT_TRUE(opened.empty());
    engine::Application::SetUrlOpener({});
}

} // namespace
