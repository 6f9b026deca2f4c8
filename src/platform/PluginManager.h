#pragma once

#include "core/Defines.h"
#include "engine/Clock.h"
#include "engine/services/PlatformServices.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one place where the game talks to the platform's online services: sign-in, the cloud
// save, achievements, leaderboards, the review request and store pages, local reminders and
// sharing. Every completion arrives through the services' queue, pumped at the start of a
// frame. Without services installed, everything behaves as without network.
class PluginManager
{
public:
    using OnFinishedLoadDataCallback = std::function<void(eCallBackType callbackType, const std::string& saveData)>;
    using OnFinishedSaveDataCallback = std::function<void(eCallBackType callbackType)>;
    using Texture = engine::services::SharePicture;

    // The one key of the cloud store: the encrypted save document.
    static constexpr const char* kSaveDataKey = "TessalineSaveData";

    static PluginManager& Instance();
    // A fresh facade without services (tests; the game never replaces it).
    static void ResetInstance();

    // The desktop's services for the player's data folder; cloudDir empty for the default folder.
    static std::unique_ptr<engine::services::PlatformServices> CreateDesktopServices(const std::string& cloudDir);
    // Takes the platform's services; the game installs them once, before Init.
    void SetServices(std::unique_ptr<engine::services::PlatformServices> services);
    engine::services::PlatformServices* Services() { return m_services.get(); }
    // Delivers the services' completions and events; the main loop calls it once a frame.
    void Pump();

    // --- Start-up and sign-in ---
    void Init();
    void Init_GameServices();
    void LoadAllData();
    // True when signed in; off the phone platforms always true.
    bool CheckConnectServer(bool isShowAlertPopup);

    // --- Cloud save ---
    void Init_CloudServices();
    void LoadDataFromServer(OnFinishedLoadDataCallback callback, bool isShowAlertPopup);
    void SetOnFinishedLoadDataCallback(OnFinishedLoadDataCallback callback)
    {
        m_onFinishedLoadDataCallback = std::move(callback);
    }
    void SaveDataAtServer(OnFinishedSaveDataCallback callback, bool isShowAlertPopup);
    // The save documents the cloud folder held before they were replaced, newest first.
    std::vector<engine::services::CloudHistoryCopy> SaveDataHistory() const;

    // --- Achievements and leaderboards ---
    void LoadAchievements();
    bool CheckAchievement(eAchievementType type);
    bool CheckAlreadyCompleteAchievement(const std::string& achievementID) const;
    const engine::services::AchievementDescription* GetAchievement(const std::string& achievementID) const;
    void ReportAchievement(eAchievementType type);
    void ReportAchievementInterview();
    void ReportAchievementRetirement();
    void ReportAchievementAdventure();
    void ReportAchievementPartTimeJob();
    void ReportAchievementEarnMoney();
    void LoadLeaderboard();
    void ReportLeaderBoard();
    void ReportLeaderBoardMoney();
    void ReportLeaderBoardRetirement();
    void ShowAchievementUI();
    void ShowLeaderBoardUI();

    // --- Review and store pages ---
    void RequestAppReivew();
    void OpenAppStorePage();
    void OpenAppStorePage_Vellacourt();

    // --- Local reminders ---
    void Init_Notification();
    void SettingPushNotification();
    void ClearNotifications();
    // The texts (localisation keys) of the reminders this run scheduled that fall due after from
    // and no later than to.
    std::vector<std::string> RemindersDueBetween(engine::DateTime from, engine::DateTime to) const;
    // Whole seconds from now until target by the reminders' rule: the hours, minutes and
    // seconds of the difference, a whole number of days counting as one day (target not before now).
    static std::int64_t ReminderInterval(engine::DateTime now, engine::DateTime target);

    // --- Sharing ---
    void SNSShareFaceBook(const Texture& texture);
    void SNSShareTwitter(const Texture& texture);
    void SNSShareWhatsApp(const Texture& texture);
    void SNSShareInstagram(const Texture& texture);
    void SNSShareEtc(const Texture& texture);

