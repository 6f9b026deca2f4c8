/*
 * Tests how the text table is loaded from XML and read back by key. LocalizeManager is a single
 * shared instance, so the fixture resets it around every test. Load gives it a reader that serves
 * a document from memory, then calls Init and LoadLocalization. The tests look at Get, Count and
 * the exact warnings, and where a LogCapture is created decides which warnings a test gets to see.
 */
#include "platform/LocalizeManager.h"

#include "core/TextLookup.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// A null pointer leaves the element out, while "" writes an empty one. Values are not escaped, so
// a test has to write "&amp;" itself.
struct Entry
{
    const char* key;
    const char* korean;
    const char* english = nullptr;
};

std::string Document(const std::vector<Entry>& entries)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Localizations>\n";
    for (const Entry& e : entries)
    {
        text += "  <Localization>";
        if (e.key)
            text += std::string("<Key>") + e.key + "</Key>";
        if (e.korean)
            text += std::string("<Korean>") + e.korean + "</Korean>";
        if (e.english)
            text += std::string("<English>") + e.english + "</English>";
        text += "</Localization>\n";
    }
    return text + "</Localizations>\n";
}

class LocalizeManagerTest : public ::testing::Test
{
protected:
    // Language, reader and texts all live in the shared instance; without the reset, a test that
    // chose English would change the ones after it.
    void SetUp() override { LocalizeManager::ResetInstance(); }
    void TearDown() override { LocalizeManager::ResetInstance(); }

    static LocalizeManager& Texts() { return LocalizeManager::Instance(); }

    // Init and load from this text (none: the resource is missing).
    static void Load(std::optional<std::string> document)
    {
        // The document is captured by value because the reader can outlive this call. It answers
        // to one path only, so asking for any other finds nothing.
        Texts().SetResourceReader([document](std::string_view path) -> std::optional<std::string>
            { return path == "XML/Localization" ? document : std::nullopt; });
        // Init empties the table, so it has to come before the loading.
        Texts().Init();
        Texts().LoadLocalization();
    }
};

TEST_F(LocalizeManagerTest, KeepsTextsExactlyAsWritten)
{
    Load(Document({ { "Spaced", "  앞뒤 공백 " }, { "Marked", "[FF0000]{0}[-] ((+{1}%))" }, { "Empty", "" },
        { "Escaped", "A &amp; B &lt;3" }, { "Lines", "one\ntwo" } }));
    const std::pair<const char*, const char*> cases[] = { { "Spaced", "  앞뒤 공백 " },
        { "Marked", "[FF0000]{0}[-] ((+{1}%))" }, { "Empty", "" }, { "Escaped", "A & B <3" }, { "Lines", "one\ntwo" } };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Texts().Get(key), text) << key;
    // The empty text counts as an entry like the others.
    EXPECT_EQ(Texts().Count(), 5);
}

TEST_F(LocalizeManagerTest, ReadsADocumentWithAByteOrderMarkAndWindowsLineEnds)
{
    std::string document = "\xEF\xBB\xBF" + Document({ { "Lines", "one\ntwo" } });
    // The insertion moves the line feed to at + 1, so the search goes on from at + 2; starting any
    // earlier would find the same line feed again and never end.
    for (std::size_t at = document.find('\n'); at != std::string::npos; at = document.find('\n', at + 2))
        document.insert(at, "\r");
    Load(document);
    EXPECT_EQ(Texts().Get("Lines"), "one\ntwo");
}

TEST_F(LocalizeManagerTest, FirstOfTwoEntriesWithOneKeyWins)
{
    engine::LogCapture log;
    Load(Document({ { "On", "켜기" }, { "On", "다시 켜기" } }));
    EXPECT_EQ(Texts().Get("On"), "켜기");
    EXPECT_EQ(log.Warnings(),
        std::vector<std::string> { "LocalizeManager:: LoadLocalization - key is Already containsKey. key: On" });
}

TEST_F(LocalizeManagerTest, KeysAreExactAndMissingOnesReadEmpty)
{
    Load(Document({ { "On", "켜기" } }));
    // Created after Load, so that only the warnings of Get are compared. Case and trailing spaces
    // matter in a key, and an empty key has a warning of its own.
    engine::LogCapture log;
    EXPECT_EQ(Texts().Get("on"), "");
    EXPECT_EQ(Texts().Get("On "), "");
    EXPECT_EQ(Texts().Get(""), "");
    EXPECT_EQ(log.Warnings(),
        (std::vector<std::string> { "LocalizeManager:: Get - key is NOT Contains. key: on",
            "LocalizeManager:: Get - key is NOT Contains. key: On ",
            "LocalizeManager:: Get - key is null or Empty." }));
}

TEST_F(LocalizeManagerTest, LoadingTwiceKeepsTheFirstTextsAndWarnsForEveryEntry)
{
    Load(Document({ { "On", "켜기" }, { "Off", "끄기" } }));
    // Loading again without Init adds to the existing table, so the new texts meet keys that are
    // already taken and lose.
    Texts().SetResourceReader([](std::string_view) { return Document({ { "On", "ON" }, { "Off", "OFF" } }); });
    engine::LogCapture log;
    Texts().LoadLocalization();
    EXPECT_EQ(Texts().Get("On"), "켜기");
    EXPECT_EQ(Texts().Get("Off"), "끄기");
    EXPECT_EQ(log.Warnings(),
        (std::vector<std::string> { "LocalizeManager:: LoadLocalization - key is Already containsKey. key: On",
            "LocalizeManager:: LoadLocalization - key is Already containsKey. key: Off" }));
}

