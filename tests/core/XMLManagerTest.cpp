/*
 * Runs the XMLManager loaders on small XML texts and checks what reaches the registry and what the
 * returned TableLoad reports. The text is built from the inside out: Fields makes the elements of
 * one row, the row helpers supply valid rows with a few values left open, and Table wraps the rows
 * in a root element. UseTables then provides the texts under their table names, a loader reads one
 * of them, and the test looks at the registry, the error or the notice. The last test reads the
 * shipped data folder instead.
 */
#include "CoreTestSupport.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "support/TempDir.h"

#include <fstream>
#include <sstream>

namespace
{

// Wraps finished row texts in a declaration and a root element. With no rows it still gives a
// well-formed document, which the "no rows" case relies on. Names and contents go in unescaped.
std::string Table(const std::string& root, const std::string& row, const std::vector<std::string>& rows)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root + ">\n";
    for (const auto& r : rows)
        text += "  <" + row + ">" + r + "</" + row + ">\n";
    return text + "</" + root + ">\n";
}

// Takes a vector of pairs, not a map, so the elements stand in the text in the order written here.
// Values are not escaped, so a "<" or "&" in one would break the document.
std::string Fields(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string text;
    for (const auto& [name, value] : fields)
        text += "<" + name + ">" + value + "</" + name + ">";
    return text;
}

// Gives a valid grade row unless told otherwise. The work HP is passed as text so that a test can
// write something that is no integer, such as "1O".
std::string GradeRow(int index, const std::string& workhp = "3", bool withExperience = true)
{
    std::vector<std::pair<std::string, std::string>> fields
        = { { "index", std::to_string(index) }, { "availablework", "5" }, { "experience", "100" }, { "workhp", workhp },
              { "rewardmoney", "2" }, { "rewardexp", "3" }, { "promotionpercent", "90" }, { "severancepay", "50" },
              { "imgpath", "Img{0}" }, { "helpmintime", "10" }, { "helpmaxtime", "20" }, { "lowrankworkhp", "2" },
              { "lowrankworkability", "1" }, { "lowrankminushpataddwork", "2" }, { "lowranktouchhpconsume", "2" },
              { "lowranktouchworkability", "1" }, { "parttimejobrewardexp", "10" } };
    // Experience is the third pair in the list above, hence begin() + 2; a field inserted before
    // it would make this remove the wrong one.
    if (!withExperience)
        fields.erase(fields.begin() + 2);
    return Fields(fields);
}

// Only the maximum percent varies, because the loader treats the value 99 in a special way.
std::string RetirementRow(int index, int maxPercent)
{
    return Fields(
        { { "index", std::to_string(index) }, { "type", "x" }, { "percent", "50" }, { "increasedpercent", "10" },
            { "maxpercent", std::to_string(maxPercent) }, { "gameendtextimgpath", "Img_EndText01" } });
}

// The four answer counts are kept apart: with a negative count of 3 they read 1, 2, 3 and 4, so a
// loader that mixes up two of them is caught.
std::string PlayerRow(int hp, int negative)
{
    return Fields({ { "level", "1" }, { "grade", "1" }, { "money", "0" }, { "experience", "0" },
        { "hp", std::to_string(hp) }, { "hpchargingtime", "2" }, { "hpchargequantity", "1" }, { "workspeed", "3" },
        { "workability", "1" }, { "numofpossibleadventure", "3" }, { "NumOfPossibleAdventurePurchaseCount", "2" },
        { "touchworkability", "1" }, { "touchhpconsume", "1" }, { "increasedpromotionpercent", "0" },
        { "promotionfailcount", "0" }, { "positiveanswercount", "1" }, { "totalpositiveanswercount", "2" },
        { "negativeanswercount", std::to_string(negative) }, { "totalnegativeanswercount", "4" } });
}

std::string WorkRow(int index)
{
    return Fields({ { "index", std::to_string(index) }, { "price", "100" }, { "type", "1" },
        { "upgradeworkability", "1" }, { "upgradetouchworkability", "0" }, { "reducedhelpmaxtime", "0" } });
}

