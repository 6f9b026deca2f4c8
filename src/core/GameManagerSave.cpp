// The saved game: the guarded local save, the encrypted cloud document and its backups.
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
    SaveState d;
    d.saveDataVersion = 1;
    d.level = init.level();
    d.grade = init.grade();
    d.money = init.money();
    d.experience = init.experience();
    d.hp = init.hp();
    d.hpChargingTime = init.hpChargingTime();
    d.workSpeed = init.workSpeed();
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
                const std::string& text = state.*m;
                if (!text.empty() || field.local == LocalRule::Write)
                    GuardedKeyStore::SetString(key, text);
                else if (field.local == LocalRule::DeleteWhenEmpty)
                    GuardedKeyStore::DeleteKey(key);
            },
        },
        field.member);
}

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

void CapturePlayer(const PlayerInfo& p, SaveState& s)
{
    s.level = p.level();
    s.grade = p.grade();
    s.money = p.money();
    s.highMoney = p.highMoney();
    s.experience = p.experience();
    s.hp = p.hp();
    s.hpChargingTime = p.hpChargingTime();
    s.workSpeed = p.workSpeed();
    s.availableWorkCount = p.availableWorkCount();
    s.processingWorkCount = p.processingWorkCount();
    s.totalWorkCount = p.totalWorkCount();
    s.numOfPossibleAdventure = p.numOfPossibleAdventure();
    s.promotionPercent = p.promotionPercent();
    s.increasedPromotionPercent = p.increasedPromotionPercent();
    s.upgradeAdventureCount = p.upgradeAdventureCount();
    s.upgradeWorkCount = p.upgradeWorkCount();
    s.upgradeTalingCount = p.upgradeTalingCount();
    s.upgradeHPCount = p.upgradeHPCount();
    s.upgradeLeaderShipCount = p.upgradeLeaderShipCount();
    s.highScoreGrade = p.highScoreGrade();
    s.touchHPConsume = p.touchHPConsume();
    s.promotionFailCount = p.promotionFailCount();
    s.positiveAnswerCount = p.positiveAnswerCount();
    s.totalPositiveAnswerCount = p.totalPositiveAnswerCount();
    s.negativeAnswerCount = p.negativeAnswerCount();
    s.totalNegativeAnswerCount = p.totalNegativeAnswerCount();
    s.minusHelpMaxTime = p.minusHelpMaxTime();
    s.interviewFailCount = p.interviewFailCount();
    s.retirementCount = p.retirementCount();
    s.adventureCount = p.adventureCount();
    s.partTimeJobCount = p.partTimeJobCount();
    s.totalAdventureSuccessCount = p.totalAdventureSuccessCount();
    s.totalAdventureFailCount = p.totalAdventureFailCount();
    s.subGrade = p.subGrade();
    s.currWorkCount = 0; // the desks' work is saved as the work list instead
}

// The state of the registry and its player as the saves write it; stamps the save time.
SaveState Capture(GameManager& g)
{
    SaveState s;
    s.saveDataVersion = g.m_saveDataVersion;
    CapturePlayer(*g.myPlayerInfo, s);
    s.myRetirements = g.GetMyRetirements();
    s.tutorialCheckList = g.GetTutorialCheckList();
    s.retirementPercents = g.GetRetirementPercents();
    s.isNoMoneyToPromotion = g.m_isNoMoneyToPromotion;
    s.repayStudentLoan = g.m_repayStudentLoan;
    s.haveCar = g.m_haveCar;
    s.getMarried = g.m_getMarried;
    s.haveHouse = g.m_haveHouse;
    s.winLotto = g.m_winLotto;
    s.motherLuxuryBag = g.m_motherLuxuryBag;
    s.goodIconSNS = g.m_goodIconSNS;
    s.goodIconReview = g.m_goodIconReview;
    s.goodIconBonus = g.m_goodIconBonus;
    s.goToFaceBook = g.m_goToFaceBook;
    s.goToZorvane = g.m_goToZorvane;
    s.goodIconCount = g.m_goodIconCount;
    s.clickLowRankHardWorkCount = g.m_clickLowRankHardWorkCount;
    s.checkCompanySecretSpillEvent = g.m_checkCompanySecretSpillEvent;
    s.checkTwoJobEvent = g.m_checkTwoJobEvent;
    s.backgroundImgNum = g.m_backgroundImgNum;
    s.saveTime = g.GetSaveTime();
    s.adventureChargeTime = g.GetAdventureChargeTime();
    s.adventureADChargeTime = g.GetAdventureADChargeTime();
    s.isCheckAdventureADTime = g.m_isCheckAdventureADTime;
    s.partTimeJobChargeTime = g.GetPartTimeJobChargeTime();
    s.isCheckPartTimeJobTime = g.m_isCheckPartTimeJobTime;
    s.settingSound = g.m_settingSound;
    s.settingEffect = g.m_settingEffect;
    s.settingPush = g.m_settingPush;
    s.workListStr = g.m_workListStr;
    s.mySubGradeList = g.GetMySubGradeListStr();
    s.lowCharImgNumArr = g.GetLowCharImgNumArrStr();
    s.prevGameVersion = g.m_prevGameVersion;
    s.notiLanguagePopupCheckList = g.ConvertNotiLanguagePopupCheckListToString();
    s.isSkipOpening = g.m_isSkipOpening;
    s.pushPermission = g.m_pushPermission;
    s.settingWindowScale = g.settingWindowScale();
    s.settingFullScreen = g.settingFullScreen();
    s.settingReducedFlashing = g.settingReducedFlashing();
    s.settingAwayDigest = g.settingAwayDigest();
    return s;
}

