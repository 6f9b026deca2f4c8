#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "office/IMessageable.h"
#include "office/SceneCameras.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class TweenAlpha;
class TweenPosition;
class UILabel;
class UISprite;
} // namespace engine

class Character;
class CompanyWeather;
class Desk;
class EmployerCharacter;
class MyCharacter;
class SecretaryCharacter;
class OfficeBottomBar;
class OfficeTopBar;
class EventStoryData;
class PlayerInfo;

// The office scene's controller: the work loop, the payouts and what they start (promotion
// reviews, fever time, event stories, titles and the endings of a career).
// Its operations are split over GameMain*.cpp by the part of the loop they belong to.
class GameMain : public engine::Component, public IMessageable
{
public:
    static constexpr float RETURN_MY_DESK_TIME = 0.5f;
    static constexpr float CHECK_NO_WORK_TIME = 10.0f;

    // --- Scene references, set by the scene builder ---
    SceneCameras m_cameraList;
    engine::ObjectRef<engine::UILabel> m_version;
    engine::ObjectRef<engine::GameObject> m_UIPopupRoot;
    engine::ObjectRef<engine::UISprite> background;
    engine::ObjectRef<engine::UISprite> backgroundWhite;
    engine::ObjectRef<engine::GameObject> alert;
    engine::ObjectRef<engine::UILabel> alertLabel;
    engine::ObjectRef<CompanyWeather> companyWeather;
    engine::ObjectRef<OfficeTopBar> uiTop;
    engine::ObjectRef<OfficeBottomBar> uiBottom;
    engine::ObjectRef<MyCharacter> myCharcter;
    engine::ObjectRef<EmployerCharacter> employerChar;
    engine::ObjectRef<SecretaryCharacter> secretaryChar;
    // One per grade, in grade order: characterList[i] sits at deskList[i].
    std::vector<engine::ObjectRef<Character>> characterList;
    std::vector<engine::ObjectRef<Desk>> deskList;

    // --- Start-up, tick and application events ---
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnMessage(eMessageType msgType, const std::string& msgValue) override;

    // --- The piles and the people ---
    void SetWorkListStr();
    std::string GetWorListStr() const;
    void CharactersInit();
    void RePositionCharacters();
    void RefreshCompanyWeather();
    // Installs the bars' callbacks.
    void InstallBarCallbacks();
    // What the bottom bar runs after it changed the player's state.
    void RefreshAfterBottomBar();

    // --- Coworker requests and the no-work rule ---
    void StartHelp();
    void StartSleep();
    void CheckNoWork();
    void CheckNotWork();
    void ClickHelp(int grade, int workCount);
    void ReturnMyDesk();
    void OnFinishedAlertObj();

    // --- Desk taps and payouts ---
    void ClickMyDesk();
    void RemoveWork(int grade, int workCount, int remainWorkCount, int rewardMoney, int rewardExp);
    void RemoveLowRankWork(int grade, int workCount, int remainWorkCount, int rewardMoney, int rewardExp);
    void AddLowRankWork(int grade);
    void ClickHardWorkLowRank(int grade);
    void CheckAddMoneyAchievement(int addMoney);

    // --- Promotion, fever time and titles ---
    bool CheckPromotion() const;
    void ShowPromotion();
    void ShowSuccessPopup();
    void ClosePromotionSuccessPopup();
    void ShowFailPopup();
    bool CheckFeverTime() const;
    bool CheckFeverTimeTutorial() const;
    void ShowFeverTimeTutorial();
    // Opens the fever popup; its close starts fever time with the boss's walk, whose end
    // ends it.
    void StartFeverTime();
    void EndFeverTime();
    void StartCharacterAnimation();
    void StartSubGrade(eSubGrade subGrade);
    void ClosePromotionHiddenSuccessPopup();
    bool CheckSubGradeAngelDevil(eSubGrade subGrade, eRankType rankType);

