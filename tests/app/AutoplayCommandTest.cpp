/*
 * Runs the autoplay command of the game binary as a separate process and checks its exit status,
 * its printed text and the JSON report it writes. One fixture's runs share a scratch folder, which
 * holds the data folder, the reports and the two redirected streams. Each run overwrites out.txt
 * and err.txt, so a test reads them before it starts the next run.
 */
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace
{

// A file that cannot be opened gives an empty string; binary mode keeps the comparison of two
// reports exact to the byte.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AutoplayCommandTest : public ::testing::Test
{
protected:
    // orlumet autoplay ARGS; the exit status, with the standard output in out.txt.
    int Autoplay(const std::string& args)
    {
        const std::string command = std::string(ORLUMET_BINARY) + " autoplay " + args + " --res-dir " ORLUMET_RES_DIR
            + " --data-dir " + (m_scratch.Path() / "data").string() + " >" + (m_scratch.Path() / "out.txt").string()
            + " 2>" + (m_scratch.Path() / "err.txt").string();
        const int status = std::system(command.c_str());
        // std::system gives a wait status, so the exit code has to be unpacked from it; a shell
        // ended by a signal gives -1, which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::path File(const char* name) const { return m_scratch.Path() / name; }

    TempDir m_scratch;
};

TEST_F(AutoplayCommandTest, TheSameSeedWritesTheSameReportByteForByte)
{
    ASSERT_EQ(Autoplay("--careers 2 --seed 9 --report " + File("a.json").string()), 0) << ReadFile(File("err.txt"));
    const std::string out = ReadFile(File("out.txt"));
    EXPECT_NE(out.find("career 1:"), std::string::npos);
    EXPECT_NE(out.find("career 2:"), std::string::npos);
    // Only the report's name differs from the first run, and the data folder is the one that run
    // used.
    ASSERT_EQ(Autoplay("--careers 2 --seed 9 --report " + File("b.json").string()), 0);
    const std::string report = ReadFile(File("a.json"));
    EXPECT_EQ(report, ReadFile(File("b.json")));

    const auto json = nlohmann::json::parse(report);
    EXPECT_EQ(json["seed"], 9);
    ASSERT_EQ(json["careers"].size(), 2u);
    for (const char* field : { "career", "ending", "retirementIndex", "highestGrade", "minutes", "firstReviewMinutes",
             "moneyEarned", "experienceEarned", "promotionsWon", "promotionsFailed" })
        EXPECT_TRUE(json["careers"][0].contains(field)) << field;
    EXPECT_EQ(json["totals"]["careers"], 2);
    // The bot's careers are its own: the player's data folder stays empty.
    EXPECT_FALSE(std::filesystem::exists(File("data") / "orlumet.db"));
}

TEST_F(AutoplayCommandTest, BadArgumentsAreAUsageError)
{
    for (const char* args : { "", "--careers 0", "--careers x", "--careers 2 --seed -1" })
    {
        EXPECT_EQ(Autoplay(args), 2) << args;
        // The error names the range the player can type, not a floating-point limit.
        EXPECT_EQ(ReadFile(File("err.txt")).find("179769"), std::string::npos) << args;
    }
}

} // namespace
