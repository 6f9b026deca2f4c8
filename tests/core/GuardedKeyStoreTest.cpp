/*
 * Checks a key-value store that keeps a check text and a key index beside each value and gives the
 * caller's default when they do not match. Tests write through the guarded calls, then read or
 * alter the raw entries underneath and read back through the guarded calls. The store and its key
 * texts are shared static state, so they must be put back between cases.
 */
#include "core/GuardedKeyStore.h"

#include "BuildSettings.h"
#include "engine/Log.h"
#include "engine/crypto/Crypto.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
class GuardedKeyStoreTest : public ::testing::Test
{
protected:
    // The store is static, so entries left by one test would otherwise be seen by the next.
    void SetUp() override { GuardedKeyStore::Reset(); }
    void TearDown() override { GuardedKeyStore::Reset(); }
    // Gives the entries below the guard, where a value, its check and its key index can be changed
    // separately.
    static engine::IKeyValueStore& Raw() { return GuardedKeyStore::Store(); }
};

// The check of the rule, spelled out: MD5 of type_privateKey_keys[i]_value.
std::string ExpectedCheck(const std::string& type, int i, const std::string& value)
{
    // The index must be 0 to 4. The kind is part of the hashed text, so an int 7 and a string 7
    // get different checks.
    return engine::Crypto::Md5Hex(type + "_" + std::string(BuildSettings::kGuardPrivateKey) + "_"
        + std::string(BuildSettings::kGuardKeys[static_cast<std::size_t>(i)]) + "_" + value);
}

TEST_F(GuardedKeyStoreTest, ValuesComeBackWithTheirChecks)
{
    GuardedKeyStore::SetInt("money", -1200);
    GuardedKeyStore::SetFloat("promotionPercent", 12.3456f);
    GuardedKeyStore::SetString("tutorialCheckList", "1=True,2=False 회사");
    EXPECT_EQ(GuardedKeyStore::GetInt("money", 5), -1200);
    EXPECT_EQ(GuardedKeyStore::GetFloat("promotionPercent", 5), 12.3456f);
    EXPECT_EQ(GuardedKeyStore::GetString("tutorialCheckList", "x"), "1=True,2=False 회사");

    // The float's check is made of floor(value x 1000).
    const int i = Raw().GetInt("promotionPercent_used_key", -1);
    // These asserts stop the test before a missing or out-of-range index is used to pick a key
    // text below.
    ASSERT_GE(i, 0);
    ASSERT_LE(i, 4);
    const std::string check = Raw().GetString("promotionPercent_encryption_check");
    // 12.3456 * 1000 is 12345.6, which floors to 12345.
    EXPECT_EQ(check, ExpectedCheck("float", i, "12345"));
    // An MD5 digest is 16 bytes, so it takes 32 hex digits. They must be lowercase, as the checks
    // are compared as text.
    EXPECT_EQ(check.size(), 32u);
    EXPECT_EQ(check.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Raw().GetString("money_encryption_check"), ExpectedCheck("int", Raw().GetInt("money_used_key"), "-1200"));
}

TEST_F(GuardedKeyStoreTest, TheFloatRuleFloorsThousandths)
{
    // Flooring goes down, not toward zero: -0.0005 gives -0.5 and then -1. 1e12 would give 1e15,
    // far beyond an int, so it stops at the largest int.
    const std::pair<float, const char*> cases[] = {
        { 12.3456f, "12345" },
        { 12.3f, "12300" },
        { 0.0f, "0" },
        { -0.0005f, "-1" },
        { 30.0f, "30000" },
        { 1e12f, "2147483647" },
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GuardedKeyStore::FloatValueText(value), text) << value;
}

