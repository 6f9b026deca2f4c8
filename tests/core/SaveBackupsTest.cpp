#include "core/SaveBackups.h"

#include "SaveTestSupport.h"
#include "engine/Log.h"
#include "support/TempDir.h"

#include <fstream>

namespace
{
namespace fs = std::filesystem;
using SaveBackupsTest = SaveTest;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(SaveBackupsTest, KeepsTheNewestTwentyCopiesOfTheDocument)
{
    TempDir dir;
    engine::Paths::SetDataDir(dir.Str());
    fs::create_directories(SaveBackups::Folder(dir.Str()));
    std::ofstream(SaveBackups::Folder(dir.Str()) / "notes.txt") << "the player's own file";
    MakeCareer();
    for (int i = 1; i <= 25; ++i)
    {
        Player().AddMoney(1);
        // The clock going back must not make a new copy look old.
        engine::Clock::Advance(i == 10 ? -86400 : 60);
        ASSERT_TRUE(Registry().SaveBackup());
    }
    const auto files = SaveBackups::List(dir.Str());
    ASSERT_EQ(files.size(), SaveBackups::kKeep);
    EXPECT_EQ(files.front().filename().string().substr(0, 12), "save-000025-");
    EXPECT_EQ(files.back().filename().string().substr(0, 12), "save-000006-");
    for (std::size_t i = 0; i < files.size(); ++i)
    {
        const auto summary = GameManager::ReadSaveDataSummary(ReadFile(files[i]));
        ASSERT_TRUE(summary) << files[i];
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
    EXPECT_EQ(SaveBackups::DateOf(files[0]), "2026-03-07 09:05:00");
    EXPECT_EQ(ReadFile(files[0]), "document");
    EXPECT_EQ(SaveBackups::DateOf("notes.txt"), "");
}

TEST_F(SaveBackupsTest, AFailedWriteIsReported)
{
    TempDir dir;
    std::ofstream(dir.Path() / "backups") << "a file where the folder should be";
    std::string error;
    EXPECT_FALSE(SaveBackups::Write(dir.Str(), "document", error));
    EXPECT_FALSE(error.empty());
    engine::Paths::SetDataDir(dir.Str());
    MakeCareer();
    engine::LogCapture log;
    EXPECT_FALSE(Registry().SaveBackup());
    EXPECT_TRUE(log.Contains("GameManager:: SaveBackup - the backup is not written: "));
}

} // namespace
