// The settings popup's cloud load: ask, wait for the cloud, compare, load and restart the office;
// and the cloud save carried by hand as a file, in the cloud folder's own entry format.
#include "core/CloudSaveRule.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/scene/World.h"
#include "engine/services/CloudEntryFormat.h"
#include "engine/services/CloudKey.h"
#include "engine/services/FileExchange.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "ui/CommonPopup.h"
#include "ui/LoadFromServerPopup.h"
#include "ui/SettingPopup.h"
#include "ui/WaitingPopup.h"
#include "uikit/PopupManager.h"

namespace
{
std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}
} // namespace

void SettingPopup::OnClickLoad()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    PopupManager& popups = PopupManager::Instance();
    popups.AddHistoryPopup(&GetGameObject());
    CommonPopup* popup = popups.Show<CommonPopup>(true);
    if (!popup)
        return;
    const engine::ObjectRef<SettingPopup> self(this);
    popup->Init(Text("Load"), Text("LoadDesc"), "",
        [self]
        {
            if (self)
                self->OnClickLoadConfirm();
        });
}

void SettingPopup::OnClickLoadConfirm()
{
    // The question closes now rather than after this handler, so that the notices of a quick
    // answer are the registry's own popups (the back key's, and one of each type).
    PopupManager::Instance().Close<CommonPopup>();
    const engine::ObjectRef<SettingPopup> self(this);
    if (WaitingPopup* waiting = PopupManager::Instance().Show<WaitingPopup>(false))
        waiting->Init(Text("Connecting"), Text("ConnectingDesc"),
            [self]
            {
                if (self)
                    self->TimeOutWaitingPopup();
            });
    PluginManager::Instance().LoadDataFromServer(
        [self](eCallBackType callBackType, const std::string& saveData)
        {
            // A scene change may have taken the popup away before the cloud answered.
            if (self)
                self->LoadSaveDataFromServerSuccess(callBackType, saveData);
            else
                PopupManager::Instance().Close<WaitingPopup>();
        },
        true);
}

void SettingPopup::LoadSaveDataFromServerSuccess(eCallBackType callBackType, const std::string& SaveData)
{
    PopupManager::Instance().Close<WaitingPopup>();
    GameManager& g = GameManager::Instance();
    if (callBackType != eCallBackType::Success)
    {
        // The facade's network guard has shown its notice already: one notice per failure.
        if (callBackType != eCallBackType::NetworkFail)
            g.ShowCallbackMessagePopup(callBackType);
        return;
    }
    if (SaveData.empty())
    {
        const bool android = engine::Application::IsAndroid();
        ShowMessage("", Text(android ? "LoadFromServerFail_GooglePlay" : "LoadFromServerFail_AppStore"), false);
        return;
    }
    const auto cloud = GameManager::ReadSaveDataSummary(SaveData);
    const auto local = LocalSaveSummary(g);
    if (!cloud || !local)
    {
        // A cloud text that is no save is a failed load, not a career to show.
        g.ShowCallbackMessagePopup(eCallBackType::LoadDataFail);
        return;
    }
    if (IsLocalSaveUpToDate(*local, *cloud))
    {
        // Titled like the question before it: an empty title bar reads as a missing text.
        ShowMessage(Text("Load"), Text("LoadFromServer_LastestData"), false);
        return;
    }
    LoadFromServerPopup* popup = PopupManager::Instance().Show<LoadFromServerPopup>(false);
    if (!popup)
        return;
    popup->Init(SaveData);
    const engine::ObjectRef<SettingPopup> self(this);
    popup->SetOnClickConfirmCallback(
        [self](const std::string& saveData)
        {
            if (self)
                self->LoadFromServerPopupConfirm(saveData);
        });
}

void SettingPopup::LoadFromServerPopupConfirm(const std::string& saveData)
{
    GameManager& g = GameManager::Instance();
    const ReplaceLocalSaveResult result = ReplaceLocalSave(g, saveData);
    if (result == ReplaceLocalSaveResult::NotASave)
    {
        // Nothing was taken: say so, and keep playing the career on the device.
        g.ShowCallbackMessagePopup(eCallBackType::LoadDataFail);
        return;
    }
    if (result == ReplaceLocalSaveResult::NotWritten)
        engine::Log::Warning("SettingPopup:: LoadFromServerPopupConfirm - the local save is not written yet.");
    PopupManager& popups = PopupManager::Instance();
    popups.AddHistoryPopup(&GetGameObject());
    CommonPopup* popup = popups.Show<CommonPopup>(true);
    if (popup)
        popup->Init(Text("LoadSuccess"), Text("LoadSuccessDesc"));
    const auto restart = []
    {
        GameManager& registry = GameManager::Instance();
        // Retried here when the load's own write failed.
        registry.SaveGameData();
        // The flow began paused over the office; the reloaded office must not start paused.
        registry.SetGameResume();
        registry.SetPrevSceneNum(static_cast<int>(eSceneType::GameMain));
        registry.SetNextSceneNum(static_cast<int>(eSceneType::GameMain));
        // The scene change destroys the popups without closing them.
        PopupManager::Instance().Clear();
        engine::World::Instance().LoadScene(static_cast<int>(eSceneType::Loading));
    };
    if (popup)
        popup->SetCloseCallback(restart);
    else
        restart();
}

void SettingPopup::TimeOutWaitingPopup()
{
    ShowMessage(Text("Timeout"), Text("TimeoutDesc"), true);
}

void SettingPopup::OnClickExportSave()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    GameManager& g = GameManager::Instance();
    // Refused like the cloud save itself.
    if (g.CheckCheating(false))
    {
        engine::Log::Warning("SettingPopup:: OnClickExportSave - cheating was detected in this run.");
        PopupManager::Instance().AddHistoryPopup(&GetGameObject());
        g.ShowCallbackMessagePopup(eCallBackType::LoadDataFail);
        return;
    }
    const std::string document = g.GetSaveData();
    if (document.empty())
        return;
    // Named as the cloud folder names the entry, so that it can go straight into one.
    engine::services::OfferFile(
        std::string(PluginManager::kSaveDataKey) + ".kv", engine::services::EncodeCloudEntry(document));
}

void SettingPopup::OnClickImportSave()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    const engine::ObjectRef<SettingPopup> self(this);
    engine::services::PickFile(engine::services::kMaxCloudValueBytes + engine::services::kMaxCloudEntryHeaderBytes,
        [self](const std::optional<std::string>& file)
        {
            // The player may have left the settings while choosing.
            if (self)
                self->ImportSaveFile(file);
        });
}

void SettingPopup::ImportSaveFile(const std::optional<std::string>& file)
{
    PopupManager::Instance().AddHistoryPopup(&GetGameObject());
    GameManager& g = GameManager::Instance();
    if (g.CheckCheating(false))
    {
        engine::Log::Warning("SettingPopup:: ImportSaveFile - cheating was detected in this run.");
        g.ShowCallbackMessagePopup(eCallBackType::LoadDataFail);
        return;
    }
    const std::optional<std::string> document = file ? engine::services::DecodeCloudEntry(*file) : std::nullopt;
    if (!document)
    {
        engine::Log::Warning("SettingPopup:: ImportSaveFile - the file is no cloud save entry.");
        g.ShowCallbackMessagePopup(eCallBackType::LoadDataFail);
        return;
    }
    // From here as a cloud answer: the same checks, comparison and confirmation.
    LoadSaveDataFromServerSuccess(eCallBackType::Success, *document);
}
