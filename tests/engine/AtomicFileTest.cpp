/*
 * Writes one path twice through WriteFileAtomically and then tries a folder that does not exist,
 * checking content, leftovers and error text.
 */
#include "engine/storage/AtomicFile.h"

#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace
{
TEST(AtomicFile, ReplacesAWholeFileOrNothing)
{
    TempDir dir;
    const std::string path = (dir.Path() / "cloud.txt").string();
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(path, "first", error)) << error;
    ASSERT_TRUE(engine::WriteFileAtomically(path, std::string(100000, 'x'), error)) << error;
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(100000, 'x'));
    std::size_t files = 0;
    // Only the target may remain: a temporary file left behind by either write would raise the
    // count above 1.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 1u);

    EXPECT_FALSE(engine::WriteFileAtomically((dir.Path() / "missing" / "x.txt").string(), "x", error));
    EXPECT_FALSE(error.empty());
}
} // namespace
