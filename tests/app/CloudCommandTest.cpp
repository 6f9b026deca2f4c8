/*
 * Runs the cloud commands on data folders that stand for separate machines and share one cloud
 * folder, then checks the messages, the exit status and the careers that result. The registry
 * holds one career at a time, so a test makes a career in memory, saves it into a data folder and
 * closes the store before a command uses that folder. Careers are compared as whole documents,
 * which covers more than the level, grade and money that the commands print.
 */
#include "CommandTestSupport.h"
#include "core/SaveBackups.h"
#include "support/TempDir.h"

namespace
{
// Two machines: data folders that share one cloud folder.
class CloudCommandTest : public CommandTest
{
protected:
    // orlumet cloud ARGS on a data folder and the shared cloud folder.
    RunResult Cloud(const std::string& args, const TempDir& dataDir, const std::string& cloudDir = "")
    {
        // An empty cloud folder name stands for the shared one; only tests of a missing folder
        // pass another.
        return Run("cloud " + args + " --data-dir " + dataDir.Str() + " --cloud-dir "
            + (cloudDir.empty() ? m_cloud.Str() : cloudDir));
    }

    // Saves the registry's career in a data folder's store, which is closed again.
    static void SaveIn(const TempDir& dataDir)
    {
        // The order matters: the store of this folder is opened first so that the save goes there,
        // and it is closed afterwards so that the next career can go to another folder.
        ASSERT_TRUE(GuardedKeyStore::OpenStore(dataDir.Str()).store == nullptr);
        ASSERT_TRUE(Registry().SaveGameData());
        GuardedKeyStore::Reset();
    }

    // A career in a data folder: MakeCareer's, at the given level and money.
    static void CareerIn(const TempDir& dataDir, int level, int money)
    {
        // Starts from a fresh registry, so nothing of a career made earlier for another folder is
        // carried over.
        Restart();
        MakeCareer();
        PlayerInfo& p = Player();
        p.AddLevel(level - p.level());
        p.AddMoney(money - p.money());
        SaveIn(dataDir);
    }

    // The entry that holds the career; entries of other keys are .kv files beside it.
    fs::path CloudFile() const { return m_cloud.Path() / "TessalineSaveData.kv"; }

