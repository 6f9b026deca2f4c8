/*
 * Runs the title scene from start-up to the tap on Play. Start brings the services up on a first
 * connect, loads the career and the texts, then hides the title pieces and leaves named timers to
 * reveal them one after another. Update handles the back key and moves the clouds and buildings in
 * small fixed steps, paced by two accumulating clocks. A tap on Play sets m_isPause, which stops
 * the scrolling and blocks a second tap, and then picks the next scene. The start-up error lives
 * outside the component, so it can be read without a StartMenu instance.
 */
#include "scenes/StartMenu.h"

#include "core/GameManager.h"
#include "core/XMLManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "platform/SoundManager.h"
#include "ui/CommonPopup.h"
#include "ui/SettingPopup.h"
#include "uikit/PopupManager.h"

namespace
{

constexpr float kTitleTextMaxWidth = 650.0f;
constexpr float kTitleText01X = -240.0f;
constexpr engine::Vec3 kBtnStartFrom { 900, -360, 0 };
constexpr engine::Vec3 kBtnStartTo { 0, -360, 0 };
constexpr float kCloudWrapX = 500.0f;

// A function-local static, built on first use and shared by StartServices, StartupError and
// ClearStartupError. It stays set until it is cleared.
std::optional<std::string>& StartupErrorText()
{
    static std::optional<std::string> error;
    return error;
}

// The instance comes as a pointer and may be null, so callers test it before use.
SoundManager* Sound()
{
    return SoundManager::Instance();
}

void PlayEffect(eEffectSoundType type)
{
    if (SoundManager* sound = Sound())
        sound->PlayEffect(type);
}

} // namespace

const std::optional<std::string>& StartMenu::StartupError()
{
    return StartupErrorText();
}

void StartMenu::ClearStartupError()
{
    StartupErrorText().reset();
}

void StartMenu::Start()
{
    LocalizeManager::Instance().Init();
    // The && keeps StartServices from running on later visits to the title. When it fails, Start
    // ends here with no timer scheduled and no career loaded.
    if (GameManager::Instance().checkFirstConnect() && !StartServices(GetWorld(), GetGameObject().Parent()))
        return;
    GameManager& g = GameManager::Instance();
    g.LoadDataFromLocal();
    // The window takes the player's saved size and full screen.
    SettingPopup::ApplyWindowMode();
    LocalizeManager::Instance().LoadLocalization();
    if (SoundManager* sound = Sound())
    {
        sound->Init();
        sound->PlayBGM(eSceneType::StartMenu);
    }
    m_cameraList.Apply(GetWorld());
    if (m_version)
        m_version->SetText(g.gameVersion());
    if (m_UIPopupRoot)
        PopupManager::Instance().SetPopupUIRoot(m_UIPopupRoot.Get());
    if (characterGroup)
        characterGroup->SetActive(true);
    // The order of these two does not show on screen: the earliest timer fires after a second,
    // long after PrepareTitle has hidden everything.
    ScheduleTitle();
    PrepareTitle();
    // Level 2 and up is the exact opposite of the first-career test in InitPluginManager, so one
    // start shows either the version notice or the cloud wait. The notice is checked first because
    // InitPluginManager ends by calling SetPrevGameVersion and SetNotiLanguagePopup.
    if (g.myPlayerInfo && g.myPlayerInfo->level() >= 2)
        ShowNotiPopup();
    InitPluginManager();
}

bool StartMenu::StartServices(engine::World& world, engine::GameObject* soundParent)
{
    GameManager::Instance().Init();
    const DataLoadResult tables = XMLManager::Instance().Init();
    if (!tables.ok())
    {
        // Stored before logging, since the log line reads the text back from there.
        StartupErrorText() = tables.error->Describe();
        engine::Log::Error("StartMenu:: Start - the game data does not load. " + *StartupErrorText());
        world.RequestQuit();
        return false;
    }
    if (engine::GameObject* sound = world.Instantiate("Prefabs/SoundManager", soundParent))
        sound->GetTransform().SetLocalScale({ 1, 1, 1 });
    return true;
}

