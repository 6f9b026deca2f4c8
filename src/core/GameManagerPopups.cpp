// The registry's notices: they open the generic message popup of the UI layer.
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "engine/app/Application.h"
#include "ui/CommonPopup.h"
#include "ui/TutorialPopup.h"
#include "uikit/PopupManager.h"

namespace
{
void ShowNotice(const std::string& title, const std::string& desc)
{
    // Show can give null; the message is then dropped without a sign to the caller.
    if (CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(false))
        popup->Init(title, desc);
}

// The text key of a platform failure's notice, or none.
const char* CallbackMessageKey(eCallBackType callbackType)
{
    // The platform only picks between the two stores' wordings; the other keys are shared.
    const bool android = engine::Application::IsAndroid();
    switch (callbackType)
    {
    case eCallBackType::ConnectFail:
        return android ? "GooglePlayConnectionError" : "AppStoreConnectionError";
    case eCallBackType::NetworkFail:
        return "NetworkConnectionIsUnstable";
    case eCallBackType::LoadDataNotExist:
        return android ? "LoadFromServerFail_GooglePlay" : "LoadFromServerFail_AppStore";
    case eCallBackType::LoadDataFail:
        return "LoadFromServerFail";
    default:
        // Null means the value has no notice, so ShowCallbackMessagePopup opens no popup at all.
        return nullptr;
    }
}
} // namespace

bool GameManager::CheckNetwork(bool isShowAlertPopup)
{
    // An uninstalled check counts as no network, and testing it first avoids calling an empty
    // function.
    if (m_networkCheck && m_networkCheck())
        return true;
    if (isShowAlertPopup)
        ShowNotice(TextLookup::Get("Networks"), TextLookup::Get("NetworkConnectionIsUnstable"));
    return false;
}

void GameManager::ShowCallbackMessagePopup(eCallBackType callbackType)
{
    if (const char* key = CallbackMessageKey(callbackType))
        ShowNotice("", TextLookup::Get(key));
}

void GameManager::ShowTutorialPopupAtGameMain(int index)
{
    // A pause that something else began is left alone, since closing the tutorial would end it too
    // early.
    if (m_isGamePause || GetTutorialCheck(index))
        return;
    // The game is paused before the popup is asked for, so every way out below has to resume it:
    // at once when no popup comes, otherwise in the close callback.
    SetGamePause();
    TutorialPopup* popup = PopupManager::Instance().Show<TutorialPopup>(false);
    // The tutorial stays unseen here, so the next call can show it.
    if (!popup)
        return SetGameResume();
    popup->Init(index);
    popup->SetCloseCallback(
        [index]
        {
            // The registry is looked up at closing time, because the popup may outlive the object
            // that opened it. The seen mark is set only now, so a tutorial that was never closed
            // comes again.
            GameManager& registry = GameManager::Instance();
            registry.SetGameResume();
            registry.SetTutorialCheck(index, true);
        });
}

void GameManager::ShowTutorialPopupAtOhers(int index)
{
    if (GetTutorialCheck(index))
        return;
    TutorialPopup* popup = PopupManager::Instance().Show<TutorialPopup>(false);
    // There is no pause to undo on this path, and the tutorial stays unseen.
    if (!popup)
        return;
    popup->Init(index);
    // Only the mark is set; resuming here would end a pause that belongs to the screen below.
    popup->SetCloseCallback([index] { GameManager::Instance().SetTutorialCheck(index, true); });
}