    // --- Endings ---
    // True when the ending started; false when it was refused (an ending already running, or
    // a President who is not retiring of his own will): the caller then goes on.
    bool ShowGameEnd(eGameEndType type, int index);
    // retirementIndex is the ending's row, taken before the career was reset.
    void CloseGameEnd(eGameEndType type, int index, int retirementIndex, float prevPercent, float nextPercent,
        const std::string& gradeStr, int subGrade, int severancePay);
    void CloseResultPopup(eGameEndType type);
    void ShowScreenShotPopup();
    // The result's title and description of an ending whose row is retirementIndex.
    static std::pair<std::string, std::string> ResultTitleAndDesc(eGameEndType type, int index, int retirementIndex);

    // --- Event stories ---
    bool CheckEventStory() const;
    void StartEventStory();
    void ShowEventStory(int eventStoryIndex, const std::string& charImgPath);
    void OnClickShowEventStoryOk(int eventStoryIndex, const std::string& gradeName);
    void OnClickShowEventStoryCancel(int eventStoryIndex, const std::string& gradeName);
    // The test panel's event story: one of the player's rank asked now, as a payout would
    // start it; with open, its questioner is tapped at once and the story shows.
    void StartTestEventStory(bool open);
    // The reward line of an Ok answer, with its effects applied; sets isShare for the good
    // icon of the social network. Exposed for the reward table's tests.
    std::string ApplyOkRewards(int eventStoryIndex, std::string& answer, bool& isShare);
    std::string ApplyCancelRewards(const EventStoryData& story, bool& isGameEnd);

    // --- Read-only properties ---
    int totalHelpCount() const { return m_totalHelpCount; }
    int notWorkCount() const { return m_notWorkCount; }
    bool checkNoWork() const { return m_checkNoWork; }
    bool isClickBackButton() const { return m_isClickBackButton; }
    bool isAlertShown() const;
    Desk* myDesk() const { return m_myDesk.Get(); }
    Character* CharacterAt(int grade) const;
    Desk* DeskAt(int grade) const;

private:
    float FrameTime() const;
    // Lets go of the player once the registry holds another career (a cloud load).
    void ForgetReplacedCareer();
    // The desks and coworkers that are still there, in grade order.
    std::vector<Desk*> Desks() const;
    std::vector<Character*> Characters() const;
    void RestartNoWorkTimer();
    // The avatar's return to its desk, restarted rather than stacked.
    void RestartReturnMyDesk();
    void HandleBackKey();
    void TickTimers();
    // Out of HP with work left may end the career; true when it did.
    bool EndsAtOverWork();
    void FinishEventStoryOk(bool isShare, eRankType rank);
    // Marks the story's questioner (a coworker or the avatar); false when it has none.
    bool AskEventStory(const EventStoryData& story);
    // The tap on the marked questioner.
    void TapEventStoryQuestioner();
    // Pauses and opens fever time, with its tutorial first if the player has not seen it.
    void OpenFeverTime();
    void BeginFeverTime();
    // The success popup of a promotion; severanceBefore is the previous grade's pay.
    void ShowPromotionSuccess(int severanceBefore);
    // Promotions and titles share one success popup, and a part-time job can end into both (a
    // review and a title at once): the second waits until the first is closed.
    void ShowSuccessInTurn(std::function<void()> show);
    void ShowNextSuccess();
    void ShowResult(eGameEndType type, int index, int retirementIndex, float prevPercent, float nextPercent,
        const std::string& gradeStr, int subGrade, int severancePay);
    // The top bar shows the player's state again.
    void RefreshTop();
    void SaveWorkList();

    float m_time = 0.0f;
    float m_passTime = 0.0f;
    bool m_checkNoWork = false;
    float m_weatherTime = 0.0f;
    float m_weatherPassTime = 0.0f;
    int m_totalHelpCount = 0;
    int m_notWorkCount = 0;
    int m_checkAngelCount = 0;
    int m_checkDevilCount = 0;
    bool m_isStanbyReturn = false;
    bool m_isClickBackButton = false;
    PlayerInfo* m_myPlayerInfo = nullptr;
    engine::ObjectRef<Desk> m_myDesk;
    engine::ObjectRef<engine::TweenAlpha> m_alertTA;
    engine::ObjectRef<engine::TweenPosition> m_alertTP;
    std::vector<std::function<void()>> m_waitingSuccesses;
    // A promotion above grade 5 was closed: its tutorial shows once no success popup waits.
    bool m_isStandbyPromotionTutorial = false;
};
