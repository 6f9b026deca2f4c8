/*
 * Stands between the game and the platform services it owns, covering sign-in, cloud saves and the
 * network check. After SetServices, Init starts the sign-in; a SignedIn event that establishes the
 * connection runs LoadAllData, which subscribes to the cloud and synchronises. m_checkInitLoadData
 * is set by a successful synchronisation and cleared by a save, and loads are refused while it is
 * unset. A load or save request parks its callback in a member, and AnswerLoad or AnswerSave takes
 * it out before calling it.
 */
#include "platform/PluginManager.h"

#include "BuildSettings.h"
#include "core/GameManager.h"
#include "core/Notices.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/app/Application.h"
#include "platform/LocalizeManager.h"

namespace
{
std::unique_ptr<PluginManager>& Slot()
{
    static std::unique_ptr<PluginManager> instance;
    return instance;
}
} // namespace

PluginManager& PluginManager::Instance()
{
    auto& slot = Slot();
    if (!slot)
        slot.reset(new PluginManager());
    return *slot;
}

void PluginManager::ResetInstance()
{
    Slot().reset(new PluginManager());
}

// Only builds the services and touches no member; they come into use once handed to SetServices.
std::unique_ptr<engine::services::PlatformServices> PluginManager::CreateDesktopServices(const std::string& cloudDir)
{
    engine::services::DesktopServicesConfig config;
    config.appName = "orlumet";
    config.dataDir = engine::Paths::DataDir();
    config.cloudDir = cloudDir;
    config.reviewUrl = std::string(BuildSettings::kReviewUrl);
    config.pictureFileName = "Orlumet_kr.jpg";
    return engine::services::PlatformServices::CreateDesktop(config);
}

// Accepts null, which leaves the facade without services.
void PluginManager::SetServices(std::unique_ptr<engine::services::PlatformServices> services)
{
    m_services = std::move(services);
    // The earlier subscription belonged to the previous services' event, so Init_GameServices has
    // to subscribe again on the new ones.
    m_authSubscribed = false;
    InstallNetworkCheck();
    if (m_services)
        m_services->Game().ViewRequested().Subscribe(
            [this](const engine::services::GameViewRequest& request) { OnViewRequested(request); });
}

void PluginManager::InstallNetworkCheck()
{
    // Through the instance, so that the registry never holds on to a facade that tests replaced.
    GameManager::Instance().SetNetworkCheck(
        []
        {
            // Without services the network counts as unreachable.
            auto* services = PluginManager::Instance().Services();
            return services && services->Network().IsReachable();
        });
}

void PluginManager::Pump()
{
    if (m_services)
        m_services->Pump();
}

// True also guarantees that m_services is set, and callers dereference it on that basis without
// another test. GameManager is asked first, so its alert does not depend on whether services
// exist.
bool PluginManager::CheckNetwork(bool isShowAlertPopup) const
{
    const bool reachable = GameManager::Instance().CheckNetwork(isShowAlertPopup);
    return reachable && m_services;
}

void PluginManager::Init()
{
    m_isAlreadySettingNoti = false;
    // Installed before CheckNetwork, which puts its question to GameManager.
    InstallNetworkCheck();
    if (!CheckNetwork(false))
        return;
    Init_GameServices();
    Init_Notification();
}

// Does nothing once connected, so it can be called again after a failed sign-in.
void PluginManager::Init_GameServices()
{
    if (m_checkConnect || !CheckNetwork(false))
        return;
    m_checkConnect = false;
    m_checkConnectFail = false;
    auto& game = m_services->Game();
    SetGameServicesCatalogue();
    // Once: sign-in is tried again whenever a service is wanted after a failure.
    if (!std::exchange(m_authSubscribed, true))
        game.AuthStatusChanged().Subscribe([this](const auto& event) { OnAuthStatusChange(event); });
    if (!game.IsAvailable())
        return;
    // Set before Authenticate: if the result arrives during that call, setting the flag afterwards
    // would leave it on and RetrySignIn would stop trying.
    m_signInPending = true;
    game.Authenticate();
}

