#pragma once

#include "core/AchievementData.h"
#include "core/AdventureData.h"
#include "core/Defines.h"
#include "core/EtcData.h"
#include "core/EventStoryData.h"
#include "core/GradeData.h"
#include "core/InitPlayerData.h"
#include "core/LicenceTextData.h"
#include "core/OpeningStory.h"
#include "core/OrderedMap.h"
#include "core/PlayerInfo.h"
#include "core/PushMessageData.h"
#include "core/RetirementData.h"
#include "core/SaveDataSummary.h"
#include "core/SubGradeData.h"
#include "core/TutorialTextData.h"
#include "core/UpgradeHPData.h"
#include "core/UpgradeLeaderShipData.h"
#include "core/UpgradeTalkingData.h"
#include "core/UpgradeWorkData.h"
#include "engine/Clock.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A desk's place in the office, in the virtual frame's units.
struct CharPosition
{
    float x;
    float y;
    float z;
};

// The game-wide registry: the player, the flags of the running game, the game-data tables
// and the small rules many places share. Fields are public because the office and the
// popups read and set them directly; the operations below keep the rules in one place.
class GameManager
{
public:
    static GameManager& Instance();
    // A fresh registry with the initial values (tests; the game never replaces it).
    static void ResetInstance();

    // --- Lifecycle ---
    void Init();
    void DisableTestMode() { m_checkTestMode = false; }
    // Tampering found during the run (the service layer reports it); cloud and ranking
    // operations are refused afterwards.
    void ReportCheating() { m_isCheating = true; }
    bool CheckCheating(bool isShowAlertPopup) const;
    // The application's version text and platform; Init reads them.
    void SetApplicationInfo(std::string version, bool isIOS);
    // The screen's size in pixels, for the camera rules.
    void SetScreenSize(int width, int height);

    // --- Flags and counters ---
    void SetGamePause() { m_isGamePause = true; }
    void SetGameResume() { m_isGamePause = false; }
    void SetGameEnd(bool v) { m_isGameEnd = v; }
    void StartFeverTime() { m_isFeverTime = true; }
    void EndFeverTime() { m_isFeverTime = false; }
    void SetEventStory(bool v) { m_isEventStory = v; }
    void SetEventStoryQuestionerGrade(int v) { m_eventStoryQuestionerGrade = v; }
    void SetIsNoMoneyToPromotion(bool v) { m_isNoMoneyToPromotion = v; }
    void SetRepayStudentLoan(bool v) { m_repayStudentLoan = v; }
    void SetHaveCar(bool v) { m_haveCar = v; }
    void SetGetMarried(bool v) { m_getMarried = v; }
    void SetHaveHouse(bool v) { m_haveHouse = v; }
    void SetWinLotto(bool v) { m_winLotto = v; }
    void SetMotherLuxuryBag(bool v) { m_motherLuxuryBag = v; }
    void SetGoodIconSNS(bool v) { m_goodIconSNS = v; }
    void SetGoodIconReview(bool v) { m_goodIconReview = v; }
    void SetGoodIconBonus(bool v) { m_goodIconBonus = v; }
    void SetGoToFaceBook(bool v) { m_goToFaceBook = v; }
    void SetGoToZorvane(bool v) { m_goToZorvane = v; }
    void AddGoodIcon(int v) { m_goodIconCount += v; }
    void AddClickLowRankHardWorkCount() { m_clickLowRankHardWorkCount += 1; }
    void ResetClickLowRankHardWorkCount() { m_clickLowRankHardWorkCount = 0; }
    void SetCompanySecretSpillEvent(bool v) { m_checkCompanySecretSpillEvent = v; }
    void SetCheckTwoJobEvent(bool v) { m_checkTwoJobEvent = v; }
    void SetIsCheckAdventureADTime(bool v) { m_isCheckAdventureADTime = v; }
    void SetIsCheckPartTimeJobTime(bool v) { m_isCheckPartTimeJobTime = v; }
    void SetSettingSound(bool v) { m_settingSound = v; }
    void SetSettingPush(bool v) { m_settingPush = v; }
    // The desktop window's size: 1, 1.5 or 2 times 450 x 800, or 0 to fit the screen; any other
    // value (a damaged save) reads as 1.
    void SetSettingWindowScale(float v);
    void SetSettingFullScreen(bool v) { m_settingFullScreen = v; }
    void SetSettingReducedFlashing(bool v) { m_settingReducedFlashing = v; }
    void SetSettingAwayDigest(bool v) { m_settingAwayDigest = v; }
    void SetPushPermission(bool v) { m_pushPermission = v; }
    void SetIsSkipOpening(bool v) { m_isSkipOpening = v; }
    void SetPrevSceneNum(int v) { m_prevSceneNum = v; }
    void SetNextSceneNum(int v) { m_nextSceneNum = v; }
    void SetWorkListStr(std::string v) { m_workListStr = std::move(v); }
    void SetInitPlayerData(std::shared_ptr<const InitPlayerData> d) { initPlayerData = std::move(d); }
    void SetEtcData(std::shared_ptr<const EtcData> d) { etcData = std::move(d); }
    bool CheckAvailableWork() const;
    void SetIsNewGame(bool v);