TEST_F(GuardedKeyStoreTest, TamperedEntriesReadAsTheirDefaults)
{
    struct Tampering
    {
        const char* name;
        std::function<void()> tamper;
        // The two flags tell which entry still reads as stored. Altering one entry must not affect
        // the other.
        bool levelKept;
        bool percentKept;
    };
    // A float is covered only to its thousandth: 12.34568 still floors to 12345 and passes, while
    // 12.3 gives 12300 and fails.
    const Tampering tamperings[] = {
        { "value changed", [] { Raw().SetInt("level", 99); }, false, true },
        { "float changed to 12.3", [] { Raw().SetFloat("percent", 12.3f); }, true, false },
        { "float changed within its thousandth", [] { Raw().SetFloat("percent", 12.34568f); }, true, true },
        { "check missing", [] { Raw().DeleteKey("level_encryption_check"); }, false, true },
        { "check changed", [] { Raw().SetString("level_encryption_check", std::string(32, '0')); }, false, true },
        { "check of another kind", [] { Raw().SetInt("level_encryption_check", 1); }, false, true },
        { "key index 5", [] { Raw().SetInt("level_used_key", 5); }, false, true },
        { "key index -1", [] { Raw().SetInt("level_used_key", -1); }, false, true },
        { "another key index",
            [] { Raw().SetInt("level_used_key", (Raw().GetInt("level_used_key") + 1) % GuardedKeyStore::kKeyCount); },
            false, true },
        { "value of another kind", [] { Raw().SetString("level", "7"); }, false, true },
        { "value written without a check",
            []
            {
                // Deleting first removes the old check too, so the right value 7 stands alone and
                // is still refused.
                GuardedKeyStore::DeleteKey("level");
                Raw().SetInt("level", 7);
            },
            false, true },
        { "written with other key texts",
            []
            {
                // Both entries get checks made with other key texts. The usual texts must be back
                // before the reads, or the checks would match.
                GuardedKeyStore::SetKeys({ "aaaaaaaa", "bbbbbbbb", "cccccccc", "dddddddd", "eeeeeeee" });
                GuardedKeyStore::SetInt("level", 7);
                GuardedKeyStore::SetFloat("percent", 12.3456f);
                GuardedKeyStore::SetKeys(BuildSettings::kGuardKeys);
            },
            false, false },
    };
    for (const auto& t : tamperings)
    {
        // Each case starts from two freshly written entries, so changes do not add up.
        GuardedKeyStore::Reset();
        GuardedKeyStore::SetInt("level", 7);
        GuardedKeyStore::SetFloat("percent", 12.3456f);
        t.tamper();
        EXPECT_EQ(GuardedKeyStore::GetInt("level", -1), t.levelKept ? 7 : -1) << t.name;
        // Compared with the default rather than 12.3456, because the change within the thousandth
        // is accepted and reads as 12.34568.
        EXPECT_EQ(GuardedKeyStore::GetFloat("percent", -1) != -1.0f, t.percentKept) << t.name;
    }
}

TEST_F(GuardedKeyStoreTest, MissingEntriesReadAsDefaultsAndAMissingIndexMeansZero)
{
    EXPECT_EQ(GuardedKeyStore::GetInt("level", 3), 3);
    EXPECT_EQ(GuardedKeyStore::GetString("myRetirements", "none"), "none");
    // No key index is written here. The check made with key 0 still matches, so a missing index
    // counts as 0.
    Raw().SetInt("level", 7);
    Raw().SetString("level_encryption_check", ExpectedCheck("int", 0, "7"));
    EXPECT_EQ(GuardedKeyStore::GetInt("level", 3), 7);
}

TEST_F(GuardedKeyStoreTest, AnEmptyStringIsStoredWithoutACheckAndLogged)
{
    // A valid entry comes first, to show that the empty string overwrites it and the old text does
    // not remain readable.
    GuardedKeyStore::SetString("mySubGradeList", "101=True");
    engine::LogCapture log;
    GuardedKeyStore::SetString("mySubGradeList", "");
    EXPECT_EQ(Raw().GetString("mySubGradeList", "x"), "");
    // The raw value is empty but the guarded read gives the default, so callers cannot tell an
    // emptied string from one never stored.
    EXPECT_EQ(GuardedKeyStore::GetString("mySubGradeList", "default"), "default");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
        "GuardedKeyStore:: SaveEncryption - value is null or Empty. key: mySubGradeList, type: string, value: ");
    EXPECT_TRUE(log.Warnings().empty());

    log.Clear();
    // An empty key or type is reported with one plain log line per call, naming the part that was
    // empty.
    GuardedKeyStore::SaveEncryption("", "int", "1");
    GuardedKeyStore::SaveEncryption("k", "", "1");
    EXPECT_EQ(log.Lines(),
        (std::vector<std::string> {
            "GuardedKeyStore:: SaveEncryption - key is null or Empty. key: , type: int, value: 1",
            "GuardedKeyStore:: SaveEncryption - type is null or Empty. key: k, type: , value: 1" }));
}

TEST_F(GuardedKeyStoreTest, DeleteKeyRemovesTheValueAndItsCheck)
{
    GuardedKeyStore::SetInt("level", 7);
    GuardedKeyStore::SetInt("grade", 2);
    GuardedKeyStore::DeleteKey("level");
    // Each guarded value takes three raw entries. All three of level are gone and those of grade
    // are untouched.
    EXPECT_EQ(Raw().Keys(), (std::vector<std::string> { "grade", "grade_encryption_check", "grade_used_key" }));
}

} // namespace
