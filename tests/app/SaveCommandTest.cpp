/*
 * Runs the program's save commands on temporary data folders and compares their output with the
 * career the test process reads from the same folders. Test and program share no memory:
 * SaveCareerIn writes a career into a folder's store and closes it, Save starts the program there,
 * and CareerDocumentIn loads the result back into this process. The store must be closed before a
 * command starts, because a folder in use is refused. Status 0 means success, 1 a store that is
 * damaged or fails its checks, and 2 bad arguments, a bad document or a folder in use.
 */
#include "CommandTestSupport.h"
#include "core/SaveBackups.h"
#include "support/SaveChecker.h"
#include "support/TempDir.h"

namespace
{
class SaveCommandTest : public CommandTest
{
protected:
    // orlumet save ARGS on a data folder, with the built resources.
    RunResult Save(const std::string& args, const TempDir& dataDir)
    {
        return Run("save " + args + " --data-dir " + dataDir.Str());
    }

    // A career saved in the SQLite store of a data folder, which is closed again.
    static void SaveCareerIn(const TempDir& dataDir)
    {
        ASSERT_TRUE(GuardedKeyStore::OpenStore(dataDir.Str()).store == nullptr);
        MakeCareer();
        ASSERT_TRUE(Registry().SaveGameData());
        // Without this the store would stay open in the test process and the next command on the
        // folder would be refused.
        GuardedKeyStore::Reset();
    }
};

TEST_F(SaveCommandTest, ExportAndImportMoveACareerToAnEmptyDataFolder)
{
    TempDir from;
    TempDir to;
    SaveCareerIn(from);
    const RunResult exported = Save("export " + (m_scratch.Path() / "career.txt").string(), from);
    ASSERT_EQ(exported.status, 0) << exported.err;
    const RunResult imported = Save("import " + (m_scratch.Path() / "career.txt").string(), to);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "Imported: level 7, grade 5, money 123456.\n");
    // Both documents leave out the save time, which may differ between the folders without the
    // career being another one.
    EXPECT_EQ(CareerDocumentIn(to), CareerDocumentIn(from));

    // Both folders show the same career.
    const RunResult a = Save("show --json", from);
    const RunResult b = Save("show --json", to);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    const auto shown = nlohmann::json::parse(a.out);
    EXPECT_EQ(shown["level"], 7);
    EXPECT_EQ(shown["gradeNameKey"], "GradeName05");
    EXPECT_EQ(shown["subGradeNameKey"], "GradeName101");
    EXPECT_EQ(shown["money"], 123456);
    EXPECT_EQ(shown["settings"]["sound"], false);
    const RunResult text = Save("show", to);
    EXPECT_NE(text.out.find("Level 7, grade GradeName05 (5), title GradeName101 (101)"), std::string::npos) << text.out;
}

TEST_F(SaveCommandTest, AnEmptyDataFolderExportsANewCareer)
{
    TempDir empty;
    TempDir other;
    const RunResult exported = Save("export", empty);
    ASSERT_EQ(exported.status, 0) << exported.err;
    // Export without a file name prints the document to stdout, which is saved here for the
    // import.
    std::ofstream(m_scratch.Path() / "new.txt") << exported.out;
    ASSERT_EQ(Save("import " + (m_scratch.Path() / "new.txt").string(), other).status, 0);
    // A new career's clocks start when it was made, by the exporting process.
    auto expected = nlohmann::ordered_json::parse(
        EncryptString::Decrypt(exported.out.substr(0, exported.out.size() - 1), BuildSettings::kSavePassword));
    // The expected document is the exported text itself, decrypted after its final newline is cut
    // off. The save time is dropped to match CareerDocumentIn, and ordered_json keeps the order of
    // the members, so comparing the dumps compares that order too.
    expected.erase("saveTime");
    EXPECT_EQ(CareerDocumentIn(other), expected.dump());
    // Numbers stand in the document as strings.
    EXPECT_EQ(expected["player"]["level"], "1");
}

TEST_F(SaveCommandTest, AnotherImplementationReadsTheExport)
{
    if (!SaveChecker::Available())
        GTEST_SKIP() << "/usr/bin/python3 with pycryptodome is not installed";
    TempDir dir;
    SaveCareerIn(dir);
    const RunResult exported = Save("export " + (m_scratch.Path() / "career.txt").string(), dir);
    ASSERT_EQ(exported.status, 0) << exported.err;
    const std::string report = (m_scratch.Path() / "report.json").string();
    // The checker reads the exported document as well as the store it came from, and its report is
    // printed if it does not return 0.
    EXPECT_EQ(SaveChecker::Run(
                  "--cloud-members --document " + (m_scratch.Path() / "career.txt").string() + " --store " + dir.Str(),
                  report),
        0)
        << ReadFile(report);
}