    // --- Tables ---
    void AddGradeData(int index, std::shared_ptr<const GradeData> d);
    void AddSubGradeData(int index, std::shared_ptr<const SubGradeData> d);
    void AddAdventureData(int index, std::shared_ptr<const AdventureData> d);
    void AddRetirementData(int index, std::shared_ptr<const RetirementData> d);
    const GradeData* GetMyGradeData() const;
    const GradeData* GetGradeData(eGrade grade) const;
    const GradeData* GetGradeData(int grade) const;
    const SubGradeData* GetSubGradeData(int subGrade) const;
    const SubGradeData* GetCurrSubGradeData() const;
    const AdventureData* GetAdventureData(int index) const;
    const AdventureData* GetRandomAdventureData() const;
    const RetirementData* GetRetirementData(int index) const;
    const RetirementData* GetRetirementData(eGameEndType type) const;
    void AddUpgradeWorkData(std::shared_ptr<const UpgradeWorkData> d);
    void AddUpgradeTalkingData(std::shared_ptr<const UpgradeTalkingData> d);
    void AddUpgradeLeaderShipData(std::shared_ptr<const UpgradeLeaderShipData> d);
    void AddUpgradeHPData(std::shared_ptr<const UpgradeHPData> d);
    const UpgradeWorkData* GetUpgradeWorkData(int i) const;
    const UpgradeTalkingData* GetUpgradeTalkingData(int i) const;
    const UpgradeLeaderShipData* GetUpgradeLeaderShipData(int i) const;
    const UpgradeHPData* GetUpgradeHPData(int i) const;
    int GetUpgradeWorkDataListCount() const { return static_cast<int>(m_upgradeWorkDataList.size()); }
    int GetUpgradeTalkingDataListCount() const { return static_cast<int>(m_upgradeTalkingDataList.size()); }
    int GetUpgradeLeaderShipDataListCount() const { return static_cast<int>(m_upgradeLeaderShipDataList.size()); }
    int GetUpgradeHPDataListCount() const { return static_cast<int>(m_upgradeHPDataList.size()); }
    void AddAchievementData(eAchievementType type, std::shared_ptr<const AchievementData> d);
    const AchievementData* GetAchievementData(eAchievementType type) const;
    // Empties every game-data table (a failed load leaves nothing half-filled).
    void ClearTables();

    // --- Story and text tables ---
    void AddEventStoryData(const std::shared_ptr<EventStoryData>& data);
    void RemoveEventStoryData(int index);
    EventStoryData* GetEventStoryData(int index) const;
    bool IsAlreadySuccessEventStory(const EventStoryData& data) const;
    bool IsValidEventStory(const EventStoryData& data) const;
    EventStoryData* GetRandomEventStoryData() const;
    void AddOpeningStoryData(const std::shared_ptr<const OpeningStory>& data);
    void AddTutorialTextData(const std::shared_ptr<const TutorialTextData>& data);
    void AddLicenceTextData(const std::shared_ptr<const LicenceTextData>& data);
    void AddPushMessageData(const std::shared_ptr<const PushMessageData>& data);
    const OpeningStory* GetOpeningStoryData() const;
    const TutorialTextData* GetTutorialTextData(int i) const;
    const LicenceTextData* GetLicenceTextData(int i) const;
    const PushMessageData* GetPushMessageData(int i) const;
    int GetTutorialTextDataListCount() const { return static_cast<int>(m_tutorialTextDataList.size()); }
    int GetLicenceTextDataCount() const { return static_cast<int>(m_licenceTextDataList.size()); }