std::unique_ptr<PlayerInfo> MakePlayer(const SaveState& s)
{
    return std::make_unique<PlayerInfo>(PlayerInfo::Start { .level = s.level,
        .grade = s.grade,
        .money = s.money,
        .highMoney = s.highMoney,
        .experience = s.experience,
        .hp = s.hp,
        .hpChargingTime = s.hpChargingTime,
        .workSpeed = s.workSpeed,
        .availableWorkCount = s.availableWorkCount,
        .totalWorkCount = s.totalWorkCount,
        .processingWorkCount = s.processingWorkCount,
        .numOfPossibleAdventure = s.numOfPossibleAdventure,
        .promotionPercent = s.promotionPercent,
        .increasedPromotionPercent = s.increasedPromotionPercent,
        .upgradeAdventureCount = s.upgradeAdventureCount,
        .upgradeWorkCount = s.upgradeWorkCount,
        .upgradeTalingCount = s.upgradeTalingCount,
        .upgradeHPCount = s.upgradeHPCount,
        .upgradeLeaderShipCount = s.upgradeLeaderShipCount,
        .highScoreGrade = s.highScoreGrade,
        .touchHPConsume = s.touchHPConsume,
        .promotionFailCount = s.promotionFailCount,
        .positiveAnswerCount = s.positiveAnswerCount,
        .totalPositiveAnswerCount = s.totalPositiveAnswerCount,
        .negativeAnswerCount = s.negativeAnswerCount,
        .totalNegativeAnswerCount = s.totalNegativeAnswerCount,
        .minusHelpMaxTime = s.minusHelpMaxTime,
        .interviewFailCount = s.interviewFailCount,
        .retirementCount = s.retirementCount,
        .adventureCount = s.adventureCount,
        .partTimeJobCount = s.partTimeJobCount,
        .totalAdventureSuccessCount = s.totalAdventureSuccessCount,
        .totalAdventureFailCount = s.totalAdventureFailCount,
        .subGrade = s.subGrade });
}

// A new player from the state, then every other field in the order of the loads.
void Apply(GameManager& g, const SaveState& s)
{
    g.m_saveDataVersion = s.saveDataVersion;
    g.myPlayerInfo = MakePlayer(s);
    g.SetMyRetirements(s.myRetirements);
    g.SetTutorialCheckList(s.tutorialCheckList);
    g.SetRetirementPercents(s.retirementPercents);
    g.m_isNoMoneyToPromotion = s.isNoMoneyToPromotion;
    g.m_repayStudentLoan = s.repayStudentLoan;
    g.m_haveCar = s.haveCar;
    g.m_getMarried = s.getMarried;
    g.m_haveHouse = s.haveHouse;
    g.m_winLotto = s.winLotto;
    g.m_motherLuxuryBag = s.motherLuxuryBag;
    g.m_goodIconSNS = s.goodIconSNS;
    g.m_goodIconReview = s.goodIconReview;
    g.m_goodIconBonus = s.goodIconBonus;
    g.m_goToFaceBook = s.goToFaceBook;
    g.m_goToZorvane = s.goToZorvane;
    g.m_goodIconCount = s.goodIconCount;
    g.m_clickLowRankHardWorkCount = s.clickLowRankHardWorkCount;
    g.m_checkCompanySecretSpillEvent = s.checkCompanySecretSpillEvent;
    g.m_checkTwoJobEvent = s.checkTwoJobEvent;
    g.m_backgroundImgNum = s.backgroundImgNum;
    g.SetSaveTime(s.saveTime);
    g.SetAdventureChargeTime(s.adventureChargeTime);
    g.SetAdventureADChargeTime(s.adventureADChargeTime);
    g.m_isCheckAdventureADTime = s.isCheckAdventureADTime;
    g.SetPartTimeJobChargeTime(s.partTimeJobChargeTime);
    g.m_isCheckPartTimeJobTime = s.isCheckPartTimeJobTime;
    g.m_settingSound = s.settingSound;
    g.m_settingEffect = s.settingEffect;
    g.m_settingPush = s.settingPush;
    g.m_workListStr = s.workListStr;
    g.SetMySubGradeList(s.mySubGradeList);
    g.SetLowCharImgNumArr(s.lowCharImgNumArr);
    g.m_prevGameVersion = s.prevGameVersion;
    g.ConvertStringToNotiLanguagePopupCheckList(s.notiLanguagePopupCheckList);
    g.m_isSkipOpening = s.isSkipOpening;
    g.m_pushPermission = s.pushPermission;
}

