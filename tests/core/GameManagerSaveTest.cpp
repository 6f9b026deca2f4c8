/*
 * Tests saving and loading a career in its two forms: guarded entries in a local key-value store,
 * and an encrypted JSON document for the cloud. The tests build a career, write it, restart with
 * fresh objects and compare the document text before and after. The forms differ on purpose: the
 * desks' work list and the desktop switches stay on the device, and the document leaves them empty
 * or out. Loads must cope with missing, altered or unreadable input, and a refused cloud document
 * changes nothing. Later fixtures compare the output with saved files from an earlier build, byte
 * for byte.
 */
#include "SaveTestSupport.h"
#include "core/SaveDocument.h"
#include "core/SaveField.h"
#include "core/TextParse.h"
#include "engine/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace
{
using GameManagerSaveTest = SaveTest;

// With no entries to read, values come from the initial player row, the row of its grade and the
// registry's own defaults. The work slots and promotion chance belong to the grade row, so they
// change when that table does.
TEST_F(GameManagerSaveTest, AnEmptyStoreGivesANewPlayer)
{
    Registry().LoadDataFromLocal();
    GameManager& g = Registry();
    ASSERT_TRUE(g.myPlayerInfo);
    const InitPlayerData& init = *g.initPlayerData();
    const PlayerInfo& p = Player();
    EXPECT_EQ(p.level(), init.level());
    EXPECT_EQ(p.grade(), init.grade());
    EXPECT_EQ(p.money(), init.money());
    EXPECT_EQ(p.hp(), init.hp());
    EXPECT_EQ(p.workSpeed(), init.workSpeed());
    EXPECT_EQ(p.availableWorkCount(), g.GetGradeData(init.grade())->availableWork());
    EXPECT_EQ(p.promotionPercent(), static_cast<float>(g.GetGradeData(init.grade())->promotionPercent()));
    EXPECT_EQ(p.upgradeAdventureCount(), 1);
    EXPECT_EQ(p.highScoreGrade(), 1);
    EXPECT_EQ(g.GetRetirementPercents(), g.GetInitRetirementPercents());
    EXPECT_FALSE(g.GetRetirementPercents().empty());
    EXPECT_EQ(g.GetLowCharImgNumArrStr(), "1,2,3");
    EXPECT_TRUE(g.settingSound() && g.settingEffect() && g.settingPush());
    EXPECT_EQ(g.saveTime(), engine::Clock::Now());
    EXPECT_EQ(g.adventureChargeTime(), engine::Clock::Now());
    EXPECT_EQ(g.partTimeJobChargeTime(), engine::Clock::Now());
    EXPECT_EQ(g.backgroundImgNum(), 1);
    EXPECT_EQ(g.prevGameVersion(), "v.1.0.0");
    EXPECT_EQ(g.saveDataVersion(), 1);
    EXPECT_FALSE(g.isSkipOpening());
}

// The document is taken before the save, while the version is still 5. Saving stores 5 and raises
// the field to 6, so the career read back is at 5 again and matches the earlier text.
TEST_F(GameManagerSaveTest, ALocalSaveComesBackFieldForField)
{
    MakeCareer();
    const std::string before = Document();
    const std::string workList = Registry().workListStr();
    ASSERT_TRUE(Registry().SaveGameData());
    // The store holds the version saved, the field the next one.
    EXPECT_EQ(GuardedKeyStore::GetInt("saveDataVersion"), 5);
    EXPECT_EQ(Registry().saveDataVersion(), 6);
    EXPECT_NE(Document().find("{\"saveDataVersion\":\"6\", "), std::string::npos);

    Restart();
    Registry().LoadDataFromLocal();
    EXPECT_EQ(Document(), before);
    // Compared separately because the document leaves the work list empty and would not show its
    // loss.
    EXPECT_EQ(Registry().workListStr(), workList);
    EXPECT_EQ(Player().promotionPercent(), 12.3456f);
    // Waiting work is stored as zero, so a restart begins with none.
    EXPECT_EQ(Player().currWorkCount(), 0);
}

TEST_F(GameManagerSaveTest, SavingLeavesTheGamesDrawsAlone)
{
    MakeCareer();
    // Takes twenty numbers from the game's generator. The same seed with and without a save must
    // give the same twenty, or saving would change what happens next in the game.
    const auto draws = []
    {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i)
            out.push_back(engine::Random::Instance().Range(1, 1000));
        return out;
    };
    engine::Random::Instance().Seed(77);
    const std::vector<int> unsaved = draws();
    engine::Random::Instance().Seed(77);
    ASSERT_TRUE(Registry().SaveGameData());
    EXPECT_EQ(draws(), unsaved);

    // The key texts are still drawn for every entry, from the store's own draws.
    std::set<int> used;
    // Each guarded entry records which key text protects it under its name plus _used_key. More
    // than one distinct number shows that the choice varies between entries.
    for (const std::string& key : GuardedKeyStore::Store().Keys())
        if (key.ends_with("_used_key"))
            used.insert(GuardedKeyStore::Store().GetInt(key));
    EXPECT_GT(used.size(), 1u);
    // The set is sorted, so its first and last elements are the lowest and highest index, which
    // must stay within 0 to kKeyCount - 1.
    EXPECT_GE(*used.begin(), 0);
    EXPECT_LT(*used.rbegin(), GuardedKeyStore::kKeyCount);
}

