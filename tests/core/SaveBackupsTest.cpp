/*
 * Checks the numbered backup copies of the save document kept in a folder under the data
 * directory. Each write takes the next sequence number, and files beyond the newest twenty are
 * removed. The tests go through SaveBackups directly or through the registry's SaveBackup, then
 * look at the listed names, the contents and the files left in the folder. Order comes from the
 * sequence number, with the date in the name serving for display.
 */
#include "core/SaveBackups.h"

#include "SaveTestSupport.h"
#include "engine/Log.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fstream>

namespace
{
namespace fs = std::filesystem;
using SaveBackupsTest = SaveTest;

// Binary mode keeps the bytes as written. A file that can't be opened gives an empty string, so a
// comparison fails rather than the read.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SaveBackupsTest, KeepsTheNewestTwentyCopiesOfTheDocument)
{
    TempDir dir;
    engine::Paths::SetDataDir(dir.Str());
    // Created here because the player's file has to be in place before the first backup.
    fs::create_directories(SaveBackups::Folder(dir.Str()));
    std::ofstream(SaveBackups::Folder(dir.Str()) / "notes.txt") << "the player's own file";
    MakeCareer();
    for (int i = 1; i <= 25; ++i)
    {
        // One coin more before each backup marks every copy with its own number.
        Player().AddMoney(1);
        // The clock going back must not make a new copy look old.
        engine::Clock::Advance(i == 10 ? -86400 : 60);
        ASSERT_TRUE(Registry().SaveBackup());
    }
    const auto files = SaveBackups::List(dir.Str());
    ASSERT_EQ(files.size(), SaveBackups::kKeep);
    EXPECT_EQ(files.front().filename().string().substr(0, 12), "save-000025-");
    // Twenty copies kept out of 25 leave numbers 6 to 25.
    EXPECT_EQ(files.back().filename().string().substr(0, 12), "save-000006-");
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        const auto summary = GameManager::ReadSaveDataSummary(ReadFile(files[i]));
        ASSERT_TRUE(summary) << files[i];
        // The list runs from newest to oldest, so the copy at i holds the money of backup 25 - i:
        // 123481 at the front and 123462 at the back.
        EXPECT_EQ(summary->money, 123456 + 25 - static_cast<int>(i));
    }
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(SaveBackups::Folder(dir.Str())))
        ++entries;
    EXPECT_EQ(entries, SaveBackups::kKeep + 1); // no temporary files left, the player's file kept
}

TEST_F(SaveBackupsTest, NamesCarryTheirDate)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(SaveBackups::Write(dir.Str(), "document", error)) << error;
    const auto files = SaveBackups::List(dir.Str());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "save-000001-20260307-090500.txt");
    // The date is read out of the file name, and a name of another form gives an empty text.
    EXPECT_EQ(SaveBackups::DateOf(files[0]), "2026-03-07 09:05:00");
    EXPECT_EQ(ReadFile(files[0]), "document");
    EXPECT_EQ(SaveBackups::DateOf("notes.txt"), "");
}

TEST_F(SaveBackupsTest, AFailedWriteIsReported)
{
    TempDir dir;
    // A plain file with the folder's name keeps the folder from being created, which makes the
    // write fail whatever rights the user has.
    std::ofstream(dir.Path() / "backups") << "a file where the folder should be";
    std::string error;
    EXPECT_FALSE(SaveBackups::Write(dir.Str(), "document", error));
    EXPECT_FALSE(error.empty());
    // The registry takes its folder from the data directory, so it runs into the same obstacle and
    // logs the failure.
    engine::Paths::SetDataDir(dir.Str());
    MakeCareer();
    engine::LogCapture log;
    EXPECT_FALSE(Registry().SaveBackup());
    EXPECT_TRUE(log.Contains("GameManager:: SaveBackup - the backup is not written: "));
}

TEST_F(SaveBackupsTest, ASequencePastSixDigitsStaysTheNewest)
{
    TempDir dir;
    const fs::path folder = SaveBackups::Folder(dir.Str());
    fs::create_directories(folder);
    // Names of older versions (six digits) are read on.
    for (int sequence = 999981; sequence <= 999999; ++sequence)
        std::ofstream(folder / ("save-" + std::to_string(sequence) + "-20260301-120000.txt")) << "old";
    std::string error;
    // Nineteen old files plus this one make twenty, so the following write is the first to push
    // one out, number 999981.
    ASSERT_TRUE(SaveBackups::Write(dir.Str(), "newest", error)) << error;
    ASSERT_TRUE(SaveBackups::Write(dir.Str(), "newer still", error)) << error;
    const auto files = SaveBackups::List(dir.Str());
    ASSERT_EQ(files.size(), SaveBackups::kKeep);
    // Compared as text, save-1000001 would sort before save-999999 and look like the oldest. The
    // numbers themselves have to be compared.
    EXPECT_EQ(files[0].filename(), "save-1000001-20260307-090500.txt");
    EXPECT_EQ(ReadFile(files[0]), "newer still");
    EXPECT_EQ(files[1].filename(), "save-1000000-20260307-090500.txt");
    EXPECT_EQ(files[2].filename(), "save-999999-20260301-120000.txt");
    EXPECT_EQ(files.back().filename(), "save-999982-20260301-120000.txt");
    EXPECT_EQ(SaveBackups::DateOf(files[0]), "2026-03-07 09:05:00");
    EXPECT_EQ(SaveBackups::DateOf(files[2]), "2026-03-01 12:00:00");
}

TEST_F(SaveBackupsTest, TemporaryFilesOfKilledWritesGoAtTheNextBackup)
{
    TempDir dir;
    const fs::path folder = SaveBackups::Folder(dir.Str());
    fs::create_directories(folder);
    // The left-over bears number 3, yet the next backup is number 1: temporary files do not count
    // for the sequence.
    std::ofstream(folder / "save-000003-20260307-090500.txt.tmp-Ab12Cd") << "half written";
    std::ofstream(folder / "notes.txt") << "the player's own file";
    std::string error;
    ASSERT_TRUE(SaveBackups::Write(dir.Str(), "document", error)) << error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is walked in no fixed order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "notes.txt", "save-000001-20260307-090500.txt" }));
}

} // namespace
