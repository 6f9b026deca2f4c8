/*
 * Moves the player's state between the running game and two stored forms, guarded key entries and
 * an encrypted text document. Both pass through a SaveState, which the registry captures and
 * applies as a whole. The local form walks the SaveFields list and picks the storage call by the
 * type of each member; the document form goes through SaveDocument and is encrypted with the save
 * password. Loading either form needs the grade table to be filled first, and a document is
 * checked against the loaded tables before any of it is applied.
 */
#include "core/GameSaves.h"

#include "BuildSettings.h"
#include "core/EncryptString.h"
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/Overloaded.h"
#include "core/SaveBackups.h"
#include "core/SaveDocument.h"
#include "core/SaveField.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace
{
// The values a new player starts with where the local save has no good entry.
SaveState LocalDefaults(const GameManager& registry, const InitPlayerData& init, const GradeData& grade)
{
    // Members not named below stay as SaveState's own initialisation leaves them.
    SaveState d;
    // The same fallback as in LoadDataFromLocal, where a missing version entry also reads as 1.
    d.saveDataVersion = 1;
    d.level = init.level();
    d.grade = init.grade();
    d.money = init.money();
    d.experience = init.experience();
    d.hp = init.hp();
    d.hpChargingTime = init.hpChargingTime();
    d.workSpeed = init.workSpeed();
    // This and the promotion percent come from the row of the saved grade, not from the new
    // player's data, so the defaults fit the grade being loaded.
    d.availableWorkCount = grade.availableWork();
    d.numOfPossibleAdventure = init.numOfPossibleAdventure();
    d.promotionPercent = static_cast<float>(grade.promotionPercent());
    d.increasedPromotionPercent = init.increasedPromotionPercent();
    d.upgradeAdventureCount = 1;
    d.highScoreGrade = 1;
    d.touchHPConsume = init.touchHPConsume();
    d.promotionFailCount = init.promotionFailCount();
    d.positiveAnswerCount = init.positiveAnswerCount();
    d.totalPositiveAnswerCount = init.totalPositiveAnswerCount();
    d.negativeAnswerCount = init.negativeAnswerCount();
    d.totalNegativeAnswerCount = init.totalNegativeAnswerCount();
    d.retirementPercents = registry.GetInitRetirementPercents();
    d.backgroundImgNum = 1;
    d.settingSound = d.settingEffect = d.settingPush = true;
    d.settingWindowScale = 1.0f;
    d.prevGameVersion = "v.1.0.0";
    return d;
}

// The type of the member pointer in the field chooses the handler. A field without a member stores
// a constant text, which ReadLocal skips. A further member type does not compile until it is
// handled here and in ReadLocal.
void WriteLocal(const SaveField& field, const SaveState& state)
{
    const std::string_view key = field.key;
    std::visit(
        Overloaded {
            [&](std::monostate) { GuardedKeyStore::SetString(key, kSaveConstantText); },
            [&](int SaveState::*m) { GuardedKeyStore::SetInt(key, state.*m); },
            [&](float SaveState::*m) { GuardedKeyStore::SetFloat(key, state.*m); },
            [&](bool SaveState::*m) { GuardedKeyStore::SetInt(key, state.*m ? 1 : 0); },
            [&](std::string SaveState::*m)
            {
                // An empty text has three outcomes: the Write rule stores it, DeleteWhenEmpty
                // removes the key, and under any other rule an older entry stays untouched.
                const std::string& text = state.*m;
                if (!text.empty() || field.local == LocalRule::Write)
                    GuardedKeyStore::SetString(key, text);
                else if (field.local == LocalRule::DeleteWhenEmpty)
                    GuardedKeyStore::DeleteKey(key);
            },
        },
        field.member);
}

// The mirror of WriteLocal: each member is read under the same key, with the same member of the
// defaults as fallback. Booleans are kept as 1 or 0, and a number other than 0 reads as true.
void ReadLocal(const SaveField& field, const SaveState& defaults, SaveState& state)
{
    const std::string_view key = field.key;
    std::visit(
        Overloaded {
            [](std::monostate) {},
            [&](int SaveState::*m) { state.*m = GuardedKeyStore::GetInt(key, defaults.*m); },
            [&](float SaveState::*m) { state.*m = GuardedKeyStore::GetFloat(key, defaults.*m); },
            [&](bool SaveState::*m) { state.*m = GuardedKeyStore::GetInt(key, defaults.*m ? 1 : 0) != 0; },
            [&](std::string SaveState::*m) { state.*m = GuardedKeyStore::GetString(key, defaults.*m); },
        },
        field.member);
}

// Empty input gives empty output without a decryption; the callers take an empty result as a
// document that cannot be read.
std::string DecryptText(const std::string& str)
{
    return str.empty() ? std::string() : EncryptString::Decrypt(str, BuildSettings::kSavePassword);
}

// Empty means either that nothing was decrypted or that the plain text could not be read; the two
// cases are not told apart here.
std::optional<SaveState> DecryptDocument(const std::string& str)
{
    const std::string plain = DecryptText(str);
    return plain.empty() ? std::nullopt : SaveDocument::Read(plain);
}

// The limits the loaded tables set: a row for the grade and the title, no more upgrades
// than a ladder has rows (the player's sums walk rows 1 to n).
std::optional<std::string> CheckAgainstTables(const GameManager& g, const SaveState& s)
{
    // The first problem found is returned as text, and an empty optional means that the state fits
    // the tables.
    if (!g.gradeDataList().contains(s.grade))
        return "player.grade: " + std::to_string(s.grade) + " has no row in XML/Grades.xml";
    // A subGrade of 0 passes without a row; other values need one.
    if (s.subGrade != 0 && !g.subGradeDataList().contains(s.subGrade))
        return "player.subGrade: " + std::to_string(s.subGrade) + " has no row in XML/SubGrades.xml";
    // A count equal to the number of rows is still allowed: with 10 rows, 10 passes and 11 is
    // reported.
    const struct
    {
        const char* key;
        int count;
        int rows;
        const char* file;
    } ladders[] = {
        { "upgradeAdventureCount", s.upgradeAdventureCount, static_cast<int>(g.adventureDataList().size()),
            "XML/Adventures.xml" },
        { "upgradeWorkCount", s.upgradeWorkCount, g.GetUpgradeWorkDataListCount(), "XML/UpgradeWork.xml" },
        { "upgradeTalingCount", s.upgradeTalingCount, g.GetUpgradeTalkingDataListCount(), "XML/UpgradeTalking.xml" },
        { "upgradeHPCount", s.upgradeHPCount, g.GetUpgradeHPDataListCount(), "XML/UpgradeHP.xml" },
        { "upgradeLeaderShipCount", s.upgradeLeaderShipCount, g.GetUpgradeLeaderShipDataListCount(),
            "XML/UpgradeLeaderShip.xml" },
    };
    // A table that is not loaded (the save tools need no adventures) sets no limit.
    for (const auto& ladder : ladders)
        if (ladder.rows > 0 && ladder.count > ladder.rows)
            return engine::Format(
                "player.{0}: {1} is more than the {2} rows of {3}", ladder.key, ladder.count, ladder.rows, ladder.file);
    return std::nullopt;
}
} // namespace