TEST_F(GameManagerSaveTest, TheLocalSaveFollowsItsWritingRules)
{
    auto owned = std::make_unique<engine::MemoryKeyValueStore>();
    // The reference stays valid after the move, because the store object itself does not move and
    // just changes owner. It gives access to the commit count, and it must not be used once
    // another store is set.
    engine::MemoryKeyValueStore& store = *owned;
    GuardedKeyStore::SetStore(std::move(owned));
    MakeCareer();
    ASSERT_TRUE(Registry().SaveGameData());
    // The whole save is committed once and not entry by entry.
    EXPECT_EQ(store.CommitCount(), 1);
    EXPECT_EQ(Raw().GetInt("currWorkCount", -1), 0);
    // Booleans are stored as the integers 0 and 1.
    EXPECT_EQ(Raw().GetInt("haveCar", -1), 1);
    EXPECT_EQ(Raw().GetInt("settingSound", -1), 0);
    EXPECT_EQ(Raw().GetFloat("promotionPercent"), 12.3456f);
    EXPECT_EQ(Raw().GetInt("processingWorkCount"), 17);
    for (const char* key : { "bundleVersion", "achievementClearList", "achievementUpdateOkList", "notiPopupCheckList" })
        EXPECT_EQ(GuardedKeyStore::GetString(key), "Zorvane") << key;
    EXPECT_EQ(GuardedKeyStore::GetString("workListStr"), "1:3,2:4");

    // Empty lists are not written, the empty work list is deleted, the version list is
    // written even when empty.
    GameManager& g = Registry();
    g.SetMyRetirements("");
    g.SetWorkListStr("");
    g.ClearNotiLanguagePopupCheckList();
    ASSERT_TRUE(g.SaveGameData());
    EXPECT_EQ(store.CommitCount(), 2);
    // The list was emptied in memory, but the entry keeps its former text because empty lists are
    // skipped. Whoever replaces one career by another must therefore call ClearSaveData first.
    EXPECT_EQ(GuardedKeyStore::GetString("myRetirements"), "3=True,5=False");
    EXPECT_FALSE(Raw().HasKey("workListStr"));
    EXPECT_FALSE(Raw().HasKey("workListStr_encryption_check"));
    EXPECT_TRUE(Raw().HasKey("notiLanguagePopupCheckList"));
    // The default "x" tells an entry that holds empty text from one that is missing.
    EXPECT_EQ(Raw().GetString("notiLanguagePopupCheckList", "x"), "");

    // Every key of the table and its two check entries, nothing else.
    g.ClearSaveData();
    EXPECT_TRUE(Raw().Keys().empty());
}

