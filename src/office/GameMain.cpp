/*
 * Drives the office scene from opening to saving. Awake clears flow state left in GameManager and
 * takes the player from it; a null player later means that there is no career to act on, and
 * ticking, saving and taking work are skipped. Start finds the player's desk, connects the bars
 * and begins the timers. Update then drops a replaced player, runs the registered updates, and
 * handles either the Back key or the timers. Coworker requests raise a shared count, and when the
 * last one is closed the no-work countdown begins.
 */
#include "office/GameMain.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/Desk.h"
#include "office/MessageManager.h"
#include "office/MyCharacter.h"
#include "office/OfficeBottomBar.h"
#include "office/OfficeTopBar.h"
#include "office/OfficeView.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/SoundManager.h"
#include "uikit/PopupManager.h"

#include <charconv>

namespace
{

// Seconds of running play, as the timer stands still during a pause, fever time or an ending.
constexpr float kWeatherInterval = 60.0f;
constexpr float kScreenShotDelay = 0.1f;

} // namespace

float GameMain::FrameTime() const
{
    return GetWorld().GetTime().DeltaTime();
}

void GameMain::Awake()
{
    GameManager& gm = GameManager::Instance();
    // An earlier office of this process may have been left in the middle of a flow.
    gm.SetGameResume();
    gm.EndFeverTime();
    gm.SetEventStory(false);
    gm.SetEventStoryQuestionerGrade(0);

    // The output's own size: the office may be the first scene a window shows.
    m_cameraList.Apply(GetWorld());
    if (m_version)
        m_version->SetText(gm.gameVersion());
    PopupManager::Instance().SetPopupUIRoot(m_UIPopupRoot.Get());
    // A plain pointer to an object that GameManager owns, which is why ForgetReplacedCareer has to
    // compare it again later.
    m_myPlayerInfo = gm.myPlayerInfo.get();
    if (!m_myPlayerInfo)
    {
        engine::Log::Warning("GameMain:: Awake - myPlayerInfo is null.");
        return;
    }
    // Grade n needs at least n desks: a player of grade 4 with three desks stops here, before the
    // piles and characters are set up.
    if (static_cast<int>(deskList.size()) < m_myPlayerInfo->grade())
    {
        engine::Log::Warning(engine::Format("GameMain:: Awake - deskList is shorter than the grade. grade: {0}, "
                                            "deskList: {1}",
            m_myPlayerInfo->grade(), static_cast<int>(deskList.size())));
        return;
    }
    SetWorkListStr();
    CharactersInit();
}

void GameMain::OnEnable()
{
    // Creation activates the object too, so this is the one place: HP regained while away is
    // added once per absence.
    GameManager::Instance().CheckTimeAtChargingHP();
}

void GameMain::Start()
{
    GameManager& gm = GameManager::Instance();
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(eSceneType::GameMain);
    MessageManager::Instance().AttachListener(eMessageReceiver::GameMain, this);
    if (m_myPlayerInfo)
    {
        // ClickHelp and ReturnMyDesk both work on this desk and skip their desk step while it is
        // empty.
        m_myDesk = DeskAt(m_myPlayerInfo->grade());
        RePositionCharacters();
    }
    InstallBarCallbacks();
    if (background)
        background->SetSpriteName(engine::Format("Background{0:00}", gm.backgroundImgNum()));
    if (backgroundWhite)
        backgroundWhite->SetColor(gm.backgroundImgNum() > 3
                ? engine::Color { 146 / 255.0f, 110 / 255.0f, 89 / 255.0f, 1 }
                : engine::Color { 1, 1, 1, 1 });

    if (alertLabel)
        alertLabel->SetText(LocalizeManager::Instance().Get("YouCanNotGetAnyMoreWork"));
    if (alert)
    {
        m_alertTA = alert->GetComponent<engine::TweenAlpha>();
        m_alertTP = alert->GetComponent<engine::TweenPosition>();
        // The place where the scene put the alert becomes the start of its movement.
        if (m_alertTP)
            m_alertTP->SetFrom(alert->GetTransform().LocalPosition());
        alert->SetActive(false);
    }
    // Count and limit both begin with the same frame time, so exactly the interval lies between
    // them: at 0.02 seconds a frame, the count runs from 0.02 to past 60.02.
    m_weatherTime = FrameTime();
    m_weatherPassTime = FrameTime() + kWeatherInterval;
    RefreshCompanyWeather();

    // Done last, when the desk, the callbacks and the alert are ready. CheckGameEnd is asked only
    // if CheckTimeAtGameEnd has passed.
    if (m_myPlayerInfo && gm.CheckTimeAtGameEnd() && gm.CheckGameEnd(eGameEndType::LongTimeNoSee, 12))
        ShowGameEnd(eGameEndType::LongTimeNoSee, 12);
}