TEST_F(SaveCommandTest, ADamagedDocumentIsRefusedAndTheSaveStaysAsItWas)
{
    TempDir dir;
    SaveCareerIn(dir);
    const std::string before = CareerDocumentIn(dir);
    // Taken from the career in memory, which CareerDocumentIn has just loaded from this folder.
    const std::string good = Registry().GetSaveData();
    // The documents get further and further before they must be refused. The last two are
    // encrypted with the right password, so their refusal has to come from the content: JSON that
    // breaks off, and well-formed JSON with a grade the game does not know.
    const std::pair<const char*, std::string> documents[] = {
        { "garbage", "not a document at all" },
        { "cut short", good.substr(0, good.size() / 2) },
        { "another password", EncryptString::Encrypt(Document(), "anotherpassword") },
        { "not JSON", EncryptString::Encrypt("{\"player\":", BuildSettings::kSavePassword) },
        { "an unknown grade", EncryptString::Encrypt("{\"player\":{\"grade\":\"77\"}}", BuildSettings::kSavePassword) },
    };
    for (const auto& [name, text] : documents)
    {
        std::ofstream(m_scratch.Path() / "bad.txt", std::ios::trunc) << text;
        const RunResult result = Save("import " + (m_scratch.Path() / "bad.txt").string(), dir);
        EXPECT_EQ(result.status, 2) << name;
        EXPECT_NE(result.err.find("The local save is unchanged."), std::string::npos) << name << ": " << result.err;
        // Loads the folder again from disk, so a partly applied import would show even if the
        // message claims otherwise.
        EXPECT_EQ(CareerDocumentIn(dir), before) << name;
    }
    EXPECT_EQ(Save("import " + (m_scratch.Path() / "missing.txt").string(), dir).status, 2);
}

TEST_F(SaveCommandTest, AGarbageStoreIsLeftAsItIsByALookAndMovedAsideByAnImport)
{
    TempDir dir;
    // Text that SQLite does not take for a database, of a known length so that it can be compared
    // byte for byte later.
    std::ofstream(dir.Path() / "prefs.sqlite3") << std::string(3000, '#');
    for (const char* look : { "show", "verify", "export" })
    {
        const RunResult result = Save(look, dir);
        EXPECT_EQ(result.status, 1) << look;
        EXPECT_NE(result.err.find("is damaged (file is not a database); it is left as it is."), std::string::npos)
            << result.err;
        // Compared after each look, so a command that repairs, replaces or empties the file is
        // named.
        EXPECT_EQ(ReadFile(dir.Path() / "prefs.sqlite3"), std::string(3000, '#')) << look;
    }
    TempDir from;
    SaveCareerIn(from);
    ASSERT_EQ(Save("export " + (m_scratch.Path() / "career.txt").string(), from).status, 0);
    const RunResult result = Save("import " + (m_scratch.Path() / "career.txt").string(), dir);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("was moved to"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("orlumet save import FILE"), std::string::npos) << result.err;
    std::size_t damaged = 0;
    // Counts the files that carry the name of a moved store and still hold the 3000 bytes. A
    // changed copy adds 0 and a second copy would make 2, so a count of 1 means it was moved once
    // and kept whole.
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-"))
            damaged += ReadFile(entry.path()) == std::string(3000, '#');
    EXPECT_EQ(damaged, 1u);
    EXPECT_EQ(CareerDocumentIn(dir), CareerDocumentIn(from));
}