// Writing through Raw bypasses the checks that GuardedKeyStore keeps beside each entry. A changed
// value and a changed check are both detected, even 12.3456 turned into 12.3. Each damaged entry
// falls back alone: money to the initial row, the car to false, the chance to the row of grade 5,
// while the untouched level still loads.
TEST_F(GameManagerSaveTest, TamperedEntriesLoadAsTheirDefaults)
{
    MakeCareer();
    ASSERT_TRUE(Registry().SaveGameData());
    Raw().SetInt("money", 99999999);
    Raw().SetString("haveCar_encryption_check", "0");
    Raw().SetFloat("promotionPercent", 12.3f);
    Restart();
    Registry().LoadDataFromLocal();
    EXPECT_EQ(Player().money(), Registry().initPlayerData()->money());
    EXPECT_FALSE(Registry().haveCar());
    EXPECT_EQ(Player().promotionPercent(), static_cast<float>(Registry().GetGradeData(5)->promotionPercent()));
    EXPECT_EQ(Player().level(), 7);
}

// The grade is written through the guarded store, so its check is valid and the missing table row
// is what stops the load. The player stays as he was, but the version has already been read as 9,
// so unlike the cloud load this one can stop with some values taken.
TEST_F(GameManagerSaveTest, AGradeWithoutARecordStopsTheLocalLoad)
{
    MakeCareer();
    GuardedKeyStore::SetInt("grade", 42);
    GuardedKeyStore::SetInt("saveDataVersion", 9);
    engine::LogCapture log;
    Registry().LoadDataFromLocal();
    EXPECT_TRUE(log.Contains("GameManager:: InitPlayerInfo - gradeData is null. grade: 42"));
    EXPECT_EQ(Player().level(), 7);
    EXPECT_EQ(Registry().saveDataVersion(), 9);
}

// Pins the text itself, because documents already stored must stay readable. Numbers and booleans
// are quoted, members are separated by a comma and a space, no space follows a colon, and
// everything is on one line. The player's members come in a nested object that closes after
// subGrade. The waiting work is 0 and the work list empty whatever the desks hold.
TEST_F(GameManagerSaveTest, TheCloudDocumentIsWrittenInItsExactForm)
{
    MakeCareer();
    const std::string text = Document();
    EXPECT_TRUE(text.starts_with(
        "{\"saveDataVersion\":\"5\", \"player\":{\"level\":\"7\", \"grade\":\"5\", \"money\":\"123456\", "
        "\"highMoney\":\"200000\", \"experience\":\"321\", \"hp\""))
        << text;
    for (const char* part : { "\"hpChargingTime\":\"1.5\", \"currWorkCount\":\"0\", ",
             "\"processingWorkCount\":\"17\", \"totalWorkCount\":\"999\", ",
             "\"promotionPercent\":\"12.3456\", \"increasedPromotionPercent\":\"0.25\", ",
             "\"subGrade\":\"101\"}, \"myRetirements\":\"3=True,5=False\", ",
             "\"retirementPercents\":\"1=30,2=12.5,3=99.9\", \"isNoMoneyToPromotion\":\"true\", ",
             "\"saveTime\":\"2026:3:7:9:5:0\", \"adventureChargeTime\":\"2026:3:7:10:0:0\", ",
             "\"settingSound\":\"false\", ",
             "\"workListStr\":\"\", \"bundleVersion\":\"\", \"achievementClearList\":\"\", "
             "\"achievementUpdateOkList\":\"\", \"mySubGradeList\":\"101=True,103=True\", "
             "\"lowCharImgNumArr\":\"4,2,7\", \"notiPopupCheckList\":\"\", \"prevGameVersion\":\"v.1.2.56\", "
             "\"notiLanguagePopupCheckList\":\"55=56\", \"isSkipOpening\":\"true\", \"pushPermission\":\"true\"}" })
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(text.back(), '}');
    EXPECT_EQ(text.find('\n'), std::string::npos);

    // Two documents of one state differ (a new IV) but say the same.
    const std::string a = Registry().GetSaveData();
    const std::string b = Registry().GetSaveData();
    EXPECT_NE(a, b);
    EXPECT_EQ(EncryptString::Decrypt(a, BuildSettings::kSavePassword),
        EncryptString::Decrypt(b, BuildSettings::kSavePassword));
}