// Compares the pointers without reading the old player. Update, pause and quit call this before
// they use the player.
void GameMain::ForgetReplacedCareer()
{
    // A career loaded from the cloud replaces the player under this office, which lives on
    // until the loading scene takes over: from then on it plays, pays and saves nothing, or
    // its old desks' piles would go into the loaded career.
    if (m_myPlayerInfo && m_myPlayerInfo != GameManager::Instance().myPlayerInfo.get())
        m_myPlayerInfo = nullptr;
}

void GameMain::Update()
{
    m_cameraList.Refresh(GetWorld());
    ForgetReplacedCareer();
    // Runs even while the game is paused, and after the player check, so that updates calling back
    // into this office already find a replaced player gone.
    UpdateManager::Instance().Kw_OnUpdate();
    // A Back press takes the whole frame, so the timers do not advance in it.
    if (GetWorld().WasPressed(engine::InputEvent::Type::Back))
    {
        HandleBackKey();
        return;
    }
    const GameManager& gm = GameManager::Instance();
    if (gm.isGamePause() || gm.isFeverTime() || gm.isGameEnd() || !m_myPlayerInfo)
        return;
    TickTimers();
}

void GameMain::HandleBackKey()
{
    GameManager& gm = GameManager::Instance();
    // A tutorial over another popup goes first.
    if (PopupManager::Instance().CloseForBackKey())
        return;
    if (gm.isFeverTime() || m_isClickBackButton || gm.isGameEnd() || !m_myPlayerInfo)
        return;
    // The first press only warns that leaving can end the career; the next one takes the chance.
    if (!gm.GetTutorialCheck(RISKY_BUTTONS_TUTORIAL))
    {
        gm.ShowTutorialPopupAtGameMain(RISKY_BUTTONS_TUTORIAL);
        return;
    }
    // Blocks further Back presses until the exit popup's close callback clears it. If an ending
    // starts instead, this method leaves both the flag and the pause set.
    m_isClickBackButton = true;
    gm.SetGamePause();
    // A drawn ending can still be refused by ShowGameEnd, and then the normal exit goes on.
    if (gm.CheckGameEnd(eGameEndType::EarlyLeaveWork, 16) && ShowGameEnd(eGameEndType::EarlyLeaveWork, 16))
        return;
    // Saved before the popup opens, so the progress is stored whatever the player answers.
    SaveWorkList();
    const auto close = [this]
    {
        m_isClickBackButton = false;
        GameManager::Instance().SetGameResume();
    };
    // Without a popup nothing else would call close, and the game would stay paused.
    if (!OfficeView::Get().ShowExit(close))
        close();
}

void GameMain::TickTimers()
{
    GameManager& gm = GameManager::Instance();
    if (m_checkNoWork)
    {
        if (m_time > m_passTime && m_totalHelpCount <= 0)
        {
            // Cleared before the check, so the ending is tried once per idle spell, until
            // CheckNoWork sets the flag again.
            m_checkNoWork = false;
            if (gm.CheckGameEnd(eGameEndType::NoWork, 3))
                ShowGameEnd(eGameEndType::NoWork, 3);
        }
        else
            m_time += FrameTime();
    }
    m_weatherTime += FrameTime();
    if (m_weatherTime > m_weatherPassTime)
    {
        m_weatherTime = FrameTime();
        m_weatherPassTime = FrameTime() + kWeatherInterval;
        RefreshCompanyWeather();
    }
}

