// The title's platform start-up, the version notice and the first-connect cloud offer.
#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "scenes/StartMenu.h"
#include "ui/CommonPopup.h"
#include "ui/LoadFromServerPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/NotiPopup.h"
#include "uikit/PopupManager.h"

namespace
{
const LocalizeManager& Texts()
{
    return LocalizeManager::Instance();
}

bool IsFirstCareer()
{
    const GameManager& g = GameManager::Instance();
    return !g.myPlayerInfo || g.myPlayerInfo->level() <= 1;
}
} // namespace

void StartMenu::InitPluginManager()
{
    if (IsFirstCareer())
    {
        if (LoadingPopup* waiting = PopupManager::Instance().Show<LoadingPopup>(false))
            waiting->Init([this] { ShowTimeOutPopup(); });
        const engine::ObjectRef<StartMenu> self(this);
        PluginManager::Instance().SetOnFinishedLoadDataCallback(
            [self](eCallBackType callbackType, const std::string& saveData)
            {
                if (self)
                    self->OnFinishedLoadDataFromServer(callbackType, saveData);
            });
    }
    PluginManager::Instance().Init();
    CloseNotiPopup();
}

void StartMenu::ShowTimeOutPopup()
{
    // The wait is over; the player can start without the cloud.
}

void StartMenu::ShowNotiPopup()
{
    if (!GameManager::Instance().NotiPopupCheck())
        return;
    if (NotiPopup* popup = PopupManager::Instance().Show<NotiPopup>(true))
        popup->Init(Texts().Get("NotiPopupTitle"), Texts().Get("NotiPopupDesc"));
}

void StartMenu::CloseNotiPopup()
{
    GameManager& g = GameManager::Instance();
    g.SetPrevGameVersion();
    g.SetNotiLanguagePopup();
}

void StartMenu::OnFinishedLoadDataFromServer(eCallBackType callbackType, const std::string& saveData)
{
    PopupManager::Instance().Close<LoadingPopup>();
    if (callbackType != eCallBackType::Success)
        return;
    // A text that does not decrypt or parse is a failed load: no offer, nothing changes.
    const auto cloud = GameManager::ReadSaveDataSummary(saveData);
    const GameManager& g = GameManager::Instance();
    if (!cloud || !g.myPlayerInfo)
        return;
    if (cloud->level > g.myPlayerInfo->level() && cloud->money > g.myPlayerInfo->money())
        ShowLoadDataSuccessPopup(saveData);
}

void StartMenu::ShowLoadDataSuccessPopup(const std::optional<std::string>& gameData)
{
    if (!gameData)
        return;
    m_tempGameData = *gameData;
    CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true);
    if (!popup)
        return;
    popup->Init(
        Texts().Get("LoadFromServer"), Texts().Get("LoadFromServerExist"), "", [this] { ShowLoadFromServerPopup(); },
        false, CommonPopup::ButtonType::Two);
    // The next question opens once this one has closed, so that the registry keeps it.
    popup->SetOnClickCancelCallback(
        [this] { Invoke([this] { ShowLoadFromServerRestartPopup(); }, 0.0f, "ShowLoadFromServerRestartPopup"); });
}

void StartMenu::ShowLoadFromServerRestartPopup()
{
    CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true);
    if (!popup)
        return;
    popup->Init(
        Texts().Get("LoadFromServerRestart"), Texts().Get("LoadFromServerRestartConfirm"), "",
        [this] { OnClickLoadFromServerRestartConfrim(); }, false, CommonPopup::ButtonType::Two);
    popup->SetOnClickCancelCallback([this]
        { Invoke([this] { OnClickLoadFromServerRestartCancel(); }, 0.0f, "OnClickLoadFromServerRestartCancel"); });
}

void StartMenu::OnClickLoadFromServerRestartConfrim()
{
    // The player keeps the career on the device.
}

void StartMenu::OnClickLoadFromServerRestartCancel()
{
    ShowLoadDataSuccessPopup(m_tempGameData);
}

void StartMenu::ShowLoadFromServerPopup()
{
    LoadFromServerPopup* popup = PopupManager::Instance().Show<LoadFromServerPopup>(false);
    if (!popup)
        return;
    popup->InitFirstConnect(m_tempGameData);
    popup->SetOnClickConfirmCallback([this](const std::string& gameData) { ReLoadScene(gameData); });
}

void StartMenu::ReLoadScene(const std::string& gameData)
{
    GameManager& g = GameManager::Instance();
    // Taken first: a document that is refused leaves the device's career and its keys alone.
    if (!g.LoadDataFromServer(gameData))
        return;
    // The old keys go and the loaded career comes in with the same flush.
    g.ClearSaveData();
    g.SaveGameData();
    g.SetPrevSceneNum(ToInt(eSceneType::StartMenu));
    g.SetNextSceneNum(ToInt(eSceneType::StartMenu));
    GetWorld().LoadScene(ToInt(eSceneType::Loading));
}