void StartMenu::ScheduleTitle()
{
    // Seconds from Start: first text at 1.0, second at 1.5, button and first sparkle at 2.0.
    // Sparkles follow every 0.3, so the scene's six come round again after 1.8, longer than the
    // 0.9 each one takes to fade.
    Invoke([this] { StartTitleTextAni01(); }, 1.0f, "StartTitleTextAni01");
    Invoke([this] { StartTitleTextAni02(); }, 1.5f, "StartTitleTextAni02");
    Invoke([this] { StartBtnStart(); }, 2.0f, "StartBtnStart");
    InvokeRepeating([this] { StartTitleEffect(); }, 2.0f, 0.3f, "StartTitleEffect");

    // Both clocks start at the current frame time and their limits lie one pass time beyond it,
    // the same state UpdateScrolling restores after each step.
    const float delta = GetWorld().GetTime().DeltaTime();
    m_cloudTime = delta;
    m_buildingTime = delta;
    m_cloudPassTime = delta + CLOUD_PASS_TIME;
    m_buildingPassTime = delta + BUILDING_PASS_TIME;
    // One speed per cloud, matched by index in StartCloudAni.
    for (std::size_t i = 0; i < cloudList.size(); ++i)
        m_cloudSpeed.push_back(engine::Random::Instance().RangeFloat(0.1f, 0.2f));
    // One speed per building row, far to near; the nearest moves eight times as fast as the
    // farthest, which gives the depth.
    m_buildingSpeed = { 0.05f, 0.2f, 0.4f };
}

void StartMenu::PrepareTitle()
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    for (std::size_t i = 0; i < titleTextList.size(); ++i)
    {
        engine::UISprite* text = titleTextList[i].Get();
        if (!text)
            continue;
        // The text table supplies a picture name here, so each language can have its own title
        // art. Index 0 asks for Img_TitleText01.
        text->SetSpriteName(texts.Get(engine::Format("Img_TitleText{0:00}", static_cast<int>(i + 1))));
        text->MakePixelPerfect();
        text->GetGameObject().SetActive(false);
        if (static_cast<float>(text->Width()) > kTitleTextMaxWidth)
        {
            // Tying the height to the width makes the next call shrink both: 1300 by 400 becomes
            // 650 by 200. The ratio is then set free again.
            text->SetKeepAspectRatio(engine::AspectRatioSource::BasedOnWidth);
            text->SetWidth(static_cast<int>(kTitleTextMaxWidth));
            text->SetKeepAspectRatio(engine::AspectRatioSource::Free);
        }
    }
    if (btnStart)
    {
        btnStart->SetActive(false);
        if (auto* face = btnStart->GetComponent<engine::UISprite>())
        {
            face->SetSpriteName(texts.Get("Img_BtnStart"));
            face->MakePixelPerfect();
        }
    }
    for (const auto& effect : titleEffectList)
        if (effect)
            effect->GetGameObject().SetActive(false);
}