bool GameSaves::SaveGameData()
{
    if (!m_registry.myPlayerInfo)
    {
        engine::Log::Warning("GameManager:: SaveGameData - myPlayerInfo is null.");
        return false;
    }
    // One snapshot is taken before the first write, so the entries all describe the same moment.
    const SaveState state = m_registry.CaptureSaveState();
    for (const SaveField& field : SaveFields())
        WriteLocal(field, state);
    // Comes after the capture, so the entries just written carry the version from before this
    // call. It runs before the flush and does not depend on its result.
    m_registry.AddSaveDataVersion();
    return GuardedKeyStore::Flush();
}

// Builds the state in full and applies it at the end, so an early return leaves the player as it
// was.
void GameSaves::LoadDataFromLocal()
{
    GameManager& g = m_registry;
    if (!g.initPlayerData())
    {
        engine::Log::Warning("GameManager:: LoadDataFromLocal - initPlayerData is null.");
        return;
    }
    // Set ahead of the grade check, so it takes effect even when the load stops below.
    g.SetSaveDataVersion(GuardedKeyStore::GetInt("saveDataVersion", 1));
    // Read on its own before the other fields, because the row of this grade supplies part of
    // their defaults.
    const int grade = GuardedKeyStore::GetInt("grade", g.initPlayerData()->grade());
    const auto gradeData = g.gradeDataList().find(grade);
    if (gradeData == g.gradeDataList().end())
    {
        engine::Log::Warning(engine::Format("GameManager:: InitPlayerInfo - gradeData is null. grade: {0}", grade));
        return;
    }
    const SaveState defaults = LocalDefaults(g, *g.initPlayerData(), *gradeData->second);
    // Starting from the defaults gives the fields that are not read locally a defined value.
    SaveState state = defaults;
    for (const SaveField& field : SaveFields())
        if (field.readLocally)
            ReadLocal(field, defaults, state);
    g.ApplySaveState(state);
    // Only the device's own save holds these; a cloud document leaves them as they are.
    g.ApplySavedDeviceSwitches(state);
}