// Skips the attempt while one is still running, so requests in quick succession do not start
// several sign-ins.
void PluginManager::RetrySignIn()
{
    if (!m_checkConnect && !m_signInPending)
        Init_GameServices();
}

void PluginManager::OnAuthStatusChange(const engine::services::AuthStatusEvent& event)
{
    // An error with a description outranks the status; one with an empty description is ignored
    // and the status decides.
    if (event.error && !event.error->description.empty())
    {
        m_checkConnectFail = true;
        m_signInPending = false;
        return;
    }
    switch (event.status)
    {
    case engine::services::AuthStatus::SignedIn:
        m_signInPending = false;
        m_checkConnectFail = false;
        // A repeated SignedIn must not run LoadAllData again, as that would subscribe the cloud
        // handlers a second time.
        if (m_checkConnect)
            return;
        m_checkConnect = true;
        LoadAllData();
        break;
    case engine::services::AuthStatus::NotAvailable:
        m_signInPending = false;
        m_checkConnect = false;
        break;
    // Still under way, so m_signInPending stays set.
    case engine::services::AuthStatus::SigningIn:
        break;
    }
}

void PluginManager::LoadAllData()
{
    Init_CloudServices();
    LoadAchievements();
    LoadLeaderboard();
}

// Only iOS and Android depend on the sign-in; elsewhere the answer is true whatever m_checkConnect
// says.
bool PluginManager::CheckConnectServer(bool isShowAlertPopup)
{
    if (!engine::Application::IsIOS() && !engine::Application::IsAndroid())
        return true;
    if (!m_checkConnect && isShowAlertPopup)
        Notices::Get().ShowMessage("",
            LocalizeManager::Instance().Get(
                engine::Application::IsIOS() ? "AppStoreConnectionError" : "GooglePlayConnectionError"),
            false);
    return m_checkConnect;
}

void PluginManager::Init_CloudServices()
{
    if (!m_services)
        return;
    m_checkInitLoadData = false;
    auto& cloud = m_services->Cloud();
    // The handlers are attached before Synchronize, so a completion raised during that call is not
    // missed.
    cloud.UserChanged().Subscribe([this](const auto& change) { OnUserChange(change); });
    cloud.SavedDataChanged().Subscribe([this](const auto& change) { OnSavedDataChange(change); });
    cloud.SynchronizeCompleted().Subscribe([this](const auto& result) { OnSynchronizeComplete(result); });
    cloud.Synchronize();
}

void PluginManager::OnUserChange(const engine::services::CloudUserChange& change)
{
    if (change.error)
        engine::Log::Warning("PluginManager_CloudServices:: OnUserChange - error: " + change.error->description);
}

void PluginManager::OnSavedDataChange(const engine::services::CloudDataChange&) { }

// Runs after every synchronisation, including those no load is waiting for; AnswerLoad then finds
// no callback and does nothing.
void PluginManager::OnSynchronizeComplete(const engine::services::CloudSyncComplete& result)
{
    if (result.success)
    {
        m_checkInitLoadData = true;
        AnswerLoadFromSnapshot();
        return;
    }
    AnswerLoad(eCallBackType::LoadDataFail, "");
}

void PluginManager::AnswerLoad(eCallBackType callbackType, const std::string& saveData)
{
    // Cleared before the call, so that a callback that asks again gets its own answer.
    auto callback = std::exchange(m_onFinishedLoadDataCallback, nullptr);
    if (callback)
        callback(callbackType, saveData);
}

void PluginManager::AnswerSave(eCallBackType callbackType)
{
    // Emptied before the call for the same reason as in AnswerLoad.
    auto callback = std::exchange(m_onFinishedSaveDataCallback, nullptr);
    if (callback)
        callback(callbackType);
}

