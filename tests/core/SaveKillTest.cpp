#include "core/GuardedKeyStore.h"
#include "support/TempDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int kKeys = 80; // as many as the career writes

std::string Key(int k)
{
    return "key" + std::to_string(k);
}

// Saves forever, each flush one generation of values; it never returns.
[[noreturn]] void SaveInALoop(const std::string& dataDir, int readyFd)
{
    auto opened = engine::CreateSqliteKeyValueStore(dataDir);
    if (!opened.store)
        _exit(3);
    GuardedKeyStore::SetStore(std::move(opened.store));
    int generation = GuardedKeyStore::GetInt("generation", 0);
    const char ready = 'r';
    (void)!write(readyFd, &ready, 1);
    for (;;)
    {
        ++generation;
        GuardedKeyStore::SetInt("generation", generation);
        for (int k = 0; k < kKeys; ++k)
        {
            if (k % 3 == 0)
                GuardedKeyStore::SetInt(Key(k), generation * 100 + k);
            else if (k % 3 == 1)
                GuardedKeyStore::SetFloat(Key(k), static_cast<float>(generation) + 0.25f);
            else
                GuardedKeyStore::SetString(Key(k), std::to_string(generation) + "=True," + std::to_string(k));
        }
        GuardedKeyStore::Flush();
    }
}

// Every entry passes its check and all belong to the generation the store names.
int CheckStore(const std::string& dataDir)
{
    auto opened = engine::CreateSqliteKeyValueStore(dataDir);
    EXPECT_EQ(opened.status, engine::StoreOpenStatus::Opened) << opened.message;
    if (!opened.store)
        return -1;
    GuardedKeyStore::SetStore(std::move(opened.store));
    const int generation = GuardedKeyStore::GetInt("generation", 0);
    if (generation == 0)
    {
        EXPECT_TRUE(GuardedKeyStore::Store().Keys().empty());
    }
    for (int k = 0; generation > 0 && k < kKeys; ++k)
    {
        const char* type = k % 3 == 0 ? "int" : k % 3 == 1 ? "float" : "string";
        EXPECT_TRUE(GuardedKeyStore::CheckStoredEntry(Key(k), type)) << Key(k) << " of " << generation;
        if (k % 3 == 0)
            EXPECT_EQ(GuardedKeyStore::GetInt(Key(k), -1), generation * 100 + k);
        else if (k % 3 == 1)
            EXPECT_EQ(GuardedKeyStore::GetFloat(Key(k), -1), static_cast<float>(generation) + 0.25f);
        else
            EXPECT_EQ(GuardedKeyStore::GetString(Key(k)), std::to_string(generation) + "=True," + std::to_string(k));
    }
    GuardedKeyStore::Reset();
    return generation;
}

TEST(SaveKill, AProcessKilledWhileSavingLeavesTheOldSaveOrTheNewOne)
{
    TempDir dir;
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMs(1, 40);
    int lastGeneration = 0;
    for (int round = 0; round < 40; ++round)
    {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveInALoop(dir.Str(), ready[1]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        close(ready[1]);
        usleep(static_cast<useconds_t>(delayMs(random) * 1000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << status;

        const int generation = CheckStore(dir.Str());
        ASSERT_GE(generation, lastGeneration) << "a committed save was lost";
        lastGeneration = generation;
    }
    EXPECT_GT(lastGeneration, 40) << "the saver hardly saved";
}

} // namespace