std::string DecryptText(const std::string& str)
{
    return str.empty() ? std::string() : EncryptString::Decrypt(str, BuildSettings::kSavePassword);
}

std::optional<SaveState> DecryptDocument(const std::string& str)
{
    const std::string plain = DecryptText(str);
    return plain.empty() ? std::nullopt : SaveDocument::Read(plain);
}

// The limits the loaded tables set: a row for the grade and the title, no more upgrades
// than a ladder has rows (the player's sums walk rows 1 to n).
std::optional<std::string> CheckAgainstTables(const GameManager& g, const SaveState& s)
{
    if (!g.gradeDataList().contains(s.grade))
        return "player.grade: " + std::to_string(s.grade) + " has no row in XML/Grades.xml";
    if (s.subGrade != 0 && !g.subGradeDataList().contains(s.subGrade))
        return "player.subGrade: " + std::to_string(s.subGrade) + " has no row in XML/SubGrades.xml";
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

bool GameManager::SaveGameData()
{
    if (!myPlayerInfo)
    {
        engine::Log::Warning("GameManager:: SaveGameData - myPlayerInfo is null.");
        return false;
    }
    const SaveState state = Capture(*this);
    for (const SaveField& field : SaveFields())
        WriteLocal(field, state);
    AddSaveDataVersion();
    return GuardedKeyStore::Flush();
}

void GameManager::LoadDataFromLocal()
{
    if (!initPlayerData())
    {
        engine::Log::Warning("GameManager:: LoadDataFromLocal - initPlayerData is null.");
        return;
    }
    m_saveDataVersion = GuardedKeyStore::GetInt("saveDataVersion", 1);
    const int grade = GuardedKeyStore::GetInt("grade", initPlayerData()->grade());
    const auto gradeData = gradeDataList().find(grade);
    if (gradeData == gradeDataList().end())
    {
        engine::Log::Warning(engine::Format("GameManager:: InitPlayerInfo - gradeData is null. grade: {0}", grade));
        return;
    }
    const SaveState defaults = LocalDefaults(*this, *initPlayerData(), *gradeData->second);
    SaveState state = defaults;
    for (const SaveField& field : SaveFields())
        if (field.readLocally)
            ReadLocal(field, defaults, state);
    Apply(*this, state);
    // Only the device's own save holds these; a cloud document leaves them as they are.
    SetSettingWindowScale(state.settingWindowScale);
    m_settingFullScreen = state.settingFullScreen;
    m_settingReducedFlashing = state.settingReducedFlashing;
    m_settingAwayDigest = state.settingAwayDigest;
}

std::string GameManager::GetSaveData()
{
    if (!myPlayerInfo)
    {
        engine::Log::Warning("GameManager:: GetSaveGameDataJSONStr - myPlayerInfo is null.");
        return {};
    }
    return EncryptString::Encrypt(SaveDocument::Write(Capture(*this)), BuildSettings::kSavePassword);
}

bool GameManager::LoadDataFromServer(const std::string& str)
{
    const auto state = DecryptDocument(str);
    if (!state)
        return false;
    if (!gradeDataList().contains(state->grade))
    {
        engine::Log::Warning(engine::Format("GameManager:: SetDataData - gradeData is null. grade: {0}", state->grade));
        return false;
    }
    if (const auto problem = CheckSaveData(str))
    {
        engine::Log::Warning("GameManager:: SetDataData - the document holds no playable career: " + *problem);
        return false;
    }
    Apply(*this, *state);
    return true;
}

std::optional<std::string> GameManager::CheckSaveData(const std::string& str) const
{
    const std::string plain = DecryptText(str);
    if (plain.empty())
        return std::string("it does not decrypt (not a document of this game, or damaged)");
    if (auto problem = SaveDocument::Check(plain))
        return problem;
    return CheckAgainstTables(*this, *SaveDocument::Read(plain));
}

void GameManager::ClearSaveData()
{
    for (const SaveField& field : SaveFields())
        GuardedKeyStore::DeleteKey(field.key);
}

std::optional<SaveDataSummary> GameManager::ReadSaveDataSummary(const std::string& str)
{
    const auto state = DecryptDocument(str);
    if (!state)
        return std::nullopt;
    return SaveDataSummary { state->level, state->grade, state->money, state->saveTime, state->subGrade };
}

bool GameManager::SaveBackup()
{
    const std::string document = GetSaveData();
    if (document.empty())
        return false;
    std::string error;
    if (SaveBackups::Write(engine::Paths::DataDir(), document, error))
        return true;
    engine::Log::Warning("GameManager:: SaveBackup - the backup is not written: " + error);
    return false;
}
