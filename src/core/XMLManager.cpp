/*
 * Turns the game's XML tables into typed records and fills the GameManager registry with them.
 * Each Load method supplies LoadTable with three things: where the table lies and how its elements
 * are named, how one row becomes a record, and how a record is given to the registry. LoadTable
 * does the shared work of reading, parsing, checking and reporting, and touches the registry only
 * once the whole table has been read. Init clears the registry, runs the loaders in a fixed order
 * and stops at the first fault. The text comes through the manager's reader, so replacing that one
 * function changes the source of every table.
 */
#include "core/XMLManager.h"

#include "core/GameManager.h"
#include "core/TableRow.h"
#include "engine/Resources.h"

#include <map>
#include <memory>
#include <pugixml.hpp>

namespace
{
// Hands out a reference to the pointer itself, so that Instance can fill it and ResetInstance can
// replace what it holds. As a static inside a function it is made at the first call, whatever
// order other static objects are set up in.
std::unique_ptr<XMLManager>& Holder()
{
    static std::unique_ptr<XMLManager> instance;
    return instance;
}

// The names that differ from table to table. The path carries no extension: the reader gets it as
// it stands, and ".xml" is added only to the file name used in reports. XML names are
// case-sensitive, so root and row must match the table letter for letter.
struct TableForm
{
    const char* path;
    const char* root;
    const char* row;
};

// Reads every row into a record first; only a table without faults reaches the registry.
// The records are filled by field name in braces, so that their fields are read, and faults found,
// in order.
// The key of a row in the registry's map, for tables kept by key.
template <typename Record> using KeyOf = int (*)(const Record&);

// Works in two passes: build makes a record of each row, then hand gives the records to the
// registry in file order. A fault in the first pass returns early with rows still 0 and nothing
// handed over. The caller names Record, while Build and Hand are deduced from the lambdas. Without
// a keyOf, repeated keys are not looked for. A notice does not stop the load, and one found before
// a later fault is returned together with the error.
template <typename Record, typename Build, typename Hand>
TableLoad LoadTable(const XMLManager::ResourceReader& reader, const TableForm& form, Build build, Hand hand,
    KeyOf<Record> keyOf = nullptr)
{
    TableLoad load;
    load.file = std::string(form.path) + ".xml";
    const engine::FileRead read = reader(form.path);
    // Refers into read, which therefore has to stay alive until the document has been parsed.
    const auto& text = read.text;
    if (!text)
    {
        // Row 0 and an empty field name mark a fault of the table as a whole, since real rows are
        // numbered from 1. A missing file gets fixed wording; for other failures the reader's own
        // problem text completes the sentence.
        load.error = DataError { load.file, 0, "",
            read.status == engine::FileReadStatus::Missing ? std::string("the table is missing")
                                                           : "the table " + read.problem };
        return load;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    if (!parsed)
    {
        // The offset is pugixml's position in the text, counted in bytes from 0, not a line
        // number.
        load.error = DataError { load.file, 0, "",
            std::string("not a well-formed XML document (") + parsed.description() + " at byte "
                + std::to_string(parsed.offset) + ")" };
        return load;
    }
    // Looks only at the top level of the document, so a root element of another name counts as
    // missing even if the wanted one lies nested inside it.
    const pugi::xml_node root = document.child(form.root);
    if (!root)
    {
        load.error = DataError { load.file, 0, form.root, "the root element is missing" };
        return load;
    }
    std::vector<std::shared_ptr<Record>> records;
    // Maps each key to the number of the row that wrote it first.
    std::map<int, int> rowOfKey;
    int rowNumber = 0;
    // Visits only direct children with the row's name; other elements are passed over and not
    // counted. The number goes up before use, so the third matching element is reported as row 3.
    for (const pugi::xml_node row : root.children(form.row))
    {
        TableRow fields(row, load.file, ++rowNumber);
        auto record = build(fields);
        // build returns a record even when a field could not be read, because faults gather in
        // fields. This check has to come before the record is used or kept.
        if (fields.error())
        {
            load.error = fields.error();
            return load;
        }
        // Only the first notice of a table is kept. A row's own notice is taken before its key is
        // compared, so it wins over a repeated key in the same row.
        if (!load.notice)
            load.notice = fields.notice();
        // emplace leaves an existing entry alone, so at still points to the first row with that
        // key. With keys 7, 8, 7 the third row finds 7 mapped to 1 and the notice names rows 1 and
        // 3. Once a notice is set no more keys are recorded, as a second notice would not be kept.
        // The repeated row is not dropped here: it is still handed over and counted.
        if (keyOf && !load.notice)
            if (const auto [at, added] = rowOfKey.emplace(keyOf(*record), rowNumber); !added)
                load.notice = DataError { load.file, rowNumber, "",
                    "the key " + std::to_string(at->first) + " is written twice, in rows " + std::to_string(at->second)
                        + " and " + std::to_string(rowNumber) + " (the first counts)" };
        records.push_back(std::move(record));
    }
    // A root without matching rows is a fault, not an empty table, so a misspelt row element does
    // not pass unnoticed.
    if (records.empty())
    {
        load.error = DataError { load.file, 0, form.row, "the table has no rows" };
        return load;
    }
    // Starts only after the last row has been read, which keeps a half-read table out of the
    // registry.
    for (auto& record : records)
        hand(GameManager::Instance(), std::move(record));
    // Moving the pointers out empties them but does not shrink the vector, so its size is still
    // the number of rows handed over.
    load.rows = static_cast<int>(records.size());
    return load;
}
} // namespace

// Makes the manager at the first call. It uses new directly because the constructor is private and
// std::make_unique could not reach it.
XMLManager& XMLManager::Instance()
{
    auto& instance = Holder();
    if (!instance)
        instance.reset(new XMLManager());
    return *instance;
}

// Destroys the current manager, and with it any reader set on it. References got from Instance
// before this call must not be used afterwards; call Instance again.
void XMLManager::ResetInstance()
{
    Holder().reset(new XMLManager());
}

XMLManager::XMLManager()
    : m_reader(engine::Resources::Read)
{
}

// Takes effect from the next load; tables already in the registry stay as they are. The function
// must not be empty, since LoadTable calls it without a check.
void XMLManager::SetResourceReader(ResourceReader reader)
{
    m_reader = std::move(reader);
}

// On failure the result's tables end with the one that failed. If the third loader fails, there
// are three entries, and the first two still show their row counts although the registry has been
// emptied again.
DataLoadResult XMLManager::Init()
{
    using Loader = TableLoad (XMLManager::*)();
    // A loader runs as part of Init only if it is listed here, so a new table needs an entry as
    // well as its method.
    static constexpr Loader kLoaders[] = {
        &XMLManager::LoadGradeData,
        &XMLManager::LoadSubGradeData,
        &XMLManager::LoadAdventureData,
        &XMLManager::LoadRetirementData,
        &XMLManager::LoadInitPlayerData,
        &XMLManager::LoadUpgradeHPData,
        &XMLManager::LoadUpgradeWorkData,
        &XMLManager::LoadUpgradeTalkingData,
        &XMLManager::LoadUpgradeLeaderShpData,
        &XMLManager::LoadOpeningStoryData,
        &XMLManager::LoadEventStoryData,
        &XMLManager::LoadTutorialData,
        &XMLManager::LoadLicenceData,
        &XMLManager::LoadPushMessageData,
        &XMLManager::LoadEtcData,
        &XMLManager::LoadAchievementData,
    };
    auto& registry = GameManager::Instance();
    // Lets Init be run again without adding rows on top of those from an earlier run. The single
    // Load methods do not clear anything themselves.
    registry.ClearTables();
    DataLoadResult result;
    for (const Loader loader : kLoaders)
    {
        TableLoad load = (this->*loader)();
        // Remembered in a variable because load is moved into the result before the second test.
        // The error is copied out ahead of that move for the same reason.
        const bool failed = load.error.has_value();
        if (failed)
            result.error = load.error;
        result.tables.push_back(std::move(load));
        if (failed)
        {
            // Removes the tables handed over by the loaders before the failing one, so the game
            // never sees some tables filled and others not.
            registry.ClearTables();
            break;
        }
    }
    return result;
}

// Kept by index, so an index written twice raises the notice. The unary plus before the last
// lambda turns it into the plain function pointer that KeyOf names. Most amounts go through Count
// instead of Int, which is where a negative count can be noticed.
TableLoad XMLManager::LoadGradeData()
{
    return LoadTable<GradeData>(
        m_reader, { "XML/Grades", "grades", "grade" },
        [](TableRow& r)
        {
            return std::make_shared<GradeData>(GradeData::Row { .index = r.Int("index"),
                .availableWork = r.Count("availablework"),
                .experience = r.Count("experience"),
                .workHP = r.Count("workhp"),
                .rewardMoney = r.Count("rewardmoney"),
                .rewardExp = r.Count("rewardexp"),
                .promotionPercent = r.Count("promotionpercent"),
                .severancePay = r.Count("severancepay"),
                .imgPath = r.Text("imgpath"),
                .helpMinTime = r.Count("helpmintime"),
                .helpMaxTime = r.Count("helpmaxtime"),
                .lowRankWorkHP = r.Count("lowrankworkhp"),
                .lowRankWorkAbility = r.Count("lowrankworkability"),
                .lowRankMinusHPAtAddWork = r.Count("lowrankminushpataddwork"),
                .lowRankTouchHPConsume = r.Count("lowranktouchhpconsume"),
                .lowRankTouchWorkAbility = r.Count("lowranktouchworkability"),
                .partTimeJobRewardExp = r.Count("parttimejobrewardexp") });
        },
        [](GameManager& g, std::shared_ptr<GradeData> d)
        {
            // Read before the call because the order in which arguments are evaluated is not
            // fixed: d could already be moved from when its index is asked for.
            const int index = d->index();
            g.AddGradeData(index, std::move(d));
        },
        +[](const GradeData& d) { return d.index(); });
}

TableLoad XMLManager::LoadSubGradeData()
{
    return LoadTable<SubGradeData>(
        m_reader, { "XML/SubGrades", "subgrades", "subgrade" },
        [](TableRow& r)
        {
            return std::make_shared<SubGradeData>(SubGradeData::Row { .index = r.Int("index"),
                .imgPath = r.Text("imgpath"),
                .checkNum = r.Int("checknum"),
                .percent = r.Int("percent"),
                .rewardList = r.List("reward", false) });
        },
        [](GameManager& g, std::shared_ptr<SubGradeData> d)
        {
            const int index = d->index();
            g.AddSubGradeData(index, std::move(d));
        },
        +[](const SubGradeData& d) { return d.index(); });
}

// The retirement index is stored as written. Init loads the retirement table after this one, so it
// could not be looked up here yet.
TableLoad XMLManager::LoadAdventureData()
{
    return LoadTable<AdventureData>(
        m_reader, { "XML/Adventures", "adventures", "adventure" },
        [](TableRow& r)
        {
            return std::make_shared<AdventureData>(AdventureData::Row { .index = r.Int("index"),
                .successRewardList = r.List("successreward", false),
                .failRewardList = r.List("failreward", false),
                .requireMoney = r.Int("requiremoney"),
                .retirementIndex = r.Int("retirementindex") });
        },
        [](GameManager& g, std::shared_ptr<AdventureData> d)
        {
            const int index = d->index();
            g.AddAdventureData(index, std::move(d));
        },
        +[](const AdventureData& d) { return d.index(); });
}

TableLoad XMLManager::LoadRetirementData()
{
    return LoadTable<RetirementData>(
        m_reader, { "XML/Retirements", "retirements", "retirement" },
        [](TableRow& r)
        {
            // The fields before the cap are read into locals so that the cap can be converted
            // ahead of the braces while the reading order, and so the order of faults, stays that
            // of the record.
            const int index = r.Int("index");
            std::string type = r.Text("type");
            const float percent = r.Float("percent");
            const float increased = r.Float("increasedpercent");
            // Read as a whole number and kept as a float: 98 becomes 98.0 and 100 becomes 100.0,
            // while 99 alone becomes 99.9.
            const int writtenMax = r.Int("maxpercent");
            // A cap written as 99 leaves the last tenth of a chance to the ending.
            const float maxPercent = writtenMax == 99 ? 99.9f : static_cast<float>(writtenMax);
            return std::make_shared<RetirementData>(RetirementData::Row { .index = index,
                .type = std::move(type),
                .percent = percent,
                .increasedPercent = increased,
                .maxPercent = maxPercent,
                .gameEndTextImgPath = r.Text("gameendtextimgpath") });
        },
        [](GameManager& g, std::shared_ptr<RetirementData> d)
        {
            const int index = d->index();
            g.AddRetirementData(index, std::move(d));
        },
        +[](const RetirementData& d) { return d.index(); });
}

// The registry holds this as a single record, not a list. Its setter is called once for each row
// in file order, and no key is checked.
TableLoad XMLManager::LoadInitPlayerData()
{
    return LoadTable<InitPlayerData>(
        m_reader, { "XML/Players", "players", "player" },
        [](TableRow& r)
        {
            // One attribute here is spelled with capitals, unlike its neighbours. The spelling
            // belongs to the table's format, so changing it means changing the table too.
            return std::make_shared<InitPlayerData>(InitPlayerData::Row { .level = r.Int("level"),
                .grade = r.Int("grade"),
                .money = r.Int("money"),
                .experience = r.Int("experience"),
                .hp = r.Int("hp"),
                .hpChargingTime = r.Float("hpchargingtime"),
                .hpChargeQuantity = r.Int("hpchargequantity"),
                .workSpeed = r.Int("workspeed"),
                .workAbility = r.Int("workability"),
                .numOfPossibleAdventure = r.Int("numofpossibleadventure"),
                .numOfPossibleAdventurePurchaseCount = r.Int("NumOfPossibleAdventurePurchaseCount"),
                .touchWorkAbility = r.Int("touchworkability"),
                .touchHPConsume = r.Int("touchhpconsume"),
                .increasedPromotionPercent = r.Float("increasedpromotionpercent"),
                .promotionFailCount = r.Int("promotionfailcount"),
                .positiveAnswerCount = r.Int("positiveanswercount"),
                .totalPositiveAnswerCount = r.Int("totalpositiveanswercount"),
                .negativeAnswerCount = r.Int("negativeanswercount"),
                .totalNegativeAnswerCount = r.Int("totalnegativeanswercount") });
        },
        [](GameManager& g, std::shared_ptr<InitPlayerData> d) { g.SetInitPlayerData(std::move(d)); });
}

// Like the other upgrade tables, the rows go to the registry in file order and without a key, so a
// repeated index raises no notice.
TableLoad XMLManager::LoadUpgradeHPData()
{
    return LoadTable<UpgradeHPData>(
        m_reader, { "XML/UpgradeHP", "hps", "hp" },
        [](TableRow& r)
        {
            return std::make_shared<UpgradeHPData>(UpgradeHPData::Row { .index = r.Int("index"),
                .price = r.Int("price"),
                .type = r.Int("type"),
                .upgradeHP = r.Int("upgradehp"),
                .upgradeHPChargeQuantity = r.Int("upgradehpchargequantity") });
        },
        [](GameManager& g, std::shared_ptr<UpgradeHPData> d) { g.AddUpgradeHPData(std::move(d)); });
}

TableLoad XMLManager::LoadUpgradeWorkData()
{
    return LoadTable<UpgradeWorkData>(
        m_reader, { "XML/UpgradeWork", "works", "work" },
        [](TableRow& r)
        {
            return std::make_shared<UpgradeWorkData>(UpgradeWorkData::Row { .index = r.Int("index"),
                .price = r.Int("price"),
                .type = r.Int("type"),
                .upgradeWorkAbility = r.Int("upgradeworkability"),
                .upgradeTouchWorkAbility = r.Int("upgradetouchworkability"),
                .reducedHelpMaxTime = r.Int("reducedhelpmaxtime") });
        },
        [](GameManager& g, std::shared_ptr<UpgradeWorkData> d) { g.AddUpgradeWorkData(std::move(d)); });
}

TableLoad XMLManager::LoadUpgradeTalkingData()
{
    return LoadTable<UpgradeTalkingData>(
        m_reader, { "XML/UpgradeTalking", "talkings", "talking" },
        [](TableRow& r)
        {
            return std::make_shared<UpgradeTalkingData>(UpgradeTalkingData::Row { .index = r.Int("index"),
                .price = r.Int("price"),
                .type = r.Int("type"),
                .upgradePromotionPercent = r.Float("upgradepromotionpercent"),
                .upgradeAddMoney = r.Int("upgradeaddmoney"),
                .upgradeAddExp = r.Int("upgradeaddexp"),
                .upgradeLowRankWorkAbility = r.Int("upgradelowrankworkability") });
        },
        [](GameManager& g, std::shared_ptr<UpgradeTalkingData> d) { g.AddUpgradeTalkingData(std::move(d)); });
}

TableLoad XMLManager::LoadUpgradeLeaderShpData()
{
    return LoadTable<UpgradeLeaderShipData>(
        m_reader, { "XML/UpgradeLeaderShip", "leaderships", "leadership" },
        [](TableRow& r)
        {
            return std::make_shared<UpgradeLeaderShipData>(UpgradeLeaderShipData::Row { .index = r.Int("index"),
                .price = r.Int("price"),
                .type = r.Int("type"),
                .upgradeLeaderShipHP = r.Int("upgradeleadershiphp"),
                .upgradeLeaderShipMoney = r.Int("upgradeleadershipmoney"),
                .upgradeLeaderShipExp = r.Int("upgradeleadershipexp") });
        },
        [](GameManager& g, std::shared_ptr<UpgradeLeaderShipData> d) { g.AddUpgradeLeaderShipData(std::move(d)); });
}

// Set as a single record in the same way as the starting player data, so the table is meant to
// hold one row of settings.
TableLoad XMLManager::LoadEtcData()
{
    return LoadTable<EtcData>(
        m_reader, { "XML/Etc", "etcs", "etc" },
        [](TableRow& r)
        {
            return std::make_shared<EtcData>(EtcData::Row { .repeatOpeningNum = r.Int("repeatopeningnum"),
                .skipOpeningNum = r.Int("skipopeningnum"),
                .feverTimeCheckNum = r.Int("fevertimechecknum"),
                .feverTimePercent = r.Float("fevertimepercent"),
                .eventStoryCheckNum = r.Int("eventstorychecknum"),
                .eventStoryPercent = r.Float("eventstorypercent"),
                .partTimeJobRewardMin = r.Int("parttimejobrewardmin"),
                .partTimeJobRewardMax = r.Int("parttimejobrewardmax"),
                .contractEmployeeFailCount = r.Int("contractemployeefailcount"),
                .promotionFailCount = r.Int("promotionfailcount"),
                .negativeAnswerCheckNum = r.Int("negativeanswerchecknum"),
                .goodIconMaxCount = r.Int("goodiconmaxcount"),
                .lowRankEmployeeAngerCheckNum = r.Int("lowrankemployeeangerchecknum"),
                .addPromotionPercentAtClassType = r.Int("addpromotionpercentatclasstype"),
                .loadingTextCount = r.Int("loadingtextcount"),
                .employerTextCount = r.Int("employertextcount") });
        },
        [](GameManager& g, std::shared_ptr<EtcData> d) { g.SetEtcData(std::move(d)); });
}

// Kept by type, not by index: rows with indexes 1 and 2 that both have type 5 raise the notice,
// while a repeated index does not. Element and attribute names are capitalised in this table.
TableLoad XMLManager::LoadAchievementData()
{
    return LoadTable<AchievementData>(
        m_reader, { "XML/Achievement", "Achievements", "Achievement" },
        [](TableRow& r)
        {
            return std::make_shared<AchievementData>(AchievementData::Row { .index = r.Int("Index"),
                .type = r.Int("Type"),
                .checkCount = r.Int("CheckCount"),
                .achievementIDAOS = r.Text("AchievementIDAOS"),
                .achievementIDIOS = r.Text("AchievementIDIOS") });
        },
        [](GameManager& g, std::shared_ptr<AchievementData> d)
        {
            // The number is taken over as written, so the types in the table must match the values
            // of eAchievementType. It is read before d is moved, as with the indexes above.
            const auto type = static_cast<eAchievementType>(d->type());
            g.AddAchievementData(type, std::move(d));
        },
        +[](const AchievementData& d) { return d.type(); });
}

TableLoad XMLManager::LoadEventStoryData()
{
    return LoadTable<EventStoryData>(
        m_reader, { "XML/EventStory", "eventstorys", "eventstory" },
        [](TableRow& r)
        {
            // Locals keep the reading in the order of the columns; the retirement index is read
            // last, inside the braces.
            const int index = r.Int("index");
            const int rankType = r.Int("ranktype");
            std::string questioner = r.GradeList("questioner");
            std::string respondent = r.GradeList("respondent");
            RewardList ok = r.List("okreward", true);
            RewardList cancel = r.List("cancelreward", true);
            return std::make_shared<EventStoryData>(EventStoryData::Row { .index = index,
                .rankType = rankType,
                .questioner = std::move(questioner),
                .respondent = std::move(respondent),
                .okRewardList = std::move(ok),
                .cancelRewardList = std::move(cancel),
                .retirementIndex = r.Int("retirementindex") });
        },
        [](GameManager& g, std::shared_ptr<EventStoryData> d) { g.AddEventStoryData(d); });
}

TableLoad XMLManager::LoadOpeningStoryData()
{
    return LoadTable<OpeningStory>(
        m_reader, { "XML/OpeningStory", "storys", "story" },
        [](TableRow& r)
        {
            return std::make_shared<OpeningStory>(
                OpeningStory::Row { .index = r.Int("index"), .clickTextViewTime = r.Float("clicktextviewtime") });
        },
        [](GameManager& g, std::shared_ptr<OpeningStory> d) { g.AddOpeningStoryData(d); });
}

TableLoad XMLManager::LoadTutorialData()
{
    return LoadTable<TutorialTextData>(
        m_reader, { "XML/TutorialText", "tutorials", "tutorial" },
        [](TableRow& r)
        {
            return std::make_shared<TutorialTextData>(
                TutorialTextData::Row { .index = r.Int("index"), .count = r.Int("count") });
        },
        [](GameManager& g, std::shared_ptr<TutorialTextData> d) { g.AddTutorialTextData(d); });
}

// Rows sharing a group are normal here, so no key is passed and repeated groups raise no notice.
TableLoad XMLManager::LoadLicenceData()
{
    return LoadTable<LicenceTextData>(
        m_reader, { "XML/Licence", "licences", "licence" },
        [](TableRow& r)
        {
            const int group = r.Int("group");
            // Only 1 marks a title; 0 or any other number makes the row ordinary text.
            const bool isTitle = r.Int("istitle") == 1;
            return std::make_shared<LicenceTextData>(
                LicenceTextData::Row { .group = group, .isTitle = isTitle, .text = r.Text("text") });
        },
        [](GameManager& g, std::shared_ptr<LicenceTextData> d) { g.AddLicenceTextData(d); });
}

TableLoad XMLManager::LoadPushMessageData()
{
    return LoadTable<PushMessageData>(
        m_reader, { "XML/PushMessage", "pushmessages", "pushmessage" },
        [](TableRow& r)
        {
            return std::make_shared<PushMessageData>(
                PushMessageData::Row { .index = r.Int("index"), .hour = r.Int("hour"), .minute = r.Int("minute") });
        },
        [](GameManager& g, std::shared_ptr<PushMessageData> d) { g.AddPushMessageData(d); });
}
