/*
 * Runs the built program's data check on folders of XML tables and compares its exit status,
 * stdout and stderr with what is expected. The fixture copies the source tree's tables into a
 * temporary folder, a test damages that copy with Replace or the filesystem calls, and
 * RunDataCheck then starts the program on it through the shell. Intact tables must give status 0
 * and a report on stdout; the damaged ones here must give status 2 and a message on stderr. Only
 * files, arguments and output pass between the two processes, so the damage has to be on disk
 * before the command starts.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace
{
namespace fs = std::filesystem;

struct RunResult
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Stdout comes back through the pipe and stderr through a file beside resDir, because popen reads
// one stream only. The paths are quoted for the shell, so they may hold spaces. If the pipe cannot
// be opened, the result keeps its status of -1, which no test expects.
RunResult RunDataCheck(const fs::path& resDir)
{
    const fs::path errFile = resDir.parent_path() / "stderr.txt";
    const std::string command = std::string("\"") + ORLUMET_BINARY + "\" data check --res-dir \"" + resDir.string()
        + "\" 2>\"" + errFile.string() + "\"";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 512> buffer {};
    // A line longer than the buffer arrives in pieces, and appending them joins it again.
    while (fgets(buffer.data(), buffer.size(), pipe))
        result.out += buffer.data();
    // pclose waits for the command to end, so the error file is complete when it is read below. A
    // process that did not exit normally is given status -1.
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.err = ReadFile(errFile);
    return result;
}

// Counts line ends, so a last line without one is left out: "a\nb" counts as 1.
int CountLines(const std::string& text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// A copy of the shipped tables that a test may damage.
class DataCommandTest : public ::testing::Test
{
protected:
    // Also called by hand between the cases of one test, so it must be able to start over. The old
    // folder is removed first because copy_file fails on a file that already exists, and the
    // process id keeps test processes running side by side apart.
    void SetUp() override
    {
        m_root = fs::path(::testing::TempDir()) / ("orlumet_data_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(xmlDir());
        for (const auto& entry : fs::directory_iterator(fs::path(ORLUMET_SOURCE_DIR) / "data" / "XML"))
            fs::copy_file(entry.path(), xmlDir() / entry.path().filename());
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path resDir() const { return m_root / "res"; }
    fs::path xmlDir() const { return resDir() / "XML"; }

    // Changes the first match only. A text that is not found fails the test instead of leaving the
    // table intact, though the ASSERT leaves just this function and the caller goes on.
    void Replace(const char* file, const std::string& from, const std::string& to)
    {
        std::string text = ReadFile(xmlDir() / file);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The unnamed stream closes at the end of the statement, so the table is written out
        // before the program reads it.
        std::ofstream(xmlDir() / file, std::ios::binary) << text;
    }

    fs::path m_root;
};

TEST_F(DataCommandTest, ReportsEveryTable)
{
    const RunResult result = RunDataCheck(ORLUMET_RES_DIR);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(CountLines(result.out), 17) << result.out;
    EXPECT_NE(result.out.find("XML/Localization.xml: "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("XML/Grades.xml: 12 rows\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("XML/Retirements.xml: 48 rows\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("XML/Adventures.xml: 8 rows\n"), std::string::npos) << result.out;
}

TEST_F(DataCommandTest, FailsCleanlyOnADamagedTable)
{
    struct Case
    {
        const char* file;
        const char* from;
        const char* to;
        // The whole of stderr, or null where just its start is checked.
        const char* line;
    };
    const Case cases[] = {
        { "Grades.xml", "<workhp>24</workhp>", "<workhp>24x</workhp>",
            "XML/Grades.xml: row 3, element \"workhp\": \"24x\" is not a decimal integer\n" },
        { "UpgradeHP.xml", "<price>2800</price>", "",
            "XML/UpgradeHP.xml: row 2, element \"price\": the element is missing\n" },
        { "Etc.xml", "<etcs>", "<etc>", nullptr },
        { "Localization.xml", "<Key>Accept</Key>", "<Key>accept</Key>", "Accept: no entry\n" },
    };
    for (const auto& c : cases)
    {
        // A fresh copy for this case; otherwise the damage of the earlier ones would still be
        // there and could be reported first.
        SetUp();
        Replace(c.file, c.from, c.to);
        const RunResult result = RunDataCheck(resDir());
        EXPECT_EQ(result.status, 2) << c.file;
        EXPECT_EQ(CountLines(result.err), 1) << result.err;
        if (c.line)
            EXPECT_EQ(result.err, c.line);
        else
            EXPECT_EQ(result.err.rfind("XML/Etc.xml: ", 0), 0u) << result.err;
    }
}

TEST_F(DataCommandTest, FailsCleanlyOnAMissingTable)
{
    fs::remove(xmlDir() / "Players.xml");
    const RunResult result = RunDataCheck(resDir());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "XML/Players.xml: the table is missing\n");
    EXPECT_EQ(result.out, "");
}

TEST_F(DataCommandTest, FailsOnAnEndingThatNoTableHolds)
{
    // The fixture's stories take the place of the shipped ones, so the text replaced below and the
    // story number in the message do not depend on the shipped table.
    fs::copy_file(fs::path(ORLUMET_TEST_FIXTURES) / "core" / "stories" / "EventStory.xml", xmlDir() / "EventStory.xml",
        fs::copy_options::overwrite_existing);
    Replace("EventStory.xml", "<retirementindex>20</retirementindex>", "<retirementindex>60</retirementindex>");
    const RunResult result = RunDataCheck(resDir());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
        "XML/EventStory.xml: element \"retirementindex\": story 2 names ending 60, which has no row in "
        "XML/Retirements.xml\n");
}

} // namespace