TEST_F(GameManagerSaveTest, DocumentTextsAreEscapedAndReadBack)
{
    SaveState state;
    state.prevGameVersion = "a\\b\"c\bd\fe\nf\rg\th\x01i 회사";
    const std::string text = SaveDocument::Write(state);
    EXPECT_NE(text.find("\"prevGameVersion\":\"a\\\\b\\\"c\\bd\\fe\\nf\\rg\\th\\u0001i 회사\""), std::string::npos);
    const auto read = SaveDocument::Read(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->prevGameVersion, state.prevGameVersion);
}

// The reader is lenient about members: numbers and booleans may be quoted or bare, and absent ones
// get a zero value. It is strict about the whole, so an array or a text cut short gives no state.
TEST_F(GameManagerSaveTest, MissingMembersReadAsZeroFalseOrEmptyAndBoolsInAnyCase)
{
    const auto state = SaveDocument::Read(
        "{\"player\":{\"grade\":\"2\", \"hpChargingTime\":\"2.5\"}, \"haveCar\":\"TRUE\", \"winLotto\":\"False\","
        " \"level\":\"9\", \"goodIconCount\":7, \"settingSound\":true}");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->grade, 2);
    EXPECT_EQ(state->level, 0); // only the player's level counts
    EXPECT_EQ(state->hpChargingTime, 2.5f);
    EXPECT_TRUE(state->haveCar);
    EXPECT_FALSE(state->winLotto);
    EXPECT_EQ(state->goodIconCount, 7);
    EXPECT_TRUE(state->settingSound);
    EXPECT_FALSE(state->settingPush);
    EXPECT_EQ(state->myRetirements, "");
    EXPECT_FALSE(SaveDocument::Read("[1, 2]"));
    EXPECT_FALSE(SaveDocument::Read("{\"player\":"));
}

// Follows the order for taking over a cloud career: load, clear the stored entries, then save. A
// document that fails to load must not cost the player the local save, so clearing comes after the
// load has succeeded.
TEST_F(GameManagerSaveTest, ACloudCopyReplacesTheCareerOnAnEmptyDataFolder)
{
    MakeCareer();
    const std::string document = Registry().GetSaveData();
    const std::string expected = Document();

    Restart();
    GuardedKeyStore::Reset();
    ASSERT_TRUE(Registry().LoadDataFromServer(document));
    EXPECT_EQ(Registry().workListStr(), ""); // the document never carries the desks' work
    Registry().ClearSaveData();
    ASSERT_TRUE(Registry().SaveGameData());
    Restart();
    Registry().LoadDataFromLocal();
    EXPECT_EQ(Document(), expected);
}

TEST_F(GameManagerSaveTest, ABadCloudTextChangesNothingAtAll)
{
    MakeCareer();
    const std::string before = Document();
    const auto encrypt
        = [](const std::string& text) { return EncryptString::Encrypt(text, BuildSettings::kSavePassword); };
    struct Case
    {
        const char* name;
        std::string text;
        bool readable; // decrypts and parses, so a summary can be read
    };
    // The order of the rows counts, since the log check after the loop takes the unknown grade by
    // its index 6. The last two rows can be read as a summary but not loaded, so a readable
    // summary does not promise a loadable document.
    const Case cases[] = {
        { "empty", "", false },
        { "not Base64", "not a document", false },
        { "other password", EncryptString::Encrypt(before, "anotherpassword"), false },
        { "not JSON", encrypt("{\"saveDataVersion\":\"1\", \"player\":{"), false },
        { "an array", encrypt("[\"saveDataVersion\"]"), false },
        { "no player", encrypt("{\"saveDataVersion\":\"1\"}"), true },
        { "an unknown grade", encrypt("{\"saveDataVersion\":\"8\", \"player\":{\"grade\":\"99\"}}"), true },
    };
    for (const auto& c : cases)
    {
        EXPECT_FALSE(Registry().LoadDataFromServer(c.text)) << c.name;
        // Two of the refused documents carry version 8 or 1. Still finding 5 shows that the
        // version is not taken before the rest has been accepted.
        EXPECT_EQ(Registry().saveDataVersion(), 5) << c.name;
        EXPECT_EQ(Document(), before) << c.name;
        EXPECT_EQ(GameManager::ReadSaveDataSummary(c.text).has_value(), c.readable) << c.name;
    }
    engine::LogCapture log;
    Registry().LoadDataFromServer(cases[6].text);
    EXPECT_TRUE(log.Contains("GameManager:: SetDataData - gradeData is null. grade: 99"));
}

