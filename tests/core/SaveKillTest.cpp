/*
 * Checks that a save is kept whole or not at all when the process dies at any moment. A child
 * process saves one career in a loop, the parent kills it after a short delay, then opens the
 * store and tests what is there. Each round goes on from the store the last one left, so the
 * number of saves must keep growing over the forty kills.
 */
#include "SaveTestSupport.h"
#include "core/SaveField.h"
#include "support/TempDir.h"

#include <csignal>
#include <cstdio>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using SaveKillTest = SaveTest;

// Goes on with the saved career and saves after every "action"; never returns.
[[noreturn]] void SaveInALoop(const std::string& dataDir, int readyFd)
{
    auto opened = engine::CreateSqliteKeyValueStore(dataDir);
    if (!opened.store)
    {
        std::fprintf(stderr, "%s\n", opened.message.c_str());
        // Leaves at once, without the exit handlers and the buffered output the child inherited
        // from the test process.
        _exit(3);
    }
    GuardedKeyStore::SetStore(std::move(opened.store));
    GameManager& g = GameManager::Instance();
    // In the first round the store is empty, and the child uses the career it inherited through
    // the fork.
    if (GuardedKeyStore::Store().HasKey("level"))
        g.LoadDataFromLocal();
    for (bool first = true;; first = false)
    {
        // Three counters rise by one before each save. If they disagree after loading, parts of
        // two saves were mixed.
        g.myPlayerInfo->AddMoney(1);
        g.AddGoodIcon(1);
        g.AddClickLowRankHardWorkCount();
        g.SaveGameData();
        // Ready once a save of this round is in, so even a loaded machine saves every round.
        if (first)
        {
            const char ready = 'r';
            (void)!write(readyFd, &ready, 1);
        }
    }
}

// Every entry of the store passes its check, and the career is one save, not a mix.
int CheckCareer(const std::string& dataDir)
{
    auto opened = engine::CreateSqliteKeyValueStore(dataDir);
    EXPECT_EQ(opened.status, engine::StoreOpenStatus::Opened) << opened.message;
    if (!opened.store)
        return -1;
    GuardedKeyStore::SetStore(std::move(opened.store));
    if (!GuardedKeyStore::Store().HasKey("level"))
    {
        GuardedKeyStore::Reset();
        return 0; // killed before the first save ended
    }
    // A key may be absent, but one that is present has to match its check.
    for (const SaveField& field : SaveFields())
        EXPECT_TRUE(!GuardedKeyStore::Store().HasKey(field.key)
            || GuardedKeyStore::CheckStoredEntry(field.key, field.TypeWord()))
            << field.key;
    GameManager& g = GameManager::Instance();
    g.LoadDataFromLocal();
    // The career starts with 3 good icons, 123456 money and 12 clicks, so each counter less its
    // start gives the number of saves.
    const int saves = g.goodIconCount() - 3;
    EXPECT_EQ(g.myPlayerInfo->money() - 123456, saves);
    EXPECT_EQ(g.clickLowRankHardWorkCount() - 12, saves);
    EXPECT_EQ(g.myPlayerInfo->level(), 7);
    EXPECT_EQ(g.GetLowCharImgNumArrStr(), "4,2,7");
    // Closes the store before the next fork, because a SQLite connection must not be carried into
    // a child process.
    GuardedKeyStore::Reset();
    return saves;
}

TEST_F(SaveKillTest, ACareerSavedInALoopAndKilledAnywhereLoadsWhole)
{
    TempDir dir;
    MakeCareer();
    // A fixed seed gives the same row of delays on each run, though the exact moment of the kill
    // still varies.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMs(1, 40);
    int lastSaves = 0;
    for (int round = 0; round < 40; ++round)
    {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveInALoop(dir.Str(), ready[1]);
        // With the parent's writing end closed, the read below returns 0 if the child dies early;
        // otherwise it would wait forever.
        close(ready[1]);
        char c = 0;
        const auto got = read(ready[0], &c, 1);
        close(ready[0]);
        if (got != 1)
        {
            int status = 0;
            waitpid(child, &status, 0);
            FAIL() << "the saver did not start: status " << status;
        }
        usleep(static_cast<useconds_t>(delayMs(random) * 1000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ended by exit was not killed while saving, so the round would prove
        // nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << status;

        const int saves = CheckCareer(dir.Str());
        // The ready byte is sent after a save, so every round adds at least one: after 12 saves, a
        // count of 12 means that a finished save is gone.
        ASSERT_GT(saves, lastSaves) << "a committed save was lost";
        lastSaves = saves;
    }
    EXPECT_GE(lastSaves, 40) << "a round went by without a save";
    std::printf("40 kills, %d saves, every one whole\n", lastSaves);
}

} // namespace