using XMLManagerTest = CoreTest;

TEST_F(XMLManagerTest, ReadsRowsInDocumentOrderWithTheTableRules)
{
    // Grade 3 is written twice with different work HP, and the work rows have the indexes 1 and 7,
    // so that lookup by key and lookup by position give different answers.
    UseTables({
        { "XML/Grades", Table("grades", "grade", { GradeRow(3, "7"), GradeRow(3, "9"), GradeRow(1) }) },
        { "XML/Retirements",
            Table("retirements", "retirement", { RetirementRow(1, 99), RetirementRow(2, 100), RetirementRow(3, 98) }) },
        { "XML/Players", Table("players", "player", { PlayerRow(100, 0), PlayerRow(150, 3) }) },
        { "XML/UpgradeWork", Table("works", "work", { WorkRow(1), WorkRow(7) }) },
    });
    auto& xml = XMLManager::Instance();
    // The count covers the rows read, not the rows kept: the second grade 3 is included although
    // it is not used.
    EXPECT_EQ(xml.LoadGradeData().rows, 3);
    EXPECT_EQ(xml.LoadRetirementData().rows, 3);
    EXPECT_EQ(xml.LoadInitPlayerData().rows, 2);
    EXPECT_EQ(xml.LoadUpgradeWorkData().rows, 2);

    auto& registry = Registry();
    // The first row of an index counts.
    EXPECT_EQ(registry.GetGradeData(3)->workHP(), 7);
    // A maximum of 99 is read as 99.9, while 100 and 98 stay as written.
    EXPECT_FLOAT_EQ(registry.GetRetirementData(1)->maxPercent(), 99.9f);
    EXPECT_FLOAT_EQ(registry.GetRetirementData(2)->maxPercent(), 100.0f);
    EXPECT_FLOAT_EQ(registry.GetRetirementData(3)->maxPercent(), 98.0f);
    // The last starting player counts, each answer count in its own field.
    EXPECT_EQ(registry.initPlayerData()->hp(), 150);
    EXPECT_EQ(registry.initPlayerData()->negativeAnswerCount(), 3);
    EXPECT_EQ(registry.initPlayerData()->totalPositiveAnswerCount(), 2);
    EXPECT_EQ(registry.initPlayerData()->totalNegativeAnswerCount(), 4);
    EXPECT_EQ(registry.initPlayerData()->numOfPossibleAdventurePurchaseCount(), 2);
    // Upgrade rows are addressed by position, whatever their index says.
    EXPECT_EQ(registry.GetUpgradeWorkData(2)->index(), 7);
}

TEST_F(XMLManagerTest, SlipsTheGamePlaysOnWithAreNotedForTheDataCheck)
{
    std::string negative = GradeRow(2);
    // 15 is the length of "<experience>100", so the closing tag stays in place and only the value
    // changes.
    negative.replace(negative.find("<experience>100"), 15, "<experience>-5");
    struct Case
    {
        std::string text;
        // Null means that the table must load without a notice.
        const char* notice;
    };
    const Case cases[] = {
        { Table("grades", "grade", { GradeRow(1), GradeRow(2) }), nullptr },
        { Table("grades", "grade", { GradeRow(1), GradeRow(4), GradeRow(4) }),
            "XML/Grades.xml: row 3, the key 4 is written twice, in rows 2 and 3 (the first counts)" },
        { Table("grades", "grade", { GradeRow(1), negative }),
            "XML/Grades.xml: row 2, element \"experience\": -5 is negative" },
    };
    for (const Case& c : cases)
    {
        // Starts each case with an empty registry; otherwise grades left from the case before
        // would satisfy the last check.
        GameManager::ResetInstance();
        UseTables({ { "XML/Grades", c.text } });
        const TableLoad load = XMLManager::Instance().LoadGradeData();
        EXPECT_FALSE(load.error.has_value());
        // A missing notice and a null expectation both become the empty string, so one comparison
        // covers both.
        EXPECT_EQ(load.notice ? load.notice->Describe() : "", c.notice ? c.notice : "");
        // The game plays on with them.
        EXPECT_FALSE(Registry().gradeDataList().empty());
    }
}

