#pragma once

#include "core/CareerRecords.h"
#include "core/Defines.h"
#include "core/GameSaves.h"
#include "core/GameTables.h"
#include "core/PlayerInfo.h"
#include "core/RunFlags.h"
#include "core/SaveDataSummary.h"
#include "engine/Clock.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SaveState;

// A desk's place in the office, in the virtual frame's units.
struct CharPosition
{
    float x;
    float y;
    float z;
};

// The game-wide registry: one face over the parts that each hold one concern, the game-data
// tables (GameTables), what a player keeps across careers (CareerRecords), the flags of the
// running game (RunFlags) and the saves' forms (GameSaves), with the player and the clocks, and
// the rules that read more than one part. Only the player stays a public field (the desks'
// places are a constant).
class GameManager : public GameTables, public CareerRecords, public RunFlags
{
public:
    static GameManager& Instance();
    // A fresh registry with the initial values (tests; the game never replaces it).
    static void ResetInstance();

    // --- Lifecycle ---
    void Init();
    // Tampering found during the run (the service layer reports it); cloud and ranking
    // operations are refused afterwards.
    void ReportCheating() { m_isCheating = true; }
    bool CheckCheating(bool isShowAlertPopup) const;
    // The application's version text and platform; Init reads them.
    void SetApplicationInfo(std::string version, bool isIOS);
    // The screen's size in pixels, for the camera rules.
    void SetScreenSize(int width, int height);

    // --- The desks' work ---
    void SetWorkListStr(std::string v) { m_workListStr = std::move(v); }
    bool CheckAvailableWork() const;

    // --- Lookups that read the player or the flags along with the tables ---
    const GradeData* GetMyGradeData() const;
    const SubGradeData* GetCurrSubGradeData() const;
    const AdventureData* GetRandomAdventureData() const;
    EventStoryData* GetEventStoryData(int index) const;
    bool IsAlreadySuccessEventStory(const EventStoryData& data) const;
    bool IsValidEventStory(const EventStoryData& data) const;
    EventStoryData* GetRandomEventStoryData() const;
    const OpeningStory* GetOpeningStoryData() const;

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
    void SetPrevGameVersion(std::string v) { m_prevGameVersion = std::move(v); }
    void SetNotiLanguagePopup();
    std::string ConvertNotiLanguagePopupCheckListToString() const;
    void ConvertStringToNotiLanguagePopupCheckList(const std::string& str);
    void ClearNotiLanguagePopupCheckList() { m_notiLanguagePopupCheckList.clear(); }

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
    std::string GetInitRetirementPercents() const;

    // --- Collection records ---
    // The ending's retirement index, as GetRetirementIndex finds it.
    void AddMyRetirement(eGameEndType type, int index, bool isNew);
    using CareerRecords::AddMyRetirement;

    // --- Real-time clocks ---
    std::string GetSaveTime();
    void SetSaveTime(const std::string& saveTimeStr);
    void SetSaveTime(engine::DateTime time) { m_saveTime = time; }
    void CheckTimeAtChargingHP();
    bool CheckTimeAtGameEnd() const;
    void SetAdventureChargeTime();
    void CheckAdventureChargeTime();
    std::string GetAdventureChargeTime() const;
    void SetAdventureChargeTime(const std::string& saveTimeStr);
    void SetAdventureChargeTime(engine::DateTime time) { m_adventureChargeTime = time; }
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

    // --- Saved game: the local save and the cloud document (GameSaves) ---
    // Every local key, then one flush; false when the flush failed (nothing of it written).
    bool SaveGameData() { return m_saves.SaveGameData(); }
    void LoadDataFromLocal() { m_saves.LoadDataFromLocal(); }
    // The encrypted cloud document; "" without a player.
    std::string GetSaveData() { return m_saves.GetSaveData(); }
    // True when the document was taken; otherwise nothing at all has changed. A document that
    // CheckSaveData refuses is not taken.
    bool LoadDataFromServer(const std::string& str) { return m_saves.LoadDataFromServer(str); }
    // Why the cloud document holds no career this game can play, as one line ("it does not
    // decrypt", "player.money: \"-5\" is outside 0 to 2147483647", a grade or title without a
    // row, more upgrades bought than a ladder has); none when it can be taken.
    std::optional<std::string> CheckSaveData(const std::string& str) const { return m_saves.CheckSaveData(str); }
    // Deletes every local key and its checks; the state in memory stays.
    void ClearSaveData() { GameSaves::ClearSaveData(); }
    void AddSaveDataVersion() { m_saveDataVersion += 1; }
    void SetSaveDataVersion(int v) { m_saveDataVersion = v; }
    // The career a cloud document holds, or none when it does not decrypt and parse.
    static std::optional<SaveDataSummary> ReadSaveDataSummary(const std::string& str)
    {
        return GameSaves::ReadSaveDataSummary(str);
    }
    // After a career end or a promotion: a copy of the cloud document in backups/ of the
    // data folder (the newest 20 are kept). False, with a warning, when it cannot be written.
    bool SaveBackup() { return m_saves.SaveBackup(); }
    // Every saved value of the player, the parts and the clocks (stamps the save time), and
    // back in the order the loads take them: a new player, then the other fields.
    SaveState CaptureSaveState();
    void ApplySaveState(const SaveState& state);

    // --- Read-only properties ---
    // True while the adventure stock is below its maximum (also kept in the field).
    bool isCheckAdventureTime();
    engine::DateTime saveTime() const { return m_saveTime; }
    engine::DateTime adventureChargeTime() const { return m_adventureChargeTime; }
    engine::DateTime adventureADChargeTime() const { return m_adventureADChargeTime; }
    engine::DateTime partTimeJobChargeTime() const { return m_partTimeJobChargeTime; }
    const std::string& workListStr() const { return m_workListStr; }
    const std::string& gameVersion() const { return m_gameVersion; }
    int gameVersionCode() const { return m_gameVersionCode; }
    const std::string& prevGameVersion() const { return m_prevGameVersion; }
    int saveDataVersion() const { return m_saveDataVersion; }

    // The office place of each grade's desk: entry g - 1 belongs to grade g.
    static constexpr std::array<CharPosition, 12> charPosArr { { { 200, -340, 0 }, { 40, -340, 0 }, { -120, -340, 0 },
        { -280, -340, 0 }, { 210, -160, 0 }, { 50, -160, 0 }, { -130, -160, 0 }, { -290, -160, 0 }, { 200, 10, 0 },
        { -30, 10, 0 }, { -270, 10, 0 }, { 10, 150, 0 } } };

    std::unique_ptr<PlayerInfo> myPlayerInfo;

private:
    GameManager();

    // "v.{0}", or "i-v.{0}" on iOS, with the application's version.
    std::string VersionText() const;
    // The stored escape chance of an ending, adding the initial one when missing.
    float RetirementPercentOrAdd(int index, const char* operation);

    engine::DateTime m_saveTime;
    engine::DateTime m_adventureChargeTime;
    engine::DateTime m_adventureADChargeTime;
    engine::DateTime m_partTimeJobChargeTime;
    std::string m_workListStr;
    int m_gameVersionCode = 0;
    std::string m_prevGameVersion = "v.1.0.0";
    std::vector<int> m_notiLanguagePopupCheckList;
    int m_saveDataVersion = 1;
    std::string m_gameVersion;
    std::string m_applicationVersion;
    bool m_isIOS = false;
    int m_screenWidth = 720;
    int m_screenHeight = 1280;
    bool m_isCheating = false;
    NetworkCheck m_networkCheck;
    GameSaves m_saves { *this };
};