// Each path answers before returning. The callback is stored first because the refusals also go
// through AnswerLoad.
void PluginManager::LoadDataFromServer(OnFinishedLoadDataCallback callback, bool isShowAlertPopup)
{
    m_onFinishedLoadDataCallback = std::move(callback);
    if (!CheckNetwork(isShowAlertPopup))
    {
        AnswerLoad(eCallBackType::NetworkFail, "");
        return;
    }
    if (GameManager::Instance().CheckCheating(false))
    {
        // The results have no value of their own for this; the load is refused as failed.
        engine::Log::Warning("PluginManager_CloudServices:: LoadDataFromServer - cheating was detected in this run.");
        AnswerLoad(eCallBackType::LoadDataFail, "");
        return;
    }
    // If sign-in and synchronisation both finish inside this call, OnSynchronizeComplete has
    // already answered, and the AnswerLoad below finds no callback left.
    RetrySignIn();
    auto& cloud = m_services->Cloud();
    if (!m_checkInitLoadData)
    {
        // Answered before synchronising, so this request gets one result; the synchronisation
        // prepares the snapshot for a later load.
        AnswerLoad(eCallBackType::LoadDataFail, "");
        cloud.Synchronize();
        return;
    }
    AnswerLoadFromSnapshot();
}

std::vector<engine::services::CloudHistoryCopy> PluginManager::SaveDataHistory() const
{
    return m_services ? m_services->Cloud().History(kSaveDataKey) : std::vector<engine::services::CloudHistoryCopy> {};
}

// Needs m_services. A damaged save gives LoadDataFail, a missing or empty one LoadDataNotExist,
// and anything else Success with the text.
void PluginManager::AnswerLoadFromSnapshot()
{
    // Entries under other keys are no save: only the save's own value counts, and a save whose
    // file does not read is a failed load, not a missing save.
    auto& cloud = m_services->Cloud();
    // Tested before the value is read, since an empty value below is reported as no save at all.
    if (cloud.IsDamaged(kSaveDataKey))
    {
        AnswerLoad(eCallBackType::LoadDataFail, "");
        return;
    }
    const std::string value = cloud.GetString(kSaveDataKey).value_or("");
    if (value.empty())
        AnswerLoad(eCallBackType::LoadDataNotExist, "");
    else
        AnswerLoad(eCallBackType::Success, value);
}

void PluginManager::SaveDataAtServer(OnFinishedSaveDataCallback callback, bool isShowAlertPopup)
{
    m_onFinishedSaveDataCallback = std::move(callback);
    if (!CheckNetwork(isShowAlertPopup))
    {
        AnswerSave(eCallBackType::NetworkFail);
        return;
    }
    // Refused before the sign-in is retried or the cloud touched; the result is LoadDataFail, as
    // for a load.
    if (GameManager::Instance().CheckCheating(false))
    {
        engine::Log::Warning("PluginManager_CloudServices:: SaveDataAtServer - cheating was detected in this run.");
        AnswerSave(eCallBackType::LoadDataFail);
        return;
    }
    // Comes before CheckConnectServer, so a sign-in that completes at once lets this same save
    // through.
    RetrySignIn();
    if (!CheckConnectServer(isShowAlertPopup))
    {
        AnswerSave(eCallBackType::ConnectFail);
        return;
    }
    const std::string document = GameManager::Instance().GetSaveData();
    if (document.empty())
    {
        engine::Log::Warning("PluginManager_CloudServices:: SaveDataAtServer - there is no save to store.");
        return;
    }
    auto& cloud = m_services->Cloud();
    // From here on, loads are refused until a synchronisation succeeds. Clearing the flag after
    // Synchronize could wipe out a success reported during that call.
    m_checkInitLoadData = false;
    if (!cloud.SetString(kSaveDataKey, document))
        engine::Log::Warning(
            "PluginManager_CloudServices:: SaveDataAtServer - the save is not kept by the cloud store.");
    cloud.Synchronize();
}