    // --- Shared rules and texts ---
    std::string GetCharacterImgPath(int grade, int subGrade) const;
    eCharacterClassType GetCharacterClassType() const;
    std::string GetCharacterClassTypeStr() const;
    float GetTotalAddPromotionPercentAtClassType() const;
    void SetRandomBackgroundImgNum();
    float GetScreenRatio() const;
    eScreenRatioType GetScreenRationType() const;
    void ResetAtGameOver();
    static std::string ConvertTextToColor(const std::string& text);
    static std::string ConvertTextToColorGray(const std::string& text);
    static std::string InsertTextColor(int value);
    static std::string InsertTextColor(const std::string& text);
    bool NotiPopupCheck() const;
    void SetPrevGameVersion();
    void SetNotiLanguagePopup();
    std::string ConvertNotiLanguagePopupCheckListToString() const;
    void ConvertStringToNotiLanguagePopupCheckList(const std::string& str);

    // --- Messages and popups ---
    // Whether the online services can be reached; the platform layer installs it when its
    // services start. Until then nothing can be reached.
    using NetworkCheck = std::function<bool()>;
    void SetNetworkCheck(NetworkCheck check) { m_networkCheck = std::move(check); }
    // True when the network is there; otherwise false and, if asked, the notice about it.
    bool CheckNetwork(bool isShowAlertPopup);
    // The notice for a failure a platform operation reported; other values show nothing.
    void ShowCallbackMessagePopup(eCallBackType callbackType);
    // An office tutorial the first time: pauses the game over it, resumes and marks it seen
    // when it closes. Nothing while paused or once seen.
    void ShowTutorialPopupAtGameMain(int index);
    // A tutorial over a bottom-bar screen the first time, marked seen when it closes; the
    // pause is the screen's own.
    void ShowTutorialPopupAtOhers(int index);

    // --- Endings and their odds ---
    int GetRetirementIndex(eGameEndType type, int index) const;
    bool CheckGameEnd(eGameEndType type, int index);
    float GetRetirementPercent(int index);
    float GetNextRetirementPercent(int index);
    void IncreaseRetirementPercent(eGameEndType type, int index);
    void AddRetirementPercent(int index, float percent);
    void ChangeRetirementPercent(int index, float percent);
    std::string GetRetirementPercents() const;
    std::string GetInitRetirementPercents() const;
    void SetRetirementPercents(const std::string& str);

    // --- Collection records ---
    void AddMyRetirement(eGameEndType type, int index, bool isNew);
    void AddMyRetirement(int retirementIndex, bool isNew);
    void SetMyRetirementIsNew(int index, bool isNew);
    bool GetMyRetirementIsNew(int index) const;
    bool IsExistMyRetirementNew() const;
    bool IsExistMyRetirement(int index) const;
    int GetMyRetirementListCount() const { return static_cast<int>(m_myRetirementList.size()); }
    std::string GetMyRetirements() const;
    void SetMyRetirements(const std::string& str);
    bool GetTutorialCheck(int index) const;
    void SetTutorialCheck(int index, bool value) { m_tutorialCheckList.Set(index, value); }
    void AddTutorialCheck(int index, bool value);
    std::string GetTutorialCheckList() const;
    void SetTutorialCheckList(const std::string& str);
    bool GetMySubGrade(int index) const;
    void SetMySubGrade(int index, bool value) { m_mySubGradeList.Set(index, value); }
    void AddMySubGrade(int index, bool value);
    std::string GetMySubGradeListStr() const;
    void SetMySubGradeList(const std::string& str);
    void InitLowCharImgNumArr();
    int GetLowCharImgNum(int index) const;
    std::string GetLowCharImgNumArrStr() const;
    void SetLowCharImgNumArr(const std::string& str);

    // --- Real-time clocks ---
    std::string GetSaveTime();
    void SetSaveTime(const std::string& saveTimeStr);
    void CheckTimeAtChargingHP();
    bool CheckTimeAtGameEnd() const;
    void SetAdventureChargeTime();
    void CheckAdventureChargeTime();
    std::string GetAdventureChargeTime() const;
    void SetAdventureChargeTime(const std::string& saveTimeStr);
    void SetAdventureADChargeTime();
    void CheckAdventureADChargeTime();
    std::string GetAdventureADChargeTime() const;
    void SetAdventureADChargeTime(const std::string& saveTimeStr);
    void SetPartTimeJobChargeTime();
    void CheckPartTimeJobChargeTime();
    std::string GetPartTimeJobChargeTime() const;
    void SetPartTimeJobChargeTime(const std::string& saveTimeStr);
    // The date-time text form "year:month:day:hour:minute:second"; a text that is no
    // valid date-time reads as now.
    static std::string DateTimeToText(engine::DateTime time);
    static engine::DateTime DateTimeFromText(const std::string& text);

