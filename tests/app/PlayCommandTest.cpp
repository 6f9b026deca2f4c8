// The game itself from the command line: fresh chance at every launch, a seed that replays a
// launch, and a clean end on every way out.
#include "CommandTestSupport.h"

#include <regex>

namespace
{

class PlayCommandTest : public CommandTest
{
protected:
    // The title after four seconds of drifting clouds, from a data folder of its own.
    RunResult Title(const std::string& picture, const std::string& seed = "")
    {
        const TempDir data;
        return Run("--headless --frames 240 --screenshot " + (m_scratch.Path() / picture).string() + " --data-dir "
            + data.Str() + seed);
    }
    std::string Picture(const std::string& name) const { return ReadFile(m_scratch.Path() / name); }

    // The seed a run says it drew from.
    static std::string SeedOf(const RunResult& run)
    {
        std::smatch match;
        const std::regex said("draws of this run come from --seed ([0-9]+)");
        return std::regex_search(run.err, match, said) ? match[1].str() : "";
    }

    // Nothing of the run's end went wrong below its exit status.
    static void ExpectCleanEnd(const RunResult& run)
    {
        EXPECT_EQ(run.err.find("AddressSanitizer"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << run.err;
    }
};

TEST_F(PlayCommandTest, EveryLaunchDrawsAnewAndItsSeedReplaysIt)
{
    const RunResult first = Title("first.png");
    const RunResult second = Title("second.png");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    const std::string seed = SeedOf(first);
    ASSERT_FALSE(seed.empty()) << first.err;
    EXPECT_NE(SeedOf(second), seed);
    EXPECT_NE(Picture("first.png"), Picture("second.png"));

    const RunResult replay = Title("replay.png", " --seed " + seed);
    ASSERT_EQ(replay.status, 0) << replay.err;
    EXPECT_EQ(SeedOf(replay), seed);
    EXPECT_EQ(Picture("replay.png"), Picture("first.png"));
}

TEST_F(PlayCommandTest, ASeedIsAWholeNumberThatFitsInSixtyFourBits)
{
    for (const char* seed : { "-1", "18446744073709551616", "99999999999999999999", "1.5", "x", "''" })
    {
        const RunResult run
            = Run(std::string("--headless --frames 1 --data-dir ") + m_scratch.Str() + " --seed " + seed);
        EXPECT_EQ(run.status, 2) << seed;
        EXPECT_NE(run.err.find("--seed"), std::string::npos) << seed << ": " << run.err;
    }
    const RunResult largest
        = Run("--headless --frames 1 --data-dir " + m_scratch.Str() + " --seed 18446744073709551615");
    EXPECT_EQ(largest.status, 0) << largest.err;
    EXPECT_EQ(SeedOf(largest), "18446744073709551615");
}

TEST_F(PlayCommandTest, EveryWayOutEndsCleanly)
{
    struct Case
    {
        const char* name;
        std::string args;
        int status;
    };
    const fs::path folder = m_scratch.Path() / "a folder";
    fs::create_directories(folder);
    const Case cases[] = {
        { "a short run of the title", "--headless --frames 2", 0 },
        { "a short run of the office", "--headless --frames 2 --scene 3", 0 },
        { "the office for a while", "--headless --frames 120 --scene 3", 0 },
        // The picture cannot be written over a folder: the run fails after the office ran.
        { "a run that fails", "--headless --frames 2 --scene 3 --screenshot '" + folder.string() + "'", 1 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const TempDir data;
        const RunResult run = Run(c.args + " --data-dir " + data.Str());
        EXPECT_EQ(run.status, c.status) << run.err;
        ExpectCleanEnd(run);
    }
}

TEST_F(PlayCommandTest, TheOfficeInAWindowEndsCleanlyOnSigterm)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    const TempDir data;
    const fs::path err = m_scratch.Path() / "window.txt";
    // SIGTERM once the window is up, as a desktop ends a program; the script's status is the game's.
    const std::string game = std::string(ORLUMET_BINARY) + " --scene 3 --res-dir " ORLUMET_RES_DIR " --data-dir "
        + data.Str() + " 2>'" + err.string() + "'";
    const std::string script = game
        + " & P=\\$!; xdotool search --sync --onlyvisible --name '^Orlumet\\$' >/dev/null; sleep 1; kill -TERM \\$P; "
          "wait \\$P";
    // The X and GL libraries keep a few bytes to the end of the process: not ours to check.
    const std::string command = "xvfb-run -a -s '-screen 0 1024x900x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
                                "ASAN_OPTIONS=detect_leaks=0 timeout 60 sh -c \""
        + script + "\"";
    const int status = std::system(command.c_str());
    const RunResult run { WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", ReadFile(err) };
    EXPECT_EQ(run.status, 0) << run.err;
    ExpectCleanEnd(run);
}

} // namespace