    // Each test has its own fixture object and so starts with an empty cloud.
    TempDir m_cloud;
};

TEST_F(CloudCommandTest, PushThenPullMovesACareerToAnotherMachine)
{
    TempDir first;
    TempDir second;
    CareerIn(first, 7, 123456);
    const RunResult pushed = Cloud("push", first);
    ASSERT_EQ(pushed.status, 0) << pushed.err;
    EXPECT_EQ(pushed.out, "Pushed: level 7, grade 5, money 123456 to " + m_cloud.Str() + ".\n");
    EXPECT_TRUE(fs::exists(CloudFile()));

    // The second machine has saved nothing yet; status still succeeds and shows it as a new career
    // of level 1, grade 1 and no money.
    const RunResult status = Cloud("status", second);
    ASSERT_EQ(status.status, 0) << status.err;
    EXPECT_NE(status.out.find("Signed in: yes\nSynchronised: yes\n"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("Local save: level 1, grade 1, money 0\n"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("Cloud save: level 7, grade 5, money 123456, saved "), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("a pull takes it"), std::string::npos) << status.out;

    const RunResult pulled = Cloud("pull", second);
    ASSERT_EQ(pulled.status, 0) << pulled.err;
    EXPECT_EQ(pulled.out,
        "Took the cloud's career (level 7, grade 5, money 123456) in place of the local one (level 1, grade 1, money "
        "0).\n");
    EXPECT_EQ(CareerDocumentIn(second), CareerDocumentIn(first));
}

// A pull without --force takes the cloud's career when it is ahead in level or in money; one of
// them is enough. Against the cloud's level 7 and money 5000, a local level 9 with money 4000 is
// replaced because 5000 is more than 4000, while an equal career stays.
TEST_F(CloudCommandTest, PullTakesTheCloudOnlyWhenTheLocalCareerIsNotAsFar)
{
    struct Case
    {
        const char* name;
        int localLevel;
        int localMoney;
        bool force;
        bool taken;
    };
    // The cloud's career: level 7, money 5000.
    const Case cases[] = {
        { "equal", 7, 5000, false, false },
        { "local further", 9, 9000, false, false },
        { "cloud ahead in money only", 9, 4000, false, true },
        { "cloud ahead in level only", 3, 9000, false, true },
        { "forced", 9, 9000, true, true },
    };
    TempDir cloudCareer;
    CareerIn(cloudCareer, 7, 5000);
    ASSERT_EQ(Cloud("push", cloudCareer).status, 0);
    // One push serves all the cases, since each round pulls into a new data folder.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir local;
        CareerIn(local, c.localLevel, c.localMoney);
        const std::string before = CareerDocumentIn(local);
        const RunResult pulled = Cloud(c.force ? "pull --force" : "pull", local);
        // Keeping the local career is a normal result and not an error, so the status is 0 either
        // way.
        EXPECT_EQ(pulled.status, 0) << pulled.err;
        EXPECT_EQ(CareerDocumentIn(local), c.taken ? CareerDocumentIn(cloudCareer) : before);
        EXPECT_EQ(pulled.out.starts_with("Took the cloud's career"), c.taken) << pulled.out;
        // The career given up is kept as a backup.
        EXPECT_EQ(SaveBackups::List(local.Str()).size(), c.taken ? 1u : 0u);
    }
}

TEST_F(CloudCommandTest, APulledCareerKeepsNoEndingsOfTheOldOne)
{
    TempDir cloudCareer;
    Restart();
    MakeCareer();
    // Puts this career ahead of the local one at level 1, so the pull takes it without --force.
    Player().AddLevel(10);
    Registry().SetMyRetirements("");
    Registry().SetTutorialCheckList("");
    Registry().SetMySubGradeList("");
    SaveIn(cloudCareer);
    ASSERT_EQ(Cloud("push", cloudCareer).status, 0);

    TempDir local;
    CareerIn(local, 1, 0);
    ASSERT_EQ(Cloud("pull", local).status, 0);
    // The whole documents must agree, so a retirement, tutorial or sub-grade entry left over from
    // the local career would show here.
    EXPECT_EQ(CareerDocumentIn(local), CareerDocumentIn(cloudCareer));
}

TEST_F(CloudCommandTest, ErrorsExitWithTwoAndChangeNothing)
{
    TempDir local;
    CareerIn(local, 4, 100);
    const std::string before = CareerDocumentIn(local);
    struct Case
    {
        const char* name;
        std::string args;
        std::string cloudDir;
        std::string message;
    };
    // A path that is not created, as when the drive with the cloud folder is not mounted.
    const std::string missing = (m_scratch.Path() / "unmounted").string();
    const Case cases[] = {
        { "no command", "", "", "" },
        { "unknown command", "sync", "", "" },
        { "empty cloud", "pull", "", "holds no save" },
        { "missing folder", "pull", missing, "does not exist; nothing changed" },
        { "missing folder", "push", missing, "does not exist; nothing changed" },
        { "missing folder", "status", missing, "does not exist; nothing changed" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name + (" " + c.args));
        const RunResult run = Cloud(c.args, local, c.cloudDir);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(CareerDocumentIn(local), before);
    }
    // A push to a missing folder must fail and not create it, or the career would land in a place
    // that nothing synchronises.
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(fs::exists(CloudFile()));
}

// --force overrides the comparison of the two careers but not the checksum: a file that does not
// match it is refused, and the local career stays.
TEST_F(CloudCommandTest, ADamagedCloudFileIsNotPulled)
{
    TempDir other;
    CareerIn(other, 9, 9000);
    ASSERT_EQ(Cloud("push", other).status, 0);
    std::ofstream(CloudFile(), std::ios::trunc) << "damaged";

    TempDir local;
    CareerIn(local, 1, 0);
    const std::string before = CareerDocumentIn(local);
    const RunResult pulled = Cloud("pull --force", local);
    EXPECT_EQ(pulled.status, 2);
    EXPECT_NE(pulled.err.find("is damaged (its file does not match its checksum); nothing changed"), std::string::npos)
        << pulled.err;
    EXPECT_EQ(CareerDocumentIn(local), before);
    EXPECT_EQ(Cloud("status", local).status, 2);
}

// A machine without a saved career has nothing to push, so the command fails and the cloud file
// keeps its exact bytes.
TEST_F(CloudCommandTest, AnEmptyDataFolderPushesNothing)
{
    TempDir other;
    CareerIn(other, 9, 9000);
    ASSERT_EQ(Cloud("push", other).status, 0);
    const std::string cloud = ReadFile(CloudFile());

    TempDir empty;
    const RunResult pushed = Cloud("push", empty);
    EXPECT_EQ(pushed.status, 2);
    EXPECT_NE(pushed.err.find("There is no saved career"), std::string::npos) << pushed.err;
    EXPECT_EQ(ReadFile(CloudFile()), cloud);
}

TEST_F(CloudCommandTest, APushNeverReplacesAFurtherCareerUnlessForcedAndTheHistoryKeepsIt)
{
    TempDir further;
    TempDir behind;
    CareerIn(further, 9, 90000);
    CareerIn(behind, 7, 500);
    ASSERT_EQ(Cloud("push", further).status, 0);
    // The bytes before the refused push, to show that it does not even rewrite the file with the
    // same career.
    const std::string cloud = ReadFile(CloudFile());

    const RunResult refused = Cloud("push", behind);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
        "The cloud's career (level 9, grade 5, money 90000) is further than the local one (level 7, grade 5, money "
        "500); use --force to replace it anyway (it is kept in the cloud's history); nothing is pushed to "
            + m_cloud.Str() + ".\n");
    EXPECT_EQ(ReadFile(CloudFile()), cloud);
    // History is written only when a save is replaced, so the refused push leaves no history
    // folder.
    EXPECT_FALSE(fs::exists(m_cloud.Path() / "history"));

    // The replaced career of level 9 becomes entry 1 of the history, which the status below lists
    // and the last pull takes back.
    const RunResult forced = Cloud("push --force", behind);
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(forced.out.find("The save it replaced is kept in the cloud's history."), std::string::npos);
    const RunResult status = Cloud("status", behind);
    ASSERT_EQ(status.status, 0) << status.err;
    EXPECT_NE(status.out.find("Cloud save: level 7, grade 5, money 500"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("History (\"orlumet cloud pull --from-history N\" takes one):\n  1  replaced "),
        std::string::npos)
        << status.out;
    EXPECT_NE(status.out.find("  level 9, grade 5, money 90000\n"), std::string::npos) << status.out;

    // The further career comes back from the history.
    const RunResult missing = Cloud("pull --from-history 2", behind);
    // Entries are counted from 1 and there is one copy, so number 2 is out of range and must be
    // refused without falling back to another copy.
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "The cloud's history holds 1 copies, not 2; nothing changed.\n");
    const RunResult restored = Cloud("pull --from-history 1", behind);
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(CareerDocumentIn(behind), CareerDocumentIn(further));
    // The level 7 career that the restored one replaced is kept as a local backup, as with an
    // ordinary pull.
    EXPECT_EQ(SaveBackups::List(behind.Str()).size(), 1u);
}

TEST_F(CloudCommandTest, ADamagedEntryOfAnotherKeyIsSkippedWithOneWarning)
{
    TempDir other;
    CareerIn(other, 9, 9000);
    ASSERT_EQ(Cloud("push", other).status, 0);
    // Damages an entry of another key and leaves the career's own file whole. Damage in the
    // career's file makes status and pull fail with 2; here both must succeed.
    std::ofstream(m_cloud.Path() / "Settings.kv") << "damaged";

    TempDir local;
    CareerIn(local, 1, 0);
    const RunResult status = Cloud("status", local);
    EXPECT_EQ(status.status, 0) << status.err;
    // The whole of stderr is compared, so the skipped entry is reported once and nothing else is
    // printed there.
    EXPECT_EQ(status.err, "warning: skipped the cloud entries that do not read: Settings.kv\n");
    EXPECT_NE(status.out.find("Cloud save: level 9, grade 5, money 9000"), std::string::npos) << status.out;
    const RunResult pulled = Cloud("pull", local);
    EXPECT_EQ(pulled.status, 0) << pulled.err;
    EXPECT_EQ(CareerDocumentIn(local), CareerDocumentIn(other));
}

} // namespace