    // --- Saved game: the local save and the cloud document (GameManagerSave.cpp) ---
    // Every local key, then one flush; false when the flush failed (nothing of it written).
    bool SaveGameData();
    void LoadDataFromLocal();
    // The encrypted cloud document; "" without a player.
    std::string GetSaveData();
    // True when the document was taken; otherwise nothing at all has changed. A document that
    // CheckSaveData refuses is not taken.
    bool LoadDataFromServer(const std::string& str);
    // Why the cloud document holds no career this game can play, as one line ("it does not
    // decrypt", "player.money: \"-5\" is outside 0 to 2147483647", a grade or title without a
    // row, more upgrades bought than a ladder has); none when it can be taken.
    std::optional<std::string> CheckSaveData(const std::string& str) const;
    // Deletes every local key and its checks; the state in memory stays.
    void ClearSaveData();
    void AddSaveDataVersion() { m_saveDataVersion += 1; }
    // The career a cloud document holds, or none when it does not decrypt and parse.
    static std::optional<SaveDataSummary> ReadSaveDataSummary(const std::string& str);
    // After a career end or a promotion: a copy of the cloud document in backups/ of the
    // data folder (the newest 20 are kept). False, with a warning, when it cannot be written.
    bool SaveBackup();

    // --- Read-only properties ---
    int eventStoryQuestionerGrade() const { return m_eventStoryQuestionerGrade; }
    int backgroundImgNum() const { return m_backgroundImgNum; }
    int prevSceneNum() const { return m_prevSceneNum; }
    int nextSceneNum() const { return m_nextSceneNum; }
    bool isGamePause() const { return m_isGamePause; }
    bool isGameEnd() const { return m_isGameEnd; }
    bool isFeverTime() const { return m_isFeverTime; }
    bool isEventStory() const { return m_isEventStory; }
    bool isNoMoneyToPromotion() const { return m_isNoMoneyToPromotion; }
    bool repayStudentLoan() const { return m_repayStudentLoan; }
    bool haveCar() const { return m_haveCar; }
    bool getMarried() const { return m_getMarried; }
    bool haveHouse() const { return m_haveHouse; }
    bool winLotto() const { return m_winLotto; }
    bool goodIconSNS() const { return m_goodIconSNS; }
    bool goodIconReview() const { return m_goodIconReview; }
    bool goodIconBonus() const { return m_goodIconBonus; }
    int goodIconCount() const { return m_goodIconCount; }
    int clickLowRankHardWorkCount() const { return m_clickLowRankHardWorkCount; }
    bool checkCompanySecretSpillEvent() const { return m_checkCompanySecretSpillEvent; }
    bool isNewGame() const { return m_isNewGame; }
    // True while the adventure stock is below its maximum (also kept in the field).
    bool isCheckAdventureTime();
    bool isCheckAdventureADTime() const { return m_isCheckAdventureADTime; }
    bool isCheckPartTimeJobTime() const { return m_isCheckPartTimeJobTime; }
    bool settingSound() const { return m_settingSound; }
    bool settingPush() const { return m_settingPush; }
    float settingWindowScale() const { return m_settingWindowScale; }
    bool settingFullScreen() const { return m_settingFullScreen; }
    // Screen flashes of the promotion, fever and ending popups become a short fade.
    bool settingReducedFlashing() const { return m_settingReducedFlashing; }
    bool settingAwayDigest() const { return m_settingAwayDigest; }
    engine::DateTime saveTime() const { return m_saveTime; }
    engine::DateTime adventureChargeTime() const { return m_adventureChargeTime; }
    engine::DateTime adventureADChargeTime() const { return m_adventureADChargeTime; }
    engine::DateTime partTimeJobChargeTime() const { return m_partTimeJobChargeTime; }
    const std::string& workListStr() const { return m_workListStr; }
    bool checkFirstConnect() const { return m_checkFirstConnect; }
    const std::string& gameVersion() const { return m_gameVersion; }
    bool isSkipOpening() const { return m_isSkipOpening; }
    bool checkTestMode() const { return m_checkTestMode; }
    bool pushPermission() const { return m_pushPermission; }