TEST_F(LocalizeManagerTest, InitEmptiesTheTableAndTextsAskedForEarlyReadEmpty)
{
    // Asked before Init has run: the answer must be an empty text.
    EXPECT_EQ(Texts().Get("On"), "");
    Load(Document({ { "On", "켜기" } }));
    Texts().Init();
    EXPECT_EQ(Texts().Count(), 0);
    EXPECT_EQ(Texts().Get("On"), "");
}

TEST_F(LocalizeManagerTest, AMissingResourceLeavesTheTableEmpty)
{
    engine::LogCapture log;
    Load(std::nullopt);
    EXPECT_EQ(Texts().Count(), 0);
    EXPECT_EQ(log.Warnings(),
        std::vector<std::string> { "LocalizeManager:: LoadLocalization - textAsset is null. path : XML/Localization" });
}

TEST_F(LocalizeManagerTest, FaultyEntriesAreSkippedAndTheRestLoads)
{
    engine::LogCapture log;
    // The second entry has no key and is reported by its position, counted from one. "NoText" is
    // skipped although it has an English text, as Korean does not fall back to English.
    Load(Document(
        { { "First", "하나" }, { nullptr, "키 없음" }, { "NoText", nullptr, "English only" }, { "Last", "마지막" } }));
    EXPECT_EQ(Texts().Get("First"), "하나");
    EXPECT_EQ(Texts().Get("Last"), "마지막");
    EXPECT_EQ(Texts().Count(), 2);
    EXPECT_EQ(log.Warnings(),
        (std::vector<std::string> { "LocalizeManager:: LoadLocalization - Key is null. entry: 2",
            "LocalizeManager:: LoadLocalization - Value is null. Key: NoText" }));
}

TEST_F(LocalizeManagerTest, AMalformedDocumentLoadsNothing)
{
    // A document cut off in the middle, an empty one and one with the wrong root element: each
    // gives one warning, not one for each entry.
    for (const char* document : { "<Localizations><Localization><Key>On</Key>", "", "<Other><Localization/></Other>" })
    {
        engine::LogCapture log;
        Load(std::string(document));
        EXPECT_EQ(Texts().Count(), 0) << document;
        ASSERT_EQ(log.Warnings().size(), 1u) << document;
        // rfind with position 0 tests for a prefix. The reason after the comma differs with the
        // document and is not compared.
        EXPECT_EQ(log.Warnings()[0].rfind(
                      "LocalizeManager:: LoadLocalization - document is not readable. path : XML/Localization, ", 0),
            0u)
            << log.Warnings()[0];
    }
}

TEST_F(LocalizeManagerTest, EnglishIsChosenAndFallsBackToKoreanPerKey)
{
    // Chosen before Load, because the language is applied while the entries are read; Init inside
    // Load leaves it alone.
    Texts().SetLanguage(LocalizeManager::Language::English);
    engine::LogCapture log;
    Load(Document({ { "On", "켜기", "On" }, { "Off", "끄기" }, { "Blank", "빈칸", "" }, { "Nothing", nullptr } }));
    EXPECT_EQ(Texts().Get("On"), "On");
    EXPECT_EQ(Texts().Get("Off"), "끄기");
    // An English text that is present but empty is used as it is; only a missing one falls back to
    // Korean.
    EXPECT_EQ(Texts().Get("Blank"), "");
    EXPECT_EQ(Texts().Count(), 3);
    EXPECT_EQ(log.Warnings(),
        (std::vector<std::string> { "LocalizeManager:: LoadLocalization - English is null, Korean used. Key: Off",
            "LocalizeManager:: LoadLocalization - Value is null. Key: Nothing" }));
}

TEST_F(LocalizeManagerTest, KoreanIsTheDefaultAndTheCodesChooseTheLanguage)
{
    Load(Document({ { "On", "켜기", "On" } }));
    EXPECT_EQ(Texts().language(), LocalizeManager::Language::Korean);
    EXPECT_EQ(Texts().Get("On"), "켜기");
    EXPECT_EQ(LocalizeManager::LanguageFromCode("ko"), LocalizeManager::Language::Korean);
    EXPECT_EQ(LocalizeManager::LanguageFromCode("en"), LocalizeManager::Language::English);
    // Codes are matched exactly, in lower case.
    EXPECT_EQ(LocalizeManager::LanguageFromCode("EN"), std::nullopt);
    EXPECT_EQ(LocalizeManager::LanguageFromCode(""), std::nullopt);
}

TEST_F(LocalizeManagerTest, TheCareerModelReadsItsTextsFromHereOnceStarted)
{
    // Without loaded texts TextLookup gives back the key itself, where LocalizeManager::Get would
    // give an empty text. Resetting the manager must bring this behaviour back.
    EXPECT_EQ(TextLookup::Get("Slave"), "Slave");
    Load(Document({ { "Slave", "노예" } }));
    EXPECT_EQ(TextLookup::Get("Slave"), "노예");
    LocalizeManager::ResetInstance();
    EXPECT_EQ(TextLookup::Get("Slave"), "Slave");
}

} // namespace
