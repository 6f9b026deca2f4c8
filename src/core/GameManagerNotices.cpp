// The registry's notices and tutorials, shown through the notices the game installed.
#include "core/GameManager.h"
#include "core/Notices.h"
#include "core/TextLookup.h"
#include "engine/app/Application.h"

namespace
{
void ShowNotice(const std::string& title, const std::string& desc)
{
    Notices::Get().ShowMessage(title, desc, false);
}

// The text key of a platform failure's notice, or none.
const char* CallbackMessageKey(eCallBackType callbackType)
{
    // Everything that is not Android gets the App Store wording.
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
        // Null tells ShowCallbackMessagePopup to stay silent.
        return nullptr;
    }
}
} // namespace

bool GameManager::CheckNetwork(bool isShowAlertPopup)
{
    // The check is tested before the call because calling an empty std::function throws.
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
    // Leaving when already paused also means that the resume at closing only ends a pause begun
    // here.
    if (m_isGamePause || GetTutorialCheck(index))
        return;
    // The pause comes before the tutorial opens, so that a close, however soon, resumes after it
    // and not before.
    SetGamePause();
    // The callback asks for the registry when it runs instead of holding this one, which
    // ResetInstance may have replaced by then.
    const bool shown = Notices::Get().ShowTutorial(index,
        [index]
        {
            GameManager& registry = GameManager::Instance();
            registry.SetGameResume();
            registry.SetTutorialCheck(index, true);
        });
    // With no tutorial to close, nothing else here would end the pause. It is not marked seen, so
    // a later call tries again.
    if (!shown)
        SetGameResume();
}

void GameManager::ShowTutorialPopupAtOhers(int index)
{
    if (GetTutorialCheck(index))
        return;
    // The result is not needed: no pause was begun, and the seen mark is set only by the close
    // callback.
    Notices::Get().ShowTutorial(index, [index] { GameManager::Instance().SetTutorialCheck(index, true); });
}