    // --- Fields, in the registry's order ---
    std::unique_ptr<PlayerInfo> myPlayerInfo;
    std::array<CharPosition, 12> charPosArr;
    int m_eventStoryQuestionerGrade = 0;
    int m_backgroundImgNum = 0;
    int m_prevSceneNum = 0;
    int m_nextSceneNum = 0;
    bool m_isGamePause = false;
    bool m_isGameEnd = false;
    bool m_isFeverTime = false;
    bool m_isEventStory = false;
    bool m_isNoMoneyToPromotion = false;
    bool m_repayStudentLoan = false;
    bool m_haveCar = false;
    bool m_getMarried = false;
    bool m_haveHouse = false;
    bool m_winLotto = false;
    bool m_motherLuxuryBag = false;
    bool m_goodIconSNS = false;
    bool m_goodIconReview = false;
    bool m_goodIconBonus = false;
    bool m_goToFaceBook = false;
    bool m_goToZorvane = false;
    int m_goodIconCount = 0;
    int m_clickLowRankHardWorkCount = 0;
    bool m_checkCompanySecretSpillEvent = false;
    bool m_checkTwoJobEvent = false;
    bool m_isNewGame = false;
    bool m_isCheckAdventureTime = false;
    bool m_isCheckAdventureADTime = false;
    bool m_isCheckPartTimeJobTime = false;
    bool m_settingSound = false;
    bool m_settingEffect = false;
    bool m_settingPush = false;
    engine::DateTime m_saveTime;
    engine::DateTime m_adventureChargeTime;
    engine::DateTime m_adventureADChargeTime;
    engine::DateTime m_partTimeJobChargeTime;
    std::string m_workListStr;
    bool m_checkFirstConnect = true;
    int m_isNewGameCheckCount = 3;
    OrderedMap<int, float> m_retirementPercentList;
    OrderedMap<int, bool> m_myRetirementList;
    OrderedMap<int, bool> m_tutorialCheckList;
    OrderedMap<int, bool> m_mySubGradeList;
    std::array<int, 3> m_lowCharImgNumArr {};
    std::string m_gameVersion;
    int m_gameVersionCode = 0;
    std::string m_prevGameVersion = "v.1.0.0";
    std::vector<int> m_notiLanguagePopupCheckList;
    bool m_isSkipOpening = false;
    bool m_checkTestMode = false;
    bool m_pushPermission = false;
    float m_settingWindowScale = 1.0f;
    bool m_settingFullScreen = false;
    bool m_settingReducedFlashing = false;
    bool m_settingAwayDigest = true;
    int m_saveDataVersion = 1;
    std::map<int, std::shared_ptr<const GradeData>> gradeDataList;
    std::map<int, std::shared_ptr<const SubGradeData>> subGradeDataList;
    std::map<int, std::shared_ptr<const AdventureData>> adventureDataList;
    // In the table's order, which the default list of escape chances follows.
    OrderedMap<int, std::shared_ptr<const RetirementData>> retirementDataList;
    std::shared_ptr<const InitPlayerData> initPlayerData;
    std::shared_ptr<const EtcData> etcData;
    std::vector<std::shared_ptr<const UpgradeWorkData>> m_upgradeWorkDataList;
    std::vector<std::shared_ptr<const UpgradeTalkingData>> m_upgradeTalkingDataList;
    std::vector<std::shared_ptr<const UpgradeLeaderShipData>> m_upgradeLeaderShipDataList;
    std::vector<std::shared_ptr<const UpgradeHPData>> m_upgradeHPDataList;
    std::vector<std::shared_ptr<const OpeningStory>> m_openingStoryDataList;
    std::vector<std::shared_ptr<const TutorialTextData>> m_tutorialTextDataList;
    std::vector<std::shared_ptr<const LicenceTextData>> m_licenceTextDataList;
    std::vector<std::shared_ptr<const PushMessageData>> m_pushMessageDataList;
    std::map<int, std::map<int, std::shared_ptr<EventStoryData>>> m_eventStoryDataList;
    std::map<eAchievementType, std::shared_ptr<const AchievementData>> m_achievementDataList;

private:
    GameManager();

    // "v.{0}", or "i-v.{0}" on iOS, with the application's version.
    std::string VersionText() const;
    // The stored escape chance of an ending, adding the initial one when missing.
    float RetirementPercentOrAdd(int index, const char* operation);

    std::string m_applicationVersion;
    bool m_isIOS = false;
    int m_screenWidth = 720;
    int m_screenHeight = 1280;
    bool m_isCheating = false;
    NetworkCheck m_networkCheck;
};
