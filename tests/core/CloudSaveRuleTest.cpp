/*
 * Tests when a device's save counts as up to date against a cloud copy, and how a cloud document
 * replaces the local career. The comparison works on short summaries, while the replacement tests
 * take an encrypted document through the check, the load and the local store. A refused document
 * must leave both the career in memory and the stored entries as they were. The tests therefore
 * keep the document text from before the call and compare it afterwards.
 */
#include "core/CloudSaveRule.h"

#include "SaveTestSupport.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

namespace
{

TEST(CloudSaveRule, TheLocalSaveIsUpToDateOnlyWhenAtLeastAsFarInAllThree)
{
    struct Case
    {
        SaveDataSummary local;
        SaveDataSummary cloud;
        bool upToDate;
    };
    // The values are level, grade, money and save time. The last rows each put the cloud ahead in
    // a single value, down to 1001 against 1000 in money, and that alone makes the local save out
    // of date.
    const Case cases[] = {
        { { 5, 4, 1000, "" }, { 5, 4, 1000, "" }, true },
        { { 9, 8, 9000, "" }, { 5, 4, 1000, "" }, true },
        { { 5, 4, 1000, "" }, { 6, 4, 1000, "" }, false },
        // Ahead in one value is enough, even behind in the others (the start menu would not offer it).
        { { 5, 4, 1000, "" }, { 3, 5, 10, "" }, false },
        { { 5, 4, 1000, "" }, { 1, 1, 1001, "" }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLocalSaveUpToDate(c.local, c.cloud), c.upToDate)
            << c.cloud.level << " " << c.cloud.grade << " " << c.cloud.money;
}

class ReplaceLocalSaveTest : public SaveTest
{
};

TEST_F(ReplaceLocalSaveTest, TheCloudCareerReplacesEveryLocalValue)
{
    // The cloud's career has no endings, tutorials or titles...
    MakeCareer();
    // Empty lists matter here because a local save does not write them. Without a clearing step
    // the device's old entries would survive next to the new career.
    Registry().SetMyRetirements("");
    Registry().SetTutorialCheckList("");
    Registry().SetMySubGradeList("");
    const std::string cloud = Registry().GetSaveData();
    const std::string expected = Document();

    // ...and replaces a device career that has them.
    Restart();
    MakeCareer();
    ASSERT_TRUE(Registry().SaveGameData());
    Restart();
    Registry().LoadDataFromLocal();
    EXPECT_EQ(ReplaceLocalSave(Registry(), cloud), ReplaceLocalSaveResult::Replaced);
    // Reading back from the store after a restart proves that the replacement was saved and not
    // just held in memory.
    Restart();
    Registry().LoadDataFromLocal();
    EXPECT_EQ(Document(), expected);
    EXPECT_FALSE(Raw().HasKey("myRetirements"));
    EXPECT_FALSE(Raw().HasKey("tutorialCheckList"));
}

TEST_F(ReplaceLocalSaveTest, ADocumentThatDoesNotLoadChangesNothing)
{
    MakeCareer();
    ASSERT_TRUE(Registry().SaveGameData());
    const std::string before = Document();
    // The three texts fail at different stages: nothing to decrypt, text that was never encrypted,
    // and a document that decrypts and parses but has no player object.
    for (const std::string& document : { std::string(), std::string("not a document"),
             EncryptString::Encrypt("{\"level\": \"1\"}", BuildSettings::kSavePassword) })
    {
        EXPECT_EQ(ReplaceLocalSave(Registry(), document), ReplaceLocalSaveResult::NotASave);
        EXPECT_EQ(Document(), before);
        EXPECT_TRUE(Raw().HasKey("myRetirements"));
    }
}

TEST_F(ReplaceLocalSaveTest, EveryMemberIsCheckedBeforeAnythingChanges)
{
    MakeCareer();
    ASSERT_TRUE(Registry().SaveGameData());
    const std::string before = Document();
    // The ordered form keeps the members in their written order, so each case differs from a good
    // document in one member only.
    const auto good = nlohmann::ordered_json::parse(before);
    struct Case
    {
        const char* member; // "player.x" for a member of the player
        const char* value; // nullptr: the member is removed
        const char* problem;
    };
    // The number 1099511627776 is 2 to the power of 40. Cut to 32 bits it would become 0 and pass
    // as valid money, so the range has to be checked before narrowing.
    const Case cases[] = {
        { "player.money", "abc", "player.money: \"abc\" is not a whole number from -2147483648 to 2147483647" },
        { "player.money", "1099511627776",
            "player.money: \"1099511627776\" is not a whole number from -2147483648 to 2147483647" },
        { "player.money", "-5", "player.money: \"-5\" is outside 0 to 2147483647" },
        { "player.level", "0", "player.level: \"0\" is outside 1 to 2147483647" },
        { "player.level", nullptr, "player.level: is missing" },
        { "player.hp", "-100", "player.hp: \"-100\" is outside 0 to 2147483647" },
        { "player.grade", "13", "player.grade: \"13\" is outside 1 to 12" },
        { "player.hpChargingTime", "-1.5", "player.hpChargingTime: \"-1.5\" is not a number of 0 or more" },
        { "player.promotionPercent", "lots", "player.promotionPercent: \"lots\" is not a decimal number" },
        { "player.subGrade", "105", "player.subGrade: 105 has no row in XML/SubGrades.xml" },
        { "player.upgradeWorkCount", "9999", "player.upgradeWorkCount: 9999 is more than the " },
        { "haveCar", "maybe", "haveCar: \"maybe\" is neither true nor false" },
        { "saveTime", "2026:2:30:9:5:0",
            "saveTime: \"2026:2:30:9:5:0\" is not a date and time (year:month:day:hour:minute:second)" },
        { "player", nullptr, "it has no \"player\" object" },
    };
    for (const Case& c : cases)
    {
        auto document = good;
        const std::string member(c.member);
        // Picks the object that holds the member, then cuts the seven characters of "player." from
        // the name. The bare "player" case has no dot and so removes the whole object from the
        // document.
        auto& object = member.starts_with("player.") ? document["player"] : document;
        const std::string name = member.starts_with("player.") ? member.substr(7) : member;
        if (c.value)
            object[name] = c.value;
        else
            object.erase(name);
        const std::string text = EncryptString::Encrypt(document.dump(), BuildSettings::kSavePassword);
        const auto problem = Registry().CheckSaveData(text);
        ASSERT_TRUE(problem) << c.member;
        // Compares the beginning only, because the upgradeWorkCount message goes on with a limit
        // that is not repeated here.
        EXPECT_TRUE(problem->starts_with(c.problem)) << *problem;
        std::string told;
        // The capture starts after CheckSaveData and is read before LoadDataFromServer, so it
        // judges the lines of ReplaceLocalSave alone.
        engine::LogCapture log;
        EXPECT_EQ(ReplaceLocalSave(Registry(), text, &told), ReplaceLocalSaveResult::NotASave) << c.member;
        EXPECT_EQ(told, *problem);
        EXPECT_TRUE(log.Lines().empty()) << c.member << ": the refusal is the caller's one line";
        // The game itself never takes such a document either.
        EXPECT_FALSE(Registry().LoadDataFromServer(text)) << c.member;
        EXPECT_EQ(Document(), before) << c.member;
    }
    EXPECT_EQ(Registry().CheckSaveData(EncryptString::Encrypt("{}", BuildSettings::kSavePassword)),
        "it has no \"player\" object");
    // A document the game has just written must pass its own check, otherwise a player could not
    // restore a good save.
    EXPECT_EQ(Registry().CheckSaveData(Registry().GetSaveData()), std::nullopt);
}

} // namespace