TEST_F(XMLManagerTest, ATableThatIsNoFileIsToldAsSuch)
{
    TempDir res;
    // A folder may carry the name of a table, so the existence of the path alone does not prove
    // that there is something to read.
    std::filesystem::create_directories(res.Path() / "XML" / "Grades.xml");
    // Reading /dev/zero never comes to an end, so the loader has to look at the kind of file
    // before it reads the content.
    std::filesystem::create_symlink("/dev/zero", res.Path() / "XML" / "Players.xml");
    engine::Paths::SetResourceDir(res.Str());
    XMLManager::ResetInstance();
    EXPECT_EQ(
        XMLManager::Instance().LoadGradeData().error->Describe(), "XML/Grades.xml: the table is a folder, not a file");
    EXPECT_EQ(XMLManager::Instance().LoadInitPlayerData().error->Describe(),
        "XML/Players.xml: the table is not a regular file (a device, a FIFO or a socket)");
    EXPECT_EQ(XMLManager::Instance().LoadEtcData().error->Describe(), "XML/Etc.xml: the table is missing");
    // The resource folder is shared state and would otherwise go on pointing at this test's
    // temporary folder.
    engine::Paths::Reset();
}

TEST_F(XMLManagerTest, FatalErrorsNameTheFileRowAndElement)
{
    struct Case
    {
        // Without a value the table is not provided at all, which differs from a table with no
        // content.
        std::optional<std::string> text;
        const char* expected;
    };
    // Rows are counted from 1. In the cases with a bad row 2, row 1 is valid and still must not
    // show up in the registry.
    const Case cases[] = {
        { std::nullopt, "XML/Grades.xml: the table is missing" },
        { Table("grades", "grade", { GradeRow(1), GradeRow(2, "1O") }),
            "XML/Grades.xml: row 2, element \"workhp\": \"1O\" is not a decimal integer" },
        { Table("grades", "grade", { GradeRow(1), GradeRow(2, "2.5") }),
            "XML/Grades.xml: row 2, element \"workhp\": \"2.5\" is not a decimal integer" },
        { Table("grades", "grade", { GradeRow(1, "3", false) }),
            "XML/Grades.xml: row 1, element \"experience\": the element is missing" },
        // Of two faults in a row, the first field's is told.
        { Table("grades", "grade", { GradeRow(1, "x", false) }),
            "XML/Grades.xml: row 1, element \"experience\": the element is missing" },
        { Table("levels", "grade", { GradeRow(1) }),
            "XML/Grades.xml: element \"grades\": the root element is missing" },
        { Table("grades", "grade", {}), "XML/Grades.xml: element \"grade\": the table has no rows" },
        { std::string("<grades><grade>"), "XML/Grades.xml: not a well-formed XML document" },
    };
    for (const auto& c : cases)
    {
        GameManager::ResetInstance();
        if (c.text)
            UseTables({ { "XML/Grades", *c.text } });
        else
            UseTables({});
        const TableLoad load = XMLManager::Instance().LoadGradeData();
        ASSERT_TRUE(load.error.has_value()) << c.expected;
        // rfind from position 0 matches only at the start, so this is a prefix test. It leaves
        // room for further detail after the expected text.
        EXPECT_EQ(load.error->Describe().rfind(c.expected, 0), 0u) << load.error->Describe();
        // Nothing of a faulty table reaches the registry.
        EXPECT_TRUE(Registry().gradeDataList().empty());
    }
}

TEST_F(XMLManagerTest, ListErrorsAreFatal)
{
    // The key 1 appears twice in the reward list. That makes the load fail, unlike a repeated row
    // key, which only leads to a notice.
    const std::string row = Fields({ { "index", "101" }, { "imgpath", "I{0}" }, { "checknum", "5" },
        { "percent", "30" }, { "reward", "1=5,1=6" } });
    UseTables({ { "XML/SubGrades", Table("subgrades", "subgrade", { row }) } });
    const TableLoad load = XMLManager::Instance().LoadSubGradeData();
    ASSERT_TRUE(load.error.has_value());
    EXPECT_EQ(load.error->row, 1);
    EXPECT_EQ(load.error->element, "reward");
}