void GameMain::SaveWorkList()
{
    GameManager& gm = GameManager::Instance();
    // GameManager must receive the current piles before it saves, or the save would hold an older
    // list.
    gm.SetWorkListStr(GetWorListStr());
    gm.SaveGameData();
}

void GameMain::OnApplicationPause(bool)
{
    // Both directions save; the iPhone's early-leave check has no desktop counterpart.
    ForgetReplacedCareer();
    if (m_myPlayerInfo)
        SaveWorkList();
}

void GameMain::OnApplicationQuit()
{
    ForgetReplacedCareer();
    if (m_myPlayerInfo)
        SaveWorkList();
}

void GameMain::OnMessage(eMessageType msgType, const std::string& msgValue)
{
    switch (msgType)
    {
    case eMessageType::Test_StartFeverTime:
        if (GameManager::Instance().isFeverTime())
            break;
        GameManager::Instance().SetGamePause();
        StartFeverTime();
        break;
    case eMessageType::Test_StartSubGrade:
    {
        int value = 0;
        const auto [end, error] = std::from_chars(msgValue.data(), msgValue.data() + msgValue.size(), value);
        // The whole text must be a number: "3" is taken, while "3a" and an empty text are refused.
        if (error != std::errc() || end != msgValue.data() + msgValue.size())
        {
            engine::Log::Warning("GameMain:: OnMessage - msgValue is not a number. msgValue: " + msgValue);
            break;
        }
        StartSubGrade(static_cast<eSubGrade>(value));
        break;
    }
    case eMessageType::Test_UpgrdaeGrade:
        ShowSuccessPopup();
        break;
    case eMessageType::Test_StartEventStory:
        StartTestEventStory(msgValue == "1");
        break;
    default:
        break;
    }
}

void GameMain::RestartNoWorkTimer()
{
    m_time = FrameTime();
    m_passTime = FrameTime() + CHECK_NO_WORK_TIME;
}

// Counts one more open request and stops the no-work rule. Each request must later be closed once
// through CheckNoWork, which ClickHelp and CheckNotWork call, or the count stays above zero and
// the rule never starts.
void GameMain::StartHelp()
{
    GameManager::Instance().ShowTutorialPopupAtGameMain(1);
    m_checkNoWork = false;
    m_totalHelpCount += 1;
    RestartNoWorkTimer();
}

void GameMain::StartSleep()
{
    GameManager::Instance().ShowTutorialPopupAtGameMain(2);
    m_checkNoWork = false;
    m_totalHelpCount += 1;
    RestartNoWorkTimer();
}

// Closes one request. With two open, the first call leaves the rule off and the second starts a
// fresh countdown of CHECK_NO_WORK_TIME.
void GameMain::CheckNoWork()
{
    m_totalHelpCount -= 1;
    if (m_totalHelpCount <= 0)
    {
        m_checkNoWork = true;
        RestartNoWorkTimer();
    }
}

void GameMain::CheckNotWork()
{
    CheckNoWork();
    // Counted for players who already hold a title too, although only those without one can get
    // the title below.
    m_notWorkCount += 1;
    if (!m_myPlayerInfo || m_myPlayerInfo->subGrade() != static_cast<int>(eSubGrade::None))
        return;
    const SubGradeData* data = GameManager::Instance().GetSubGradeData(static_cast<int>(eSubGrade::SalaryThief));
    // The test for zero protects the remainder. With a checkNum of 5, the chance is drawn at the
    // 5th, 10th and 15th count.
    if (!data || data->checkNum() == 0 || m_notWorkCount % data->checkNum() != 0)
        return;
    if (engine::Random::Instance().Chance(static_cast<float>(data->percent())))
        StartSubGrade(eSubGrade::SalaryThief);
}