// A career must exist before anything is written. Otherwise a save during start-up could put an
// empty career over a good one.
TEST_F(GameManagerSaveTest, WithoutAPlayerNothingIsSaved)
{
    engine::LogCapture log;
    EXPECT_EQ(Registry().GetSaveData(), "");
    EXPECT_TRUE(log.Contains("GameManager:: GetSaveGameDataJSONStr - myPlayerInfo is null."));
    EXPECT_FALSE(Registry().SaveGameData());
    EXPECT_TRUE(Raw().Keys().empty());
}

// The summary is read straight from the encrypted text, without loading it into the registry, so a
// career can be described before it is accepted.
TEST_F(GameManagerSaveTest, TheSummaryOfADocumentNamesItsCareer)
{
    MakeCareer();
    const auto summary = GameManager::ReadSaveDataSummary(Registry().GetSaveData());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->level, 7);
    EXPECT_EQ(summary->grade, 5);
    EXPECT_EQ(summary->money, 123456);
    EXPECT_EQ(summary->saveTime, "2026:3:7:9:5:0");
}

} // namespace

namespace
{
using DesktopSwitchesTest = SaveTest;

TEST_F(DesktopSwitchesTest, AreSavedOnTheDeviceAndNeverTravelInTheCloudDocument)
{
    Registry().LoadDataFromLocal();
    EXPECT_EQ(Registry().settingWindowScale(), 1.0f);
    EXPECT_FALSE(Registry().settingFullScreen() || Registry().settingReducedFlashing());
    Registry().SetSettingWindowScale(1.5f);
    Registry().SetSettingFullScreen(true);
    Registry().SetSettingReducedFlashing(true);
    ASSERT_TRUE(Registry().SaveGameData());
    const std::string document = Registry().GetSaveData();
    const std::string plain = EncryptString::Decrypt(document, BuildSettings::kSavePassword);
    // An empty text would contain none of the keys either, so this guards the searches below
    // against passing for the wrong reason.
    ASSERT_FALSE(plain.empty());
    for (const char* key : { "settingWindowScale", "settingFullScreen", "settingReducedFlashing" })
        EXPECT_EQ(plain.find(key), std::string::npos) << key;

    Restart();
    Registry().LoadDataFromLocal();
    EXPECT_EQ(Registry().settingWindowScale(), 1.5f);
    EXPECT_TRUE(Registry().settingFullScreen() && Registry().settingReducedFlashing());

    // A document of another device takes the career and leaves the window alone.
    Registry().SetSettingFullScreen(false);
    ASSERT_TRUE(Registry().LoadDataFromServer(document));
    EXPECT_FALSE(Registry().settingFullScreen());
    EXPECT_EQ(Registry().settingWindowScale(), 1.5f);
}

TEST_F(DesktopSwitchesTest, AWindowScaleThatIsNoneOfTheChoicesReadsAsOne)
{
    // An unknown scale becomes 1 in the setter, and in the load too, as the 7 below shows. The
    // values 0 and 1.5 are accepted choices, so 0 must not be treated as missing.
    for (const float bad : { 3.0f, -1.0f, 0.5f, 1.25f })
    {
        Registry().SetSettingWindowScale(bad);
        EXPECT_EQ(Registry().settingWindowScale(), 1.0f) << bad;
    }
    GuardedKeyStore::SetFloat("settingWindowScale", 7.0f);
    Registry().LoadDataFromLocal();
    EXPECT_EQ(Registry().settingWindowScale(), 1.0f);
    Registry().SetSettingWindowScale(0.0f);
    EXPECT_EQ(Registry().settingWindowScale(), 0.0f);
}
} // namespace

