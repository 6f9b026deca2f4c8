/*
 * Runs ReadFileLimited over ordinary files, links, a folder, a device and a FIFO, and compares the
 * status, the message and the presence of a text with a table. That the test ends at all shows
 * that no case waits or reads without end.
 */
#include "engine/storage/FileRead.h"

#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
namespace fs = std::filesystem;

TEST(FileRead, ReadsOnlyRegularFilesThatFitWithoutWaitingOrGrowing)
{
    TempDir dir;
    std::ofstream(dir.Path() / "small.txt") << "document";
    std::ofstream(dir.Path() / "large.txt") << std::string(2000, 'x');
    std::ofstream(dir.Path() / "empty.txt");
    fs::create_directory(dir.Path() / "folder");
    // /dev/zero never reaches an end. Followed through the link, it must be reported as a device
    // and not as a file that is too large.
    fs::create_symlink("/dev/zero", dir.Path() / "endless");
    fs::create_symlink(dir.Path() / "small.txt", dir.Path() / "linked.txt");
    // Opening a FIFO for reading normally waits for a writer, and none comes here.
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0644), 0);
    struct Case
    {
        const char* name;
        bool followLinks;
        engine::FileReadStatus status;
        const char* problem;
    };
    const Case cases[] = {
        { "small.txt", true, engine::FileReadStatus::Read, "" },
        { "empty.txt", true, engine::FileReadStatus::Read, "" },
        { "linked.txt", true, engine::FileReadStatus::Read, "" },
        { "linked.txt", false, engine::FileReadStatus::NotAFile, "is a link, not a file" },
        { "missing.txt", true, engine::FileReadStatus::Missing, "does not exist" },
        { "large.txt", true, engine::FileReadStatus::TooLarge, "is larger than 1 KiB" },
        { "folder", true, engine::FileReadStatus::NotAFile, "is a folder, not a file" },
        { "endless", true, engine::FileReadStatus::NotAFile, "is not a regular file (a device, a FIFO or a socket)" },
        { "fifo", true, engine::FileReadStatus::NotAFile, "is not a regular file (a device, a FIFO or a socket)" },
    };
    for (const Case& c : cases)
    {
        const engine::FileRead read = engine::ReadFileLimited((dir.Path() / c.name).string(), 1024, c.followLinks);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.problem, c.problem) << c.name;
        // An empty file still has a text, of length zero.
        EXPECT_EQ(read.text.has_value(), c.status == engine::FileReadStatus::Read) << c.name;
    }
    // The limit is inclusive: the 8 bytes of the text fit a limit of 8.
    EXPECT_EQ(engine::ReadFileLimited((dir.Path() / "small.txt").string(), 8).text, "document");
}

} // namespace