TEST_F(SaveCommandTest, VerifyListsTheEntriesThatFailTheirCheck)
{
    TempDir dir;
    SaveCareerIn(dir);
    RunResult result = Save("verify", dir);
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(result.out, "80 entries checked, 0 fail.\n");
    {
        // Writes through the plain store and not through GuardedKeyStore, so the value changes
        // while the check stored beside it stays as it was. The block closes the store before
        // verify opens the folder.
        auto store = engine::CreateSqliteKeyValueStore(dir.Str()).store;
        store->SetInt("money", 999999999);
        // Here the check is changed and the value left alone; verify must report haveCar in the
        // same words as money.
        store->SetString("haveCar_encryption_check", "tampered");
        ASSERT_TRUE(store->Flush());
    }
    result = Save("verify", dir);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "money: fails its check\nhaveCar: fails its check\n80 entries checked, 2 fail.\n");
    {
        auto store = engine::CreateSqliteKeyValueStore(dir.Str()).store;
        // Each deletion takes away another part of an entry: the value of level, the check of hp,
        // the index of grade's check, and all three parts of subGrade. A key that the saved game
        // does not have is added as well.
        store->DeleteKey("level");
        store->DeleteKey("hp_encryption_check");
        store->DeleteKey("grade_used_key");
        for (const char* key : { "subGrade", "subGrade_encryption_check", "subGrade_used_key" })
            store->DeleteKey(key);
        store->SetInt("jackpot", 1);
        ASSERT_TRUE(store->Flush());
    }
    // Read after the block has closed the store, so a difference found at the end can only come
    // from verify.
    const auto before = ReadFile(dir.Path() / "prefs.sqlite3");
    result = Save("verify", dir);
    EXPECT_EQ(result.status, 1);
    // Seven failures: money and haveCar are still damaged from the first block, and level, grade,
    // hp, subGrade and jackpot are new. The lines do not follow the order of the damage, and the
    // unknown key comes last.
    EXPECT_EQ(result.out,
        "level: the value is missing (its check is still there)\ngrade: the index of its check is missing\nmoney: "
        "fails its check\nhp: its check is missing\nsubGrade: missing\nhaveCar: fails its check\njackpot: not a key of "
        "the saved game\n78 entries checked, 7 fail.\n");
    EXPECT_EQ(result.err, "");
    // Looking changed nothing.
    EXPECT_EQ(ReadFile(dir.Path() / "prefs.sqlite3"), before);
}

TEST_F(SaveCommandTest, BackupsAreListedNewestFirst)
{
    TempDir dir;
    EXPECT_NE(Save("backups", dir).out.find("No backups in"), std::string::npos);
    MakeCareer();
    std::string error;
    ASSERT_TRUE(SaveBackups::Write(dir.Str(), Registry().GetSaveData(), error));
    // Makes the second backup differ from the first: 123456 + 44 = 123500.
    Player().AddMoney(44);
    ASSERT_TRUE(SaveBackups::Write(dir.Str(), Registry().GetSaveData(), error));
    // Write takes text that is no document; the list must still show that backup, as unreadable,
    // and go on to the older ones.
    ASSERT_TRUE(SaveBackups::Write(dir.Str(), "damaged", error));
    const RunResult result = Save("backups", dir);
    EXPECT_EQ(result.status, 0);
    const std::string folder = SaveBackups::Folder(dir.Str()).string();
    // All three backups carry the same time, so the order can only be told from the running number
    // in the name: 3, 2, 1.
    EXPECT_EQ(result.out,
        folder + "/save-000003-20260307-090500.txt  2026-03-07 09:05:00  unreadable\n" + folder
            + "/save-000002-20260307-090500.txt  2026-03-07 09:05:00  level 7  grade 5  money 123500\n" + folder
            + "/save-000001-20260307-090500.txt  2026-03-07 09:05:00  level 7  grade 5  money 123456\n");
}

TEST_F(SaveCommandTest, WrongArgumentsPrintUsageWithStatusTwo)
{
    TempDir dir;
    // No subcommand, a missing file name, an unknown subcommand, an unknown option and one
    // argument too many.
    for (const char* args : { "", "import", "frobnicate", "show --bogus", "export a b" })
    {
        const RunResult result = Save(args, dir);
        EXPECT_EQ(result.status, 2) << args;
        EXPECT_FALSE((result.out + result.err).empty()) << args;
    }
    EXPECT_NE(Save("", dir).err.find("Usage: save"), std::string::npos);
    EXPECT_NE(Save("import", dir).err.find("Usage: import"), std::string::npos);
}

TEST_F(SaveCommandTest, ASecondCopyOnTheSameFolderIsRefused)
{
    TempDir dir;
    // The test process plays the first copy: it keeps the store open while the command tries the
    // same folder.
    ASSERT_TRUE(GuardedKeyStore::OpenStore(dir.Str()).status == engine::StoreOpenStatus::Opened);
    const RunResult result = Save("show", dir);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("in use by another running copy"), std::string::npos) << result.err;
}

} // namespace
