/*
 * Opens, reads and checks the store of the saved career, and loads the tables and document files
 * that work on it needs. A caller first puts a store in use, with OpenSaveStore to change it or
 * ReadSaveStore to look at it, and SaveStoreProblems then examines whichever store GuardedKeyStore
 * holds. Failures to open or load are printed to stderr here, while ReadDocumentFile and
 * SaveStoreProblems hand their findings back for the caller to word.
 */
#include "app/SaveTools.h"

#include "core/GuardedKeyStore.h"
#include "core/SaveField.h"
#include "core/TextParse.h"
#include "core/XMLManager.h"
#include "engine/storage/FileRead.h"

#include <cstdio>
#include <set>

namespace
{
// One saved field can take up three keys: for "money" also "money_encryption_check" and
// "money_used_key".
constexpr std::string_view kCheckSuffix = "_encryption_check";
constexpr std::string_view kUsedKeySuffix = "_used_key";

// The problem of one key of the saved game in the store, or "".
std::string EntryProblem(const SaveField& field, const engine::IKeyValueStore& store)
{
    const std::string key(field.key);
    const bool value = store.HasKey(key);
    const bool check = store.HasKey(key + std::string(kCheckSuffix));
    const bool index = store.HasKey(key + std::string(kUsedKeySuffix));
    if (!value && !check && !index)
    {
        // The save writes these every time; the others only when they hold something.
        const bool always = field.local == LocalRule::Write || field.local == LocalRule::WriteConstant;
        return always ? "missing" : "";
    }
    // At least one of the three keys exists from here on, so a missing value means that something
    // was left behind.
    if (!value)
        return "the value is missing (its check is still there)";
    // An empty text is stored without a check on purpose; it reads as its default, the empty text.
    if (field.TypeWord() == "string" && store.GetString(key, "x").empty())
        return "";
    if (!check)
        return "its check is missing";
    if (!index)
        return "the index of its check is missing";
    // Reached only when value, check and index are all there, so a failure here is about their
    // content.
    return GuardedKeyStore::CheckStoredEntry(key, field.TypeWord()) ? "" : "fails its check";
}
} // namespace

bool LoadProgressionTables()
{
    XMLManager& xml = XMLManager::Instance();
    // The braced list runs all the loaders, in the order written, before the loop looks at the
    // first result. Only the first error in that order is printed.
    for (const TableLoad& load : { xml.LoadGradeData(), xml.LoadSubGradeData(), xml.LoadAdventureData(),
             xml.LoadRetirementData(), xml.LoadInitPlayerData(), xml.LoadUpgradeHPData(), xml.LoadUpgradeWorkData(),
             xml.LoadUpgradeTalkingData(), xml.LoadUpgradeLeaderShpData(), xml.LoadEtcData() })
        if (load.error)
        {
            std::fprintf(stderr, "%s\n", load.error->Describe().c_str());
            return false;
        }
    return true;
}

bool OpenSaveStore(const std::string& dataDir, bool& recovered)
{
    const engine::StoreOpenResult opened = GuardedKeyStore::OpenStore(dataDir);
    // Set on every path, so the caller need not rely on its old value. A recovered store still
    // returns true, because an empty store is open and usable.
    recovered = opened.status == engine::StoreOpenStatus::RecoveredFromDamage;
    if (recovered)
        std::fprintf(stderr,
            "%s\nThe career starts from the beginning. To bring one back, list the backups with "
            "\"orlumet save backups\" and import one with \"orlumet save import FILE\".\n",
            opened.message.c_str());
    else if (opened.status != engine::StoreOpenStatus::Opened)
    {
        std::fprintf(stderr, "%s\n", opened.message.c_str());
        return false;
    }
    return true;
}

int ReadSaveStore(const std::string& dataDir, bool missingIsNew)
{
    engine::StoreOpenResult read = engine::ReadSqliteKeyValueStore(dataDir);
    switch (read.status)
    {
    case engine::StoreOpenStatus::Opened:
        // The store read becomes the one in use, which SaveStoreProblems and the career's loading
        // then work on.
        GuardedKeyStore::SetStore(std::move(read.store));
        return 0;
    case engine::StoreOpenStatus::Missing:
        // Returns without setting a store. When a missing store is not accepted, it is reported
        // like a damaged one, with status 1.
        if (missingIsNew)
            return 0;
        [[fallthrough]];
    case engine::StoreOpenStatus::Damaged:
        std::fprintf(stderr, "%s\n", read.message.c_str());
        return 1;
    default:
        std::fprintf(stderr, "%s\n", read.message.c_str());
        return 2;
    }
}

std::vector<std::string> SaveStoreProblems(int& checked)
{
    const engine::IKeyValueStore& store = GuardedKeyStore::Store();
    std::vector<std::string> problems;
    std::set<std::string> known;
    checked = 0;
    for (const SaveField& field : SaveFields())
    {
        const std::string key(field.key);
        // All three names are noted even when the store lacks them, so that the pass over the
        // store's keys below reports only foreign ones.
        for (const std::string_view suffix : { std::string_view(), kCheckSuffix, kUsedKeySuffix })
            known.insert(key + std::string(suffix));
        // Only the value's key counts: a field with just a leftover check adds a problem but
        // nothing to checked.
        checked += store.HasKey(key) ? 1 : 0;
        if (const std::string problem = EntryProblem(field, store); !problem.empty())
            problems.push_back(key + ": " + problem);
    }
    for (const std::string& key : store.Keys())
        if (!known.count(key))
            problems.push_back(key + ": not a key of the saved game");
    return problems;
}

std::optional<std::string> ReadDocumentFile(const std::string& path, std::string& problem)
{
    const engine::FileRead file = engine::ReadFileLimited(path, kMaxDocumentFileBytes);
    if (!file.text)
    {
        problem = path + " " + file.problem;
        return std::nullopt;
    }
    // Trimming drops the line break that save export puts at the end.
    return std::string(TextParse::Trim(*file.text));
}