    // --- Read-only state ---
    bool checkConnect() const { return m_checkConnect; }
    bool checkConnectFail() const { return m_checkConnectFail; }
    bool checkInitLoadData() const { return m_checkInitLoadData; }
    bool isAlreadySettingNoti() const { return m_isAlreadySettingNoti; }
    const std::vector<engine::services::AchievementDescription>& achievementList() const { return m_achievementList; }
    const std::vector<engine::services::Achievement>& completeAchievementList() const
    {
        return m_completeAchievementList;
    }

private:
    PluginManager() = default;

    // Completion handlers of the services.
    void OnAuthStatusChange(const engine::services::AuthStatusEvent& event);
    void OnUserChange(const engine::services::CloudUserChange& change);
    void OnSavedDataChange(const engine::services::CloudDataChange& change);
    void OnSynchronizeComplete(const engine::services::CloudSyncComplete& result);
    void OnFinishedLoadAchievement(
        const std::vector<engine::services::Achievement>& result, const engine::services::ServiceResult& error);
    void OnFinishedLoadAchievementDescriptions(const std::vector<engine::services::AchievementDescription>& result,
        const engine::services::ServiceResult& error);
    void OnFinishedReportAchievement(const engine::services::ServiceResult& error);
    void OnFinishedLoadLeaderboards(
        const std::vector<engine::services::Leaderboard>& result, const engine::services::ServiceResult& error);
    void OnFinishedReportRanking(const engine::services::ServiceResult& error);
    void OnCloseAchievement(const engine::services::ServiceResult& error);
    void OnCloseLeaderboards(const engine::services::ServiceResult& error);
    // Opens the game's overlay for a view the game services raised; closing it closes the view.
    void OnViewRequested(const engine::services::GameViewRequest& request);
    void OnFinishedGetNotificationSettings(engine::services::NotificationPermission result);
    void OnFinishedRequestPermission(bool result, const engine::services::ServiceResult& error);
    void OnFinishedScheduledNotifications(const engine::services::ServiceResult& error);
    void OnShareComplete(bool success, const std::string& error);

    // The registry's network test (with its notice when asked); false without services.
    bool CheckNetwork(bool isShowAlertPopup) const;
    // Makes the registry's network test ask these services.
    static void InstallNetworkCheck();
    // Network, sign-in and no tampering: what every report and view needs.
    bool CanReport();
    // Signs in again when a service is wanted and the last attempt failed or never ran (no
    // network at start): a cloud folder that comes back later then serves the rest of the run.
    void RetrySignIn();
    // The achievements and leaderboards the game defines, for the game services.
    void SetGameServicesCatalogue();
    void AnswerLoad(eCallBackType callbackType, const std::string& saveData);
    // The answer the synchronised cloud store gives for the save's key.
    void AnswerLoadFromSnapshot();
    void AnswerSave(eCallBackType callbackType);
    void Schedule(const char* id, const std::string& bodyKey, std::int64_t interval);
    void SchedulePushMessage(engine::DateTime now);
    void ShareToNetwork(engine::services::ShareNetwork network, const Texture& texture, const std::string& text);
    void ShowSNSFailPopup();
    // Says where the shared picture was left (key: what opened), where the platform left one.
    void ShowSharedNotice(std::string_view key);

    std::unique_ptr<engine::services::PlatformServices> m_services;
    bool m_isAlreadySettingNoti = false;
    struct ScheduledReminder
    {
        std::string id;
        std::string bodyKey;
        engine::DateTime due;
    };
    std::vector<ScheduledReminder> m_reminders;
    OnFinishedLoadDataCallback m_onFinishedLoadDataCallback;
    OnFinishedSaveDataCallback m_onFinishedSaveDataCallback;
    bool m_checkInitLoadData = false;
    bool m_checkConnect = false;
    bool m_checkConnectFail = false;
    // A sign-in was started and its status has not come yet.
    bool m_signInPending = false;
    // The sign-in handler listens to these services once, however often sign-in is tried.
    bool m_authSubscribed = false;
    std::vector<engine::services::AchievementDescription> m_achievementList;
    std::vector<engine::services::Achievement> m_completeAchievementList;
};