// Captures, writes and encrypts in one step. Unlike SaveGameData it does not touch the save
// version.
std::string GameSaves::GetSaveData()
{
    if (!m_registry.myPlayerInfo)
    {
        engine::Log::Warning("GameManager:: GetSaveGameDataJSONStr - myPlayerInfo is null.");
        return {};
    }
    return EncryptString::Encrypt(SaveDocument::Write(m_registry.CaptureSaveState()), BuildSettings::kSavePassword);
}

bool GameSaves::LoadDataFromServer(const std::string& str)
{
    const auto state = DecryptDocument(str);
    if (!state)
        return false;
    // CheckSaveData tests the grade again; this earlier test gives a missing grade row its own
    // warning.
    if (!m_registry.gradeDataList().contains(state->grade))
    {
        engine::Log::Warning(engine::Format("GameManager:: SetDataData - gradeData is null. grade: {0}", state->grade));
        return false;
    }
    // The full check must stay ahead of ApplySaveState, the one step here that changes the player,
    // so that a refused document leaves no half-applied state.
    if (const auto problem = CheckSaveData(str))
    {
        engine::Log::Warning("GameManager:: SetDataData - the document holds no playable career: " + *problem);
        return false;
    }
    m_registry.ApplySaveState(*state);
    return true;
}

// An empty optional means that the document can be loaded; otherwise the text names the first
// obstacle. The tests go from decryption to the document itself and then to the tables.
std::optional<std::string> GameSaves::CheckSaveData(const std::string& str) const
{
    const std::string plain = DecryptText(str);
    if (plain.empty())
        return std::string("it does not decrypt (not a document of this game, or damaged)");
    if (auto problem = SaveDocument::Check(plain))
        return problem;
    // Dereferenced without a test, so Read has to succeed for any text that Check accepts.
    return CheckAgainstTables(m_registry, *SaveDocument::Read(plain));
}

// Removes the keys listed in SaveFields and leaves other entries of the store alone. There is no
// flush here, unlike in SaveGameData.
void GameSaves::ClearSaveData()
{
    for (const SaveField& field : SaveFields())
        GuardedKeyStore::DeleteKey(field.key);
}

// Needs no registry and makes no table checks, so a summary can come from a document that
// LoadDataFromServer would refuse.
std::optional<SaveDataSummary> GameSaves::ReadSaveDataSummary(const std::string& str)
{
    const auto state = DecryptDocument(str);
    if (!state)
        return std::nullopt;
    // The values are passed by position, so their order must match SaveDataSummary.
    return SaveDataSummary { state->level, state->grade, state->money, state->saveTime, state->subGrade };
}

bool GameSaves::SaveBackup()
{
    const std::string document = GetSaveData();
    // Empty means that there is no player; GetSaveData has already logged it.
    if (document.empty())
        return false;
    std::string error;
    if (SaveBackups::Write(engine::Paths::DataDir(), document, error))
        return true;
    engine::Log::Warning("GameManager:: SaveBackup - the backup is not written: " + error);
    return false;
}
