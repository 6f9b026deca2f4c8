/*
 * Records a replay with the program's autoplay command and checks how replay check and replay play
 * judge it, whole or changed. The recording is made once for the suite and shared through s_dir;
 * Changed reads it and writes an altered copy to the test's own scratch folder, so the shared file
 * stays as recorded. The exit status tells the outcomes apart: 0 for a replay that plays true, 1
 * for one whose play parts from the game, 2 for input that is refused.
 */
#include "CommandTestSupport.h"

#include <gtest/gtest.h>
#include <regex>

namespace
{

class ReplayCommandTest : public CommandTest
{
protected:
    // A minute of the bot's first career, recorded once for every test here.
    static void SetUpTestSuite()
    {
        // Held by pointer because the folder must outlive the single tests, whose m_scratch is
        // made anew for each of them. Run needs that member, so the command is put together by
        // hand here.
        s_dir = new TempDir;
        const std::string command = std::string(ORLUMET_BINARY) + " autoplay --careers 1 --seed 3 --minutes 1 --replay "
            + Recorded().string() + " --res-dir " ORLUMET_RES_DIR " >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static fs::path Recorded() { return s_dir->Path() / "bot.replay"; }

    // The recorded replay with one change, as a file of its own.
    std::string Changed(const std::string& from, const std::string& to)
    {
        // A missing text is a failure that does not stop the test, as ASSERT cannot be used in a
        // function that returns a value; the copy is then written unchanged. Each call overwrites
        // the same file, so a path from an earlier call shows the latest change.
        std::string text = ReadFile(Recorded());
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        const fs::path file = m_scratch.Path() / "changed.replay";
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    static TempDir* s_dir;
};

TempDir* ReplayCommandTest::s_dir = nullptr;

TEST_F(ReplayCommandTest, TheBotsPlayPlaysTrueHeadless)
{
    const RunResult check = Run("replay check " + Recorded().string());
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_NE(check.out.find("plays true"), std::string::npos) << check.out;
    const RunResult play = Run("replay play --headless " + Recorded().string());
    EXPECT_EQ(play.status, 0) << play.err;
}

TEST_F(ReplayCommandTest, AMovedTapIsNamedAtTheFrameWherePlayParts)
{
    // A tap of the office sent where nothing is: from the next digest on, the careers differ.
    const std::string text = ReadFile(Recorded());
    std::smatch tap;
    // Searching from the middle skips the start of the play. The cut may fall inside a line, and
    // the leading newline in the pattern makes the match begin at a whole one. The match points
    // into tail, so tail has to stay alive while tap is used.
    const std::string tail = text.substr(text.size() / 2);
    ASSERT_TRUE(std::regex_search(tail, tap, std::regex("\ni ([0-9]+) 0 ([^ \n]+) ([^ \n]+)\n")));
    const int frame = std::stoi(tap[1]);
    const std::string line = "i " + tap[1].str() + " 0 " + tap[2].str() + " " + tap[3].str() + "\n";
    const RunResult check = Run("replay check " + Changed(line, "i " + tap[1].str() + " 0 5000 5000\n"));
    EXPECT_EQ(check.status, 1) << check.out << check.err;
    std::smatch parted;
    ASSERT_TRUE(std::regex_search(check.err, parted, std::regex("parts from this game at frame ([0-9]+)")))
        << check.err;
    const int at = std::stoi(parted[1]);
    // The digest that shows the difference comes after the tap: for a tap at frame 1200, parting
    // is accepted from 1201 to 1260.
    EXPECT_GT(at, frame);
    EXPECT_LE(at, frame + 60); // a digest a second
}

TEST_F(ReplayCommandTest, ReplaysOfAnotherPlayOrLayoutAreRefusedWithOneLine)
{
    const std::string text = ReadFile(Recorded());
    const auto tables = text.find("fact :tables :");
    ASSERT_NE(tables, std::string::npos);
    // The whole line without its newline, taken from the recording because its value depends on
    // the tables.
    const std::string fingerprint = text.substr(tables, text.find('\n', tables) - tables);
    const struct
    {
        // An empty said marks a change that must still be accepted with status 0. Where from is
        // just the start of a line, the rest of the line stays behind the new text, so "frames x"
        // is followed by the recorded count.
        std::string from, to, said;
    } cases[] = {
        { "replay 1\n", "replay 0\n", "a replay of layout 0, this program reads layout 1" },
        { fingerprint + "\n", "fact :tables :0000000000000000\n", "and play has changed since" },
        { "fact :version :", "fact :version :0.9.0", "" }, // an older version whose play is this one's
        { "\nend\n", "\n", "cut short" },
        { "\nframes ", "\nframes x", "a bad frame count" },
    };
    for (const auto& c : cases)
    {
        const RunResult check = Run("replay check " + Changed(c.from, c.to));
        if (c.said.empty())
        {
            EXPECT_EQ(check.status, 0) << check.err;
            continue;
        }
        EXPECT_EQ(check.status, 2) << c.said;
        EXPECT_NE(check.err.find(c.said), std::string::npos) << check.err;
        // One newline in all of stderr: the refusal is a single line with nothing before or after
        // it.
        EXPECT_EQ(std::count(check.err.begin(), check.err.end(), '\n'), 1) << check.err;
    }
}

TEST_F(ReplayCommandTest, MissingFilesAndFoldersAreBadInput)
{
    // A path where nothing exists and a path that is a folder must both be refused by name.
    for (const std::string& file : { (m_scratch.Path() / "none.replay").string(), m_scratch.Str() })
    {
        const RunResult check = Run("replay check " + file);
        EXPECT_EQ(check.status, 2) << file;
        EXPECT_NE(check.err.find("The replay " + file), std::string::npos) << check.err;
    }
}

} // namespace
