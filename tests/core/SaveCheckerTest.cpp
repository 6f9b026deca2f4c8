/*
 * Has a separate Python program read what the game writes, so that an error shared by our own
 * writing and reading code can't hide. Each test fills a SQLite store through GuardedKeyStore,
 * closes it, writes an encrypted document beside it and runs the checker on both. The exit code
 * and the JSON report are then compared with what was stored. Without Python and its crypto module
 * the tests are skipped.
 */
#include "support/SaveChecker.h"

#include "BuildSettings.h"
#include "SaveTestSupport.h"
#include "core/DESEncryption.h"
#include "core/GuardedKeyStore.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace
{
// Returns the raw bytes, so the decrypted text can be compared exactly, Korean letters included.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Our envelope and our checks, read back by another implementation of MD5, PBKDF2 and DES.
TEST(SaveChecker, AnotherImplementationReadsOurEnvelopeAndOurChecks)
{
    if (!SaveChecker::Available())
        GTEST_SKIP() << "/usr/bin/python3 with pycryptodome is not installed";
    TempDir dir;
    auto opened = engine::CreateSqliteKeyValueStore(dir.Str());
    ASSERT_TRUE(opened.store) << opened.message;
    GuardedKeyStore::SetStore(std::move(opened.store));
    // The values run from negative to positive, -50000 to 100461 for the ints and about -3.3 to 10
    // for the floats, so signs and fractions are covered too.
    for (int i = 0; i < 20; ++i)
    {
        GuardedKeyStore::SetInt("int" + std::to_string(i), i * 7919 - 50000);
        GuardedKeyStore::SetFloat("float" + std::to_string(i), 0.7f * static_cast<float>(i) - 3.3f);
    }
    GuardedKeyStore::SetFloat("promotionPercent", 12.3456f);
    GuardedKeyStore::SetString("retirementPercents", "1=30,2=12.5,3=99.9");
    GuardedKeyStore::SetString("name", "회사원 \"김\" \\ 끝");
    GuardedKeyStore::SetString("workListStr", "");
    ASSERT_TRUE(GuardedKeyStore::Flush());
    GuardedKeyStore::Reset(); // closes the store

    // Escaped quotes, an escaped line break and Korean letters show that the decrypted text comes
    // back byte for byte.
    const std::string plain = "{\"saveDataVersion\":\"3\", \"name\":\"회사원 \\\"김\\\"\\n\"}";
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the checker opens it.
        std::ofstream(dir.Path() / "document.txt") << DESEncryption::Encrypt(plain, BuildSettings::kSavePassword);
    }
    const std::string report = (dir.Path() / "report.json").string();
    const std::string args = "--store " + dir.Str() + " --document " + (dir.Path() / "document.txt").string()
        + " --plain-out " + (dir.Path() / "plain.txt").string();
    EXPECT_EQ(SaveChecker::Run(args, report), 0) << ReadFile(report);
    EXPECT_EQ(ReadFile(dir.Path() / "plain.txt"), plain);
    // Twenty ints, twenty floats and the three named values make 43; workListStr is reported as
    // unchecked and not counted.
    EXPECT_NE(ReadFile(report).find("\"checked\": 43"), std::string::npos) << ReadFile(report);
    EXPECT_NE(ReadFile(report).find("\"unchecked\": [\"workListStr\"]"), std::string::npos) << ReadFile(report);

    // The checker is no rubber stamp: a value changed behind the game's back fails it.
    {
        // Opened without GuardedKeyStore, so the new value is written but its check stays that of
        // the old one, 3 * 7919 - 50000 = -26243. The block closes the store again before the
        // checker runs.
        auto store = engine::CreateSqliteKeyValueStore(dir.Str()).store;
        ASSERT_TRUE(store);
        store->SetInt("int3", 1);
        ASSERT_TRUE(store->Flush());
    }
    // A failed check shows as exit code 1, and the report names the one changed key.
    EXPECT_EQ(SaveChecker::Run("--store " + dir.Str(), report), 1);
    EXPECT_NE(ReadFile(report).find("\"failed\": [\"int3\"]"), std::string::npos) << ReadFile(report);
}

using SaveCheckerCareer = SaveTest;

// A whole career: the checker finds the document's members exactly, all strings, and
// recomputes every check of the local save.
TEST_F(SaveCheckerCareer, ReadsTheCareersDocumentAndEveryLocalCheck)
{
    if (!SaveChecker::Available())
        GTEST_SKIP() << "/usr/bin/python3 with pycryptodome is not installed";
    TempDir dir;
    auto opened = engine::CreateSqliteKeyValueStore(dir.Str());
    ASSERT_TRUE(opened.store) << opened.message;
    GuardedKeyStore::SetStore(std::move(opened.store));
    MakeCareer();
    // The local save and the document come from the same unchanged career, so one run of the
    // checker can cover both.
    ASSERT_TRUE(Registry().SaveGameData());
    {
        std::ofstream(dir.Path() / "document.txt") << Registry().GetSaveData();
    }
    // Closes the store before the other process opens it.
    GuardedKeyStore::Reset();

    const std::string report = (dir.Path() / "report.json").string();
    EXPECT_EQ(
        SaveChecker::Run(
            "--cloud-members --document " + (dir.Path() / "document.txt").string() + " --store " + dir.Str(), report),
        0)
        << ReadFile(report);
    // The match includes the report's spacing and member order. The 80 counts the checked entries
    // of a full career, so it has to follow when a saved value is added or removed.
    EXPECT_NE(
        ReadFile(report).find("\"document\": [], \"store\": {\"checked\": 80, \"failed\": [], \"unchecked\": []}"),
        std::string::npos)
        << ReadFile(report);
}

} // namespace