void StartMenu::StartTitleTextAni01()
{
    if (titleTextList.empty() || !titleTextList[0])
        return;
    engine::UISprite& text = *titleTextList[0];
    text.GetGameObject().SetActive(true);
    PlayEffect(eEffectSoundType::TitleEffect01);
    // Only x changes; y and z stay as the scene placed them. The group stands at x 240, so -240
    // brings the text to the centre of the screen. The position is set directly as well, so the
    // text is in place even without a tween.
    engine::Vec3 position = text.GetTransform().LocalPosition();
    position.x = kTitleText01X;
    text.GetTransform().SetLocalPosition(position);
    if (auto* tween = text.GetGameObject().GetComponent<engine::TweenPosition>())
    {
        tween->SetTo(position);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void StartMenu::StartTitleTextAni02()
{
    if (titleTextList.size() < 2 || !titleTextList[1])
        return;
    engine::UISprite& text = *titleTextList[1];
    PlayEffect(eEffectSoundType::TitleEffect02);
    text.GetGameObject().SetActive(true);
    text.GetTransform().SetLocalPosition({ 0, 0, 0 });
    if (auto* tween = text.GetGameObject().GetComponent<engine::TweenScale>())
    {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void StartMenu::StartBtnStart()
{
    if (!btnStart)
        return;
    btnStart->SetActive(true);
    if (auto* tween = btnStart->GetComponent<engine::TweenPosition>())
    {
        // The scene builder gives this tween only its duration and easing, so both ends must be
        // set before it plays. Its finish handler calls OnFinishedBtnStart.
        tween->SetFrom(kBtnStartFrom);
        tween->SetTo(kBtnStartTo);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void StartMenu::OnFinishedBtnStart()
{
    // The slide starts at 2.0 seconds and lasts 0.5, so the first bounce comes at about 4.5.
    Invoke([this] { StartBtnStartAni(); }, 2.0f, "StartBtnStartAni");
}

void StartMenu::StartBtnStartAni()
{
    // Bounces once at once, then 2 seconds later and every 5 seconds after that: about 4.5, 6.5,
    // 11.5 and so on.
    ReStartBtnStartAni();
    InvokeRepeating([this] { ReStartBtnStartAni(); }, 2.0f, 5.0f, "ReStartBtnStartAni");
}

void StartMenu::ReStartBtnStartAni()
{
    if (!btnStartClip)
        return;
    // Rewinds before playing, so each bounce starts from normal size. The clip's own finish
    // handler plays it back down.
    btnStartClip->Sample(0.0f, false);
    btnStartClip->PlayForward();
}

void StartMenu::StartTitleEffect()
{
    // An empty list must leave here, or the remainder at the end would divide by zero.
    if (titleEffectList.empty())
        return;
    if (m_titleEffectIndex >= static_cast<int>(titleEffectList.size()))
        m_titleEffectIndex = 0;
    if (engine::UISprite* effect = titleEffectList[static_cast<std::size_t>(m_titleEffectIndex)].Get())
    {
        engine::GameObject& object = effect->GetGameObject();
        object.SetActive(true);
        if (auto* alpha = object.GetComponent<engine::TweenAlpha>())
        {
            alpha->Sample(0.0f, false);
            alpha->PlayForward();
        }
        if (auto* scale = object.GetComponent<engine::TweenScale>())
        {
            scale->Sample(0.0f, false);
            scale->PlayForward();
        }
    }
    // Moves on even when the slot held no sprite, so one missing sparkle does not stall the cycle.
    m_titleEffectIndex = (m_titleEffectIndex + 1) % static_cast<int>(titleEffectList.size());
}

void StartMenu::Update()
{
    UpdateManager::Instance().Kw_OnUpdate();
    m_cameraList.Refresh(GetWorld());
    if (GetWorld().WasPressed(engine::InputEvent::Type::Back))
    {
        // With a popup open, Back closes the topmost one and the rest of this frame is skipped.
        // The exit question therefore appears only when nothing else is open, and a second Back
        // closes it.
        if (PopupManager::Instance().GetCurrentPopupCount() > 0)
        {
            PopupManager::Instance().CloseTopPopup();
            return;
        }
        HandleBackKey();
    }
    if (!m_isPause)
        UpdateScrolling(GetWorld().GetTime().DeltaTime());
}

// The clock must pass its limit before a step is taken, and the step frame itself adds no time. At
// a steady 0.016 seconds a frame, the clock goes from 0.016 to 0.032, passes the 0.026 limit on
// the next frame and resets, so the pictures move every second frame. Speeds are units per step,
// not per second.
void StartMenu::UpdateScrolling(float delta)
{
    if (m_cloudTime > m_cloudPassTime)
    {
        StartCloudAni();
        m_cloudTime = delta;
        m_cloudPassTime = delta + CLOUD_PASS_TIME;
    }
    else
        m_cloudTime += delta;
    if (m_buildingTime > m_buildingPassTime)
    {
        StartBuildingAni();
        m_buildingTime = delta;
        m_buildingPassTime = delta + BUILDING_PASS_TIME;
    }
    else
        m_buildingTime += delta;
}

void StartMenu::StartCloudAni()
{
    for (std::size_t i = 0; i < cloudList.size() && i < m_cloudSpeed.size(); ++i)
    {
        engine::UISprite* cloud = cloudList[i].Get();
        if (!cloud)
            continue;
        engine::Transform& t = cloud->GetTransform();
        engine::Vec3 p = t.LocalPosition();
        // The wrap is tested before the move: a cloud at -500.1 jumps to 500 and then takes its
        // step left from there.
        if (p.x < -kCloudWrapX)
            p = { kCloudWrapX, p.y, 0 };
        p.x -= m_cloudSpeed[i];
        t.SetLocalPosition(p);
    }
}

void StartMenu::StartBuildingAni()
{
    struct Row
    {
        const std::vector<engine::ObjectRef<engine::UISprite>>& list;
        float direction;
        float wrapOffset;
    };
    // Directions alternate: the first and third rows run right, the second left. The scene's tiles
    // are 720 wide, so a first-row tile past 720 returns to -720, while a third-row tile returns
    // to -700 because of its offset.
    const Row rows[]
        = { { buildingList01, 1.0f, 0.0f }, { buildingList02, -1.0f, 0.0f }, { buildingList03, 1.0f, 20.0f } };
    // Also bounded by the speed list, so nothing moves until ScheduleTitle has filled it.
    for (std::size_t r = 0; r < std::size(rows) && r < m_buildingSpeed.size(); ++r)
        for (const auto& building : rows[r].list)
        {
            if (!building)
                continue;
            engine::Transform& t = building->GetTransform();
            engine::Vec3 p = t.LocalPosition();
            const float w = static_cast<float>(building->Width());
            if (rows[r].direction > 0 && p.x > w)
                p = { -w + rows[r].wrapOffset, p.y, 0 };
            else if (rows[r].direction < 0 && p.x < -w)
                p = { w, p.y, 0 };
            p.x += rows[r].direction * m_buildingSpeed[r];
            t.SetLocalPosition(p);
        }
}

void StartMenu::HandleBackKey()
{
    GameManager::Instance().SetGamePause();
    CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true);
    if (!popup)
        return;
    const LocalizeManager& texts = LocalizeManager::Instance();
    popup->Init(
        texts.Get("GameExit"), texts.Get("YouWantGameExit"), "", [this] { OnClickGameExitConfirm(); }, true,
        CommonPopup::ButtonType::One);
    // Resuming hangs on the popup closing, so declining the question lets the game go on. The
    // callback captures nothing from this component.
    popup->SetCloseCallback([] { GameManager::Instance().SetGameResume(); });
}

void StartMenu::OnClickGameExitConfirm()
{
    GameManager::Instance().SaveGameData();
    GetWorld().RequestQuit();
}

void StartMenu::OnClickPlayGame()
{
    if (m_isPause)
        return;
    PlayEffect(eEffectSoundType::MenuClick);
    PopupManager::Instance().Clear();
    // Set before the scene change is requested, so another tap during the switch returns at the
    // top.
    m_isPause = true;
    if (SoundManager* sound = Sound())
        sound->StopBGM(eSceneType::StartMenu);
    GameManager& g = GameManager::Instance();
    g.SetIsNewGame(true);
    PluginManager::Instance().SettingPushNotification();
    if (g.isSkipOpening())
    {
        // The Loading scene is entered first, with GameMain left as the next scene number; the
        // other path loads Opening directly.
        g.SetPrevSceneNum(ToInt(eSceneType::StartMenu));
        g.SetNextSceneNum(ToInt(eSceneType::GameMain));
        GetWorld().LoadScene(ToInt(eSceneType::Loading));
        return;
    }
    MessageManager::Instance().Clear();
    UpdateManager::Instance().Clear();
    g.SetPrevSceneNum(ToInt(eSceneType::StartMenu));
    g.SetNextSceneNum(ToInt(eSceneType::Opening));
    GetWorld().LoadScene(ToInt(eSceneType::Opening));
}

void StartMenu::OnDestroy()
{
    // A load answer that comes after the title has gone must not reach it.
    PluginManager::Instance().SetOnFinishedLoadDataCallback(nullptr);
}

void StartMenu::OnApplicationPause(bool /*paused*/)
{
    // The flag is ignored, so the career is saved both on going to the background and on coming
    // back.
    GameManager::Instance().SaveGameData();
}

void StartMenu::OnApplicationQuit()
{
    GameManager::Instance().SaveGameData();
}