TEST_F(XMLManagerTest, ByteOrderMarkAndWindowsLineEndsRead)
{
    // These three bytes are the UTF-8 byte order mark, which must come before the XML declaration.
    std::string text = "\xEF\xBB\xBF" + Table("grades", "grade", { GradeRow(1) });
    std::string crlf;
    // Each "\n" becomes "\r\n" and everything else is copied, so the mark stays at the very start.
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    UseTables({ { "XML/Grades", crlf } });
    EXPECT_FALSE(XMLManager::Instance().LoadGradeData().error.has_value());
    EXPECT_EQ(Registry().GetGradeData(1)->availableWork(), 5);
}

TEST_F(XMLManagerTest, EventStoriesReadTheHalfRuleAndCheckTheirGrades)
{
    // Only the questioner list and the OK reward vary; the other fields stay valid, so an error
    // can come from those two alone.
    auto story = [](const char* questioner, const char* ok)
    {
        return Fields({ { "index", "1" }, { "ranktype", "1" }, { "questioner", questioner }, { "respondent", "3,4" },
            { "okreward", ok }, { "cancelreward", "4=0" }, { "retirementindex", "19" } });
    };
    UseTables({ { "XML/EventStory", Table("eventstorys", "eventstory", { story("5,6", "1=55") }) } });
    ASSERT_FALSE(XMLManager::Instance().LoadEventStoryData().error.has_value());
    MakePlayer(3);
    const EventStoryData* loaded = Registry().GetEventStoryData(1);
    ASSERT_NE(loaded, nullptr);
    // Event stories are read with the half rule on, so the 55 in the table arrives as 0.5.
    EXPECT_FLOAT_EQ(*loaded->okRewardList().Find(1), 0.5f);
    EXPECT_EQ(loaded->randomQuestioner(), 5);

    GameManager::ResetInstance();
    // The "x" is no number. One bad entry in the list fails the whole table, and the error names
    // the element.
    UseTables({ { "XML/EventStory", Table("eventstorys", "eventstory", { story("5,x", "1=5") }) } });
    const TableLoad bad = XMLManager::Instance().LoadEventStoryData();
    ASSERT_TRUE(bad.error.has_value());
    EXPECT_EQ(bad.error->element, "questioner");
}

TEST_F(XMLManagerTest, TextTablesReadTheirFields)
{
    // An istitle of 1 marks a title and 2 does not. Both licence rows are in group 1 and are told
    // apart by position. Both achievements have type 55, so the second one collides with the
    // first.
    UseTables({
        { "XML/Licence",
            Table("licences", "licence",
                { Fields({ { "group", "1" }, { "istitle", "1" }, { "text", "Font" } }),
                    Fields({ { "group", "1" }, { "istitle", "2" }, { "text", "OFL" } }) }) },
        { "XML/Achievement",
            Table("Achievements", "Achievement",
                { Fields({ { "Index", "1" }, { "Type", "55" }, { "CheckCount", "1" }, { "AchievementIDAOS", "a" },
                      { "AchievementIDIOS", "car.id" } }),
                    Fields({ { "Index", "2" }, { "Type", "55" }, { "CheckCount", "2" }, { "AchievementIDAOS", "b" },
                        { "AchievementIDIOS", "other" } }) }) },
    });
    // Must exist before the loaders run, because the message about the repeated achievement is
    // written during the load.
    engine::LogCapture log;
    auto& xml = XMLManager::Instance();
    ASSERT_FALSE(xml.LoadLicenceData().error.has_value());
    ASSERT_FALSE(xml.LoadAchievementData().error.has_value());
    EXPECT_TRUE(Registry().GetLicenceTextData(1)->isTitle());
    EXPECT_FALSE(Registry().GetLicenceTextData(2)->isTitle());
    // Type 55 is Car, and the row that came first is kept.
    EXPECT_EQ(Registry().GetAchievementData(eAchievementType::Car)->achievementIDIOS(), "car.id");
    EXPECT_TRUE(log.Contains("GameManager:: AddAchievementData - key is Already ContainsKey. key: Car"));
}