namespace
{
// A career as an earlier build saved it: the plain cloud document and the local entries (one
// "key=value" line each, "key" alone for an entry that is not written).
class EarlierSaveTest : public SaveTest
{
protected:
    // Reads in binary so that line ends reach the comparison unchanged. A file that cannot be
    // opened gives empty text, which the tests that need it must rule out themselves.
    static std::string Fixture(const char* name)
    {
        std::ifstream in(std::string(ORLUMET_TEST_FIXTURES) + "/core/saves/" + name, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), {} };
    }

    // The entries of every key as the store holds them.
    static std::string LocalEntries()
    {
        std::string out;
        for (const SaveField& field : SaveFields())
        {
            out += field.key;
            if (Raw().HasKey(field.key))
            {
                out += '=';
                if (field.TypeWord() == "float")
                    out += TextParse::FloatToText(GuardedKeyStore::GetFloat(field.key));
                else if (field.TypeWord() == "int")
                    out += std::to_string(GuardedKeyStore::GetInt(field.key));
                else
                    out += GuardedKeyStore::GetString(field.key);
            }
            out += '\n';
        }
        return out;
    }

    // Writes the entries of LocalEntries' form into the store, with their checks.
    static void WriteLocalEntries(const std::string& entries)
    {
        std::istringstream lines(entries);
        for (std::string line; std::getline(lines, line);)
        {
            // Splits at the first equals sign, because values such as 3=True,5=False contain more
            // of them.
            const auto equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            const std::string key = line.substr(0, equals);
            const std::string value = line.substr(equals + 1);
            const auto field = std::ranges::find(SaveFields(), key, &SaveField::key);
            ASSERT_NE(field, SaveFields().end()) << key;
            if (field->TypeWord() == "float")
                GuardedKeyStore::SetFloat(key, std::stof(value));
            else if (field->TypeWord() == "int")
                GuardedKeyStore::SetInt(key, std::stoi(value));
            else
                GuardedKeyStore::SetString(key, value);
        }
    }
};

// Protects players' existing saves: a changed key, order or number format makes one of the two
// comparisons fail. Such a change needs a way to read the older form and not just a new fixture
// file.
TEST_F(EarlierSaveTest, IsWrittenAgainByteForByte)
{
    const std::string document = Fixture("career.json");
    const std::string local = Fixture("career_local.txt");
    ASSERT_FALSE(document.empty() || local.empty());
    MakeCareer();
    EXPECT_EQ(Document(), document);
    ASSERT_TRUE(Registry().SaveGameData());
    EXPECT_EQ(LocalEntries(), local);
}

TEST_F(EarlierSaveTest, ADocumentsWaitingWorkIsNeverTaken)
{
    std::string document = Fixture("career.json");
    const std::string saved = "\"currWorkCount\":\"0\"";
    // The replacement below needs this text to be present, since replacing at npos would throw.
    ASSERT_NE(document.find(saved), std::string::npos);
    document.replace(document.find(saved), saved.size(), "\"currWorkCount\":\"9\"");
    ASSERT_TRUE(Registry().LoadDataFromServer(EncryptString::Encrypt(document, BuildSettings::kSavePassword)));
    // A document that claims nine waiting jobs still loads with none, so the zero is enforced when
    // reading and not just when writing.
    EXPECT_EQ(Player().currWorkCount(), 0);
}

TEST_F(EarlierSaveTest, LoadsFieldForFieldFromEitherForm)
{
    const std::string document = Fixture("career.json");
    const std::string local = Fixture("career_local.txt");
    ASSERT_TRUE(Registry().LoadDataFromServer(EncryptString::Encrypt(document, BuildSettings::kSavePassword)));
    EXPECT_EQ(Document(), document);

    Restart();
    // Empties the store so that the career can come from the fixture's entries alone.
    GuardedKeyStore::Reset();
    WriteLocalEntries(local);
    Registry().LoadDataFromLocal();
    EXPECT_EQ(Document(), document);
    EXPECT_EQ(Registry().workListStr(), "1:3,2:4");
    // Emptied again before saving, so the entries compared below are newly written and not left
    // from the fixture. Loading keeps the stored version number, and the save writes that same
    // number back, which lets the texts match.
    GuardedKeyStore::Reset();
    ASSERT_TRUE(Registry().SaveGameData());
    EXPECT_EQ(LocalEntries(), local);
}
} // namespace