void GameMain::ClickHelp(int grade, int workCount)
{
    if (!m_myPlayerInfo)
        return;
    const GradeData* data = GameManager::Instance().GetMyGradeData();
    // With 8 items held and 10 allowed, 2 more are accepted and 3 are refused. A refusal returns
    // before CheckNoWork, so the request stays open.
    if (!data || m_myPlayerInfo->currWorkCount() + workCount > data->availableWork())
    {
        if (alert)
        {
            alert->SetActive(true);
            for (engine::UITweener* tween :
                { static_cast<engine::UITweener*>(m_alertTA.Get()), static_cast<engine::UITweener*>(m_alertTP.Get()) })
                if (tween)
                {
                    // Both tweens are rewound, so another refused tap replays the alert from its
                    // start.
                    tween->ResetToBeginning();
                    tween->PlayForward();
                }
        }
        return;
    }
    // The player's count and the desk's pile are kept separately, so both are raised by the same
    // amount.
    m_myPlayerInfo->AddWork(workCount);
    // The handed-over items wait on the desk until the avatar is back.
    if (Desk* desk = m_myDesk.Get())
        desk->AddWork(static_cast<eGrade>(grade), workCount, -1);
    if (MyCharacter* avatar = myCharcter.Get())
        avatar->MovePostion(grade);
    RestartReturnMyDesk();
    CheckNoWork();
}

void GameMain::RestartReturnMyDesk()
{
    // Repeated taps share one return, timed from the last: taps at 0 and 0.3 seconds bring the
    // avatar back at 0.8. The name must match the one given to Invoke, or the earlier call would
    // still run.
    if (m_isStanbyReturn)
        CancelInvoke("ReturnMyDesk");
    Invoke([this] { ReturnMyDesk(); }, RETURN_MY_DESK_TIME, "ReturnMyDesk");
    m_isStanbyReturn = true;
}

void GameMain::ReturnMyDesk()
{
    if (Desk* desk = m_myDesk.Get())
        desk->DoWork();
    if (MyCharacter* avatar = myCharcter.Get(); avatar && m_myPlayerInfo)
        avatar->MoveMyPosition(m_myPlayerInfo->grade());
    // From here no call is pending, so the next request has nothing to cancel.
    m_isStanbyReturn = false;
}

void GameMain::OnFinishedAlertObj()
{
    if (alert)
        alert->SetActive(false);
    // Rewound while hidden, so the alert does not reappear in its finished state.
    if (m_alertTA)
        m_alertTA->ResetToBeginning();
    if (m_alertTP)
        m_alertTP->ResetToBeginning();
}

bool GameMain::isAlertShown() const
{
    return alert && alert->ActiveSelf();
}

void GameMain::RefreshTop()
{
    if (OfficeTopBar* top = uiTop.Get())
        top->Refresh();
}

// The callbacks hold this office, so the bars may call them only while it exists. A missing bar is
// skipped without affecting the other.
void GameMain::InstallBarCallbacks()
{
    if (OfficeTopBar* top = uiTop.Get())
        top->SetGameEndCallback([this](eGameEndType type, int index) { ShowGameEnd(type, index); });
    OfficeBottomBar* bottom = uiBottom.Get();
    if (!bottom)
        return;
    bottom->SetGameEndCallback([this](eGameEndType type, int index) { ShowGameEnd(type, index); });
    bottom->SetUITopRefreshCallback([this] { RefreshAfterBottomBar(); });
    bottom->SetCheckAddMoneyAchievementCallback([this](int addMoney) { CheckAddMoneyAchievement(addMoney); });
    bottom->SetStartSubGradeCallback([this](eSubGrade subGrade) { StartSubGrade(subGrade); });
}

void GameMain::RefreshAfterBottomBar()
{
    // A career that ended under the bar's screen is reviewed no more.
    if (GameManager::Instance().isGameEnd())
        return;
    RefreshTop();
    CheckAddMoneyAchievement(0);
    if (!CheckPromotion())
        return;
    // Paused before the review opens, so the timers do not run behind it.
    GameManager::Instance().SetGamePause();
    ShowPromotion();
}

void GameMain::ShowScreenShotPopup()
{
    // The popup takes the last frame drawn: a moment later, as the camera button does, so the
    // picture is the office and not the story that has just closed.
    Invoke(
        []
        {
            // Resumes the game when the popup closes, or at once if it could not be shown, since
            // the pause would otherwise remain.
            const auto close = [] { GameManager::Instance().SetGameResume(); };
            if (!OfficeView::Get().ShowScreenShot(LocalizeManager::Instance().Get("Camera"), close))
                close();
        },
        kScreenShotDelay, "ShowScreenShotPopup");
}