TEST_F(XMLManagerTest, AFailedInitLeavesNoTables)
{
    // Only the grades are provided, so Init gets through its first table and stops at the second,
    // the sub-grades.
    UseTables({ { "XML/Grades", Table("grades", "grade", { GradeRow(1) }) } });
    const DataLoadResult result = XMLManager::Instance().Init();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->file, "XML/SubGrades.xml");
    // The failed table has an entry too: one for the grades that loaded and one for the sub-grades
    // that did not.
    ASSERT_EQ(result.tables.size(), 2u);
    EXPECT_EQ(result.tables[0].rows, 1);
    // The grades had loaded without error, so a failed Init has to take them out again.
    EXPECT_TRUE(Registry().gradeDataList().empty());
}

TEST_F(XMLManagerTest, ShippedProgressionTablesAreComplete)
{
    engine::Paths::SetResourceDir(ORLUMET_SOURCE_DIR "/data");
    auto& xml = XMLManager::Instance();
    // Pointers to member functions let one loop call every loader listed. The results gather in
    // the same registry for the checks below.
    for (auto load : { &XMLManager::LoadGradeData, &XMLManager::LoadSubGradeData, &XMLManager::LoadAdventureData,
             &XMLManager::LoadRetirementData, &XMLManager::LoadInitPlayerData, &XMLManager::LoadUpgradeHPData,
             &XMLManager::LoadUpgradeWorkData, &XMLManager::LoadUpgradeTalkingData,
             &XMLManager::LoadUpgradeLeaderShpData, &XMLManager::LoadEtcData, &XMLManager::LoadAchievementData })
    {
        const TableLoad result = (xml.*load)();
        // The text after << is evaluated only when the check fails, so the error is not
        // dereferenced while it is empty.
        EXPECT_FALSE(result.error.has_value()) << result.error->Describe();
    }
    // The rows are in the registry by now, so the checks below no longer need the folder.
    engine::Paths::Reset();
    auto& registry = Registry();
    for (int g = 1; g <= 12; ++g)
        EXPECT_NE(registry.GetGradeData(g), nullptr) << g;
    for (int s = 101; s <= 104; ++s)
        EXPECT_NE(registry.GetSubGradeData(s), nullptr) << s;
    // Each kind of ending has its own lettering: nobody is fired from an interview, a
    // retirement with honour or a job they quit themselves.
    const auto lettering = [](int r)
    {
        if (r == 1)
            return "Img_EndText01";
        if (r == 17)
            return "Img_EndText03";
        // 39 is left out of the range on purpose of the table: it has the common lettering, as do
        // 41 to 48.
        if ((r >= 31 && r <= 38) || r == 40)
            return "Img_EndText04";
        return "Img_EndText02";
    };
    for (int r = 1; r <= 48; ++r)
    {
        // An assertion and not an expectation, because the next line dereferences the row.
        ASSERT_NE(registry.GetRetirementData(r), nullptr) << r;
        EXPECT_EQ(registry.GetRetirementData(r)->gameEndTextImgPath(), lettering(r)) << r;
    }
    // Adventures 1 to 8 lead to the retirements 41 to 48, in the same order.
    for (int a = 1; a <= 8; ++a)
        EXPECT_EQ(registry.GetAdventureData(a)->retirementIndex(), 40 + a);
    for (const auto& member : EnumTraits<eAchievementType>::members)
    {
        // None and Count are members of the enum but no achievements, so no row is asked of them.
        if (member.value == eAchievementType::None || member.value == eAchievementType::Count)
            continue;
        EXPECT_NE(registry.GetAchievementData(member.value), nullptr) << member.name;
    }
}

} // namespace
