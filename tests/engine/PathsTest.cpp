/*
 * Checks that MakeScratchDir() gives a new, empty folder on each call, inside XDG_RUNTIME_DIR when
 * that names an existing folder and elsewhere when it is unset or its folder is missing.
 */
#include "engine/Paths.h"

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace fs = std::filesystem;

TEST(Paths, ScratchFoldersAreFreshAndPreferTheRuntimeFolder)
{
    TempDir runtime;
    ASSERT_FALSE(runtime.Str().empty());
    struct Case
    {
        const char* name;
        std::optional<std::string> runtimeDir;
        bool inRuntime;
    };
    const Case cases[] = {
        { "the user's runtime folder", runtime.Str(), true },
        { "no runtime folder", std::nullopt, false },
        { "a runtime folder that does not exist", (runtime.Path() / "missing").string(), false },
    };
    for (const Case& c : cases)
    {
        const ScopedEnv env("XDG_RUNTIME_DIR", c.runtimeDir);
        const std::string first = engine::Paths::MakeScratchDir("orlumet-paths-test");
        const std::string second = engine::Paths::MakeScratchDir("orlumet-paths-test");
        ASSERT_FALSE(first.empty()) << c.name;
        EXPECT_NE(first, second) << c.name;
        EXPECT_TRUE(fs::is_directory(first)) << c.name;
        EXPECT_TRUE(fs::is_empty(first)) << c.name;
        EXPECT_EQ(fs::path(first).parent_path() == runtime.Path(), c.inRuntime) << c.name;
        // Searching backwards from position 0 can only match at the start, so this tests that the
        // name begins with the prefix.
        EXPECT_EQ(fs::path(first).filename().string().rfind("orlumet-paths-test-", 0), 0u) << c.name;
        // With an error_code, remove_all reports a failure instead of throwing, so a failed
        // cleanup does not fail the test.
        std::error_code ec;
        fs::remove_all(first, ec);
        fs::remove_all(second, ec);
    }
}
