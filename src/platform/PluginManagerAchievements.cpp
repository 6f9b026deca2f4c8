// Achievements, leaderboards and their views, the review request and the store pages.
#include "BuildSettings.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/app/Application.h"
#include "platform/PluginManager.h"
#include "platform/ServiceViews.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace
{
using engine::services::ServiceResult;

// A ServiceResult carries an error only on failure, so a success passes through without a log line
// and the completion handlers can hand over their result untested.
void LogError(std::string_view operation, const ServiceResult& error)
{
    if (error)
        engine::Log::Warning(
            "PluginManager_GameServices:: " + std::string(operation) + " - error: " + error->description);
}

// Achievements the game services keep that stand for a life event of the registry: an
// earlier device's progress brings the flag back.
using FlagSetter = void (RunFlags::*)(bool);
// Finds the setter by comparing the id with each table entry. It returns nullptr for an
// achievement that stands for no flag, so the caller must test the result before calling through
// it.
FlagSetter LifeEventFlagOf(const std::string& id)
{
    // The table is built once, on first use. Its keys view string literals, which live as long as
    // the program, and its setters are member pointers, so the caller supplies the object they act
    // on.
    static const std::pair<std::string_view, FlagSetter> kFlags[] = {
        { "achievement_studentloan_end", &RunFlags::SetRepayStudentLoan },
        { "achievement_gain_good_icon_sns", &RunFlags::SetGoodIconSNS },
        { "achievement_gain_good_icon_review", &RunFlags::SetGoodIconReview },
        { "achievement_gain_good_icon_bonus", &RunFlags::SetGoodIconBonus },
        { "achievement_gain_car", &RunFlags::SetHaveCar },
        { "achievement_get_married", &RunFlags::SetGetMarried },
        { "achievement_gain_house", &RunFlags::SetHaveHouse },
    };
    for (const auto& [flagId, setter] : kFlags)
        if (flagId == id)
            return setter;
    return nullptr;
}

// Decides from the present game state alone. Counted goals compare a counter with checkCount, so
// the tiers of a group share one expression, while the flag goals ignore d. The player info is
// dereferenced at once, so the caller must have tested it for null, as CheckAchievement does.
bool IsMet(eAchievementType type, const AchievementData& d, const GameManager& g)
{
    const PlayerInfo& p = *g.myPlayerInfo;
    switch (type)
    {
    // The threshold comes from the data, not from the number in the enum's name. With a checkCount
    // of 10, a count of 9 fails while 10 and 12 pass, so a counter that jumps past the threshold
    // still qualifies.
    case eAchievementType::Interview_5:
    case eAchievementType::Interview_10:
    case eAchievementType::Interview_30:
        return p.interviewFailCount() >= d.checkCount();
    case eAchievementType::Retirement_10:
    case eAchievementType::Retirement_20:
    case eAchievementType::Retirement_40:
    case eAchievementType::Retirement_60:
        return p.retirementCount() >= d.checkCount();
    case eAchievementType::Adventure_10:
    case eAchievementType::Adventure_30:
    case eAchievementType::Adventure_60:
        return p.adventureCount() >= d.checkCount();
    case eAchievementType::PartTimeJob_10:
    case eAchievementType::PartTimeJob_30:
    case eAchievementType::PartTimeJob_60:
        return p.partTimeJobCount() >= d.checkCount();
    case eAchievementType::EarnMoney_10000:
    case eAchievementType::EarnMoney_100000:
    case eAchievementType::EarnMoney_1000000:
    case eAchievementType::EarnMoney_10000000:
        // The money of now, not the highest.
        return p.money() >= d.checkCount();
    case eAchievementType::EmployerSecret:
        return g.checkCompanySecretSpillEvent();
    case eAchievementType::StudentLoan:
        return g.repayStudentLoan();
    case eAchievementType::SNS:
        return g.goodIconSNS();
    case eAchievementType::Review:
        return g.goodIconReview();
    case eAchievementType::Bonus:
        return g.goodIconBonus();
    case eAchievementType::Car:
        return g.haveCar();
    case eAchievementType::Married:
        return g.getMarried();
    case eAchievementType::House:
        return g.haveHouse();
    case eAchievementType::Lotto:
        return g.winLotto();
    case eAchievementType::ImEmployer:
        // The grade is kept as an integer, hence the conversion. The test is for equality, so only
        // this exact grade qualifies.
        return p.grade() == ToInt(eGrade::President);
    // A type without a case above counts as unmet, so a new achievement is not reported until it
    // gets its own case here.
    default:
        return false;
    }
}
} // namespace

// The gate in front of every report. Callers use m_services straight after a true answer without
// testing it themselves, so this must stay false while no services are installed.
bool PluginManager::CanReport()
{
    if (!CheckNetwork(false) || GameManager::Instance().CheckCheating(false))
        return false;
    // The retry comes before the check because a failed sign-in would otherwise never be tried
    // again from here. Its status arrives through the queue, so this call may still answer false
    // and a later one true.
    RetrySignIn();
    return CheckConnectServer(false);
}

void PluginManager::SetGameServicesCatalogue()
{
    // The ids registered here are the same achievementIDIOS values that ReportAchievement sends
    // later, so both must keep coming from the achievement data. The services must already be
    // installed, as m_services is not tested.
    std::vector<engine::services::AchievementDescription> achievements;
    for (const auto& [type, data] : GameManager::Instance().achievementDataList())
        achievements.push_back({ data->achievementIDIOS(), std::string(EnumName(type)), "" });
    // Each leaderboard's id also fills its second field. ReportScore is called with these same two
    // constants, so a board renamed in one place must be renamed in the other.
    m_services->Game().SetCatalogue(std::move(achievements),
        { { std::string(BuildSettings::kLeaderboardMoney), std::string(BuildSettings::kLeaderboardMoney) },
            { std::string(BuildSettings::kLeaderboardRetire), std::string(BuildSettings::kLeaderboardRetire) } });
}

// Sends two independent requests, either of which may finish first. The completed achievements and
// the descriptions go to separate lists, so no handler relies on the other having run.
void PluginManager::LoadAchievements()
{
    if (!m_services)
        return;
    auto& game = m_services->Game();
    game.LoadAchievements([this](const auto& result, const auto& error) { OnFinishedLoadAchievement(result, error); });
    game.LoadAchievementDescriptions(
        [this](const auto& result, const auto& error) { OnFinishedLoadAchievementDescriptions(result, error); });
}

void PluginManager::OnFinishedLoadAchievement(
    const std::vector<engine::services::Achievement>& result, const ServiceResult& error)
{
    // An error without a description does not stop the load: the result is still taken over. The
    // handler for the descriptions differs, as there an error of either kind ends it.
    if (error && !error->description.empty())
    {
        LogError("OnFinishedLoadAchievement", error);
        return;
    }
    GameManager& g = GameManager::Instance();
    for (const auto& achievement : result)
    {
        // Entries are appended and not compared with those already held.
        // CheckAlreadyCompleteAchievement only asks whether an id occurs, so a repeated entry does
        // not change its answer.
        m_completeAchievementList.push_back(achievement);
        // Flags are only raised here: an achievement missing from the result leaves its flag as it
        // was. For example, "achievement_gain_car" leads to SetHaveCar(true), while an id outside
        // the table changes nothing but the list.
        if (const FlagSetter setter = LifeEventFlagOf(achievement.id))
            (g.*setter)(true);
    }
}

void PluginManager::OnFinishedLoadAchievementDescriptions(
    const std::vector<engine::services::AchievementDescription>& result, const ServiceResult& error)
{
    if (error)
    {
        engine::Log::Warning("PluginManager_GameServices:: "
                             "OnFinisOnFinishedLoadAchievementDescriptionshedLoadAchievement - error: "
            + error->description);
        return;
    }
    // Growing the vector can move its elements, so a pointer obtained earlier from GetAchievement
    // must not be used after this.
    m_achievementList.insert(m_achievementList.end(), result.begin(), result.end());
}

// Tells whether the goal is met now, whether or not it was reported before. False can also mean
// that reporting is impossible at the moment or that the type has no data, so it does not prove
// the goal unmet.
bool PluginManager::CheckAchievement(eAchievementType type)
{
    if (!CanReport())
        return false;
    GameManager& g = GameManager::Instance();
    const AchievementData* d = g.GetAchievementData(type);
    if (!d)
    {
        engine::Log::Warning("PluginManager_GameServices:: CheckAchievement - data is null.");
        return false;
    }
    // The null test must stay in front, because IsMet dereferences the player info without one.
    return g.myPlayerInfo && IsMet(type, *d, g);
}

// Knows what the services returned on loading. A report sent in this run does not add its id,
// since OnFinishedReportAchievement merely logs.
bool PluginManager::CheckAlreadyCompleteAchievement(const std::string& achievementID) const
{
    return std::any_of(m_completeAchievementList.begin(), m_completeAchievementList.end(),
        [&](const auto& achievement) { return achievement.id == achievementID; });
}

// The pointer leads into m_achievementList, so use it at once and do not keep it. It is null for
// an unknown id and also while the descriptions have not arrived.
const engine::services::AchievementDescription* PluginManager::GetAchievement(const std::string& achievementID) const
{
    const auto it = std::find_if(m_achievementList.begin(), m_achievementList.end(),
        [&](const auto& description) { return description.id == achievementID; });
    return it == m_achievementList.end() ? nullptr : &*it;
}

void PluginManager::ReportAchievement(eAchievementType type)
{
    if (!CanReport())
        return;
    const AchievementData* d = GameManager::Instance().GetAchievementData(type);
    if (!d)
    {
        engine::Log::Warning("PluginManager_GameServices:: ReportAchievement - data is null.");
        return;
    }
    const std::string& id = d->achievementIDIOS();
    // The list lookup comes first and spares the rest for achievements already completed.
    // CheckAchievement then tests the goal again, so a direct call with an unmet type sends
    // nothing.
    if (CheckAlreadyCompleteAchievement(id) || !CheckAchievement(type))
        return;
    auto done = [this](const ServiceResult& error) { OnFinishedReportAchievement(error); };
    // The description is used when it has been loaded and the bare id otherwise, so a report need
    // not wait for the descriptions.
    if (const auto* description = GetAchievement(id))
        m_services->Game().ReportAchievement(*description, 100.0, done);
    else
        m_services->Game().ReportAchievement(id, 100.0, done);
}

void PluginManager::OnFinishedReportAchievement(const ServiceResult& error)
{
    LogError("OnFinishedReportAchievement", error);
}

namespace
{
// Tests each type on its own, so one call can report several tiers when a counter has passed more
// than one threshold. A tier reached while reporting was impossible goes out with a later call,
// provided its goal is still met.
void ReportEach(PluginManager& plugin, std::initializer_list<eAchievementType> types)
{
    for (const eAchievementType type : types)
        if (plugin.CheckAchievement(type))
            plugin.ReportAchievement(type);
}
} // namespace

void PluginManager::ReportAchievementInterview()
{
    ReportEach(
        *this, { eAchievementType::Interview_5, eAchievementType::Interview_10, eAchievementType::Interview_30 });
}

void PluginManager::ReportAchievementRetirement()
{
    ReportEach(*this,
        { eAchievementType::Retirement_10, eAchievementType::Retirement_20, eAchievementType::Retirement_40,
            eAchievementType::Retirement_60 });
}

void PluginManager::ReportAchievementAdventure()
{
    ReportEach(
        *this, { eAchievementType::Adventure_10, eAchievementType::Adventure_30, eAchievementType::Adventure_60 });
}

void PluginManager::ReportAchievementPartTimeJob()
{
    ReportEach(*this,
        { eAchievementType::PartTimeJob_10, eAchievementType::PartTimeJob_30, eAchievementType::PartTimeJob_60 });
}

// These goals look at the money held at the moment of the call, so call this while the player
// still has it. The leaderboard differs: it sends highMoney.
void PluginManager::ReportAchievementEarnMoney()
{
    ReportEach(*this,
        { eAchievementType::EarnMoney_10000, eAchievementType::EarnMoney_100000, eAchievementType::EarnMoney_1000000,
            eAchievementType::EarnMoney_10000000 });
}

void PluginManager::LoadLeaderboard()
{
    if (m_services)
        m_services->Game().LoadLeaderboards(
            [this](const auto& result, const auto& error) { OnFinishedLoadLeaderboards(result, error); });
}

// The list is deliberately unnamed, as nothing is kept from it: scores go to the fixed ids in
// BuildSettings.
void PluginManager::OnFinishedLoadLeaderboards(
    const std::vector<engine::services::Leaderboard>&, const ServiceResult& error)
{
    LogError("OnFinishedLoadLeaderboards", error);
}

// Tests the gate once to skip both boards together. The two methods test it again because they are
// public and can be called alone.
void PluginManager::ReportLeaderBoard()
{
    if (!CanReport())
        return;
    ReportLeaderBoardMoney();
    ReportLeaderBoardRetirement();
}

void PluginManager::ReportLeaderBoardMoney()
{
    const GameManager& g = GameManager::Instance();
    // CanReport vouches for the services and the second test for the player info, which may be
    // null; both are dereferenced below.
    if (!CanReport() || !g.myPlayerInfo)
        return;
    m_services->Game().ReportScore(std::string(BuildSettings::kLeaderboardMoney), g.myPlayerInfo->highMoney(),
        [this](const ServiceResult& error) { OnFinishedReportRanking(error); });
}

void PluginManager::ReportLeaderBoardRetirement()
{
    const GameManager& g = GameManager::Instance();
    if (!CanReport() || !g.myPlayerInfo)
        return;
    m_services->Game().ReportScore(std::string(BuildSettings::kLeaderboardRetire), g.myPlayerInfo->retirementCount(),
        [this](const ServiceResult& error) { OnFinishedReportRanking(error); });
}

void PluginManager::OnFinishedReportRanking(const ServiceResult& error)
{
    LogError("OnFinishedReportRanking", error);
}

// Runs the same steps as CanReport, but passes true to the network and sign-in checks so that they
// may tell the player why no view opens. The tampering check stays silent.
void PluginManager::ShowAchievementUI()
{
    if (!CheckNetwork(true) || GameManager::Instance().CheckCheating(false))
        return;
    RetrySignIn();
    if (!CheckConnectServer(true))
        return;
    // Where the services raise a view request, OnViewRequested opens the overlay, and closing that
    // overlay leads through CloseView to this callback.
    m_services->Game().ShowAchievementsView([this](const ServiceResult& error) { OnCloseAchievement(error); });
}

void PluginManager::ShowLeaderBoardUI()
{
    if (!CheckNetwork(true) || GameManager::Instance().CheckCheating(false))
        return;
    RetrySignIn();
    if (!CheckConnectServer(true))
        return;
    m_services->Game().ShowLeaderboardsView([this](const ServiceResult& error) { OnCloseLeaderboards(error); });
}

void PluginManager::OnCloseAchievement(const ServiceResult& error)
{
    LogError("OnCloseAchievement", error);
}

void PluginManager::OnCloseLeaderboards(const ServiceResult& error)
{
    LogError("OnCloseLeaderboards", error);
}

namespace
{
// Through the instance of now: the overlay can outlive a facade that tests replaced.
void CloseGameView(engine::services::GameView view)
{
    // The services may be gone by the time the overlay closes; then there is no view left to
    // close.
    if (auto* services = PluginManager::Instance().Services())
        services->Game().CloseView(view);
}
} // namespace

void PluginManager::OnViewRequested(const engine::services::GameViewRequest& request)
{
    // The value is copied because the close callback runs later, when the request may no longer
    // exist.
    const engine::services::GameView view = request.view;
    if (!ServiceViews::Get().Show(request, [view] { CloseGameView(view); }))
    {
        // Nobody could close a view that never showed: close it now, so its callback runs.
        engine::Log::Warning("PluginManager_GameServices:: OnViewRequested - the view could not be shown.");
        CloseGameView(view);
    }
}

// Falls back to the store page when no review prompt is available. Without services that page does
// not open either, as OpenAppStorePage returns at once.
void PluginManager::RequestAppReivew()
{
    if (m_services && m_services->Review().IsAvailable())
        m_services->Review().RequestReview();
    else
        OpenAppStorePage();
}

void PluginManager::OpenAppStorePage()
{
    if (!m_services)
        return;
    // The phone builds open their store by the application's id; those pages are configured as links.
    const std::string_view page = engine::Application::IsAndroid() ? BuildSettings::kAndroidStoreUrl
        : engine::Application::IsIOS()                             ? BuildSettings::kIosStoreUrl
                                                                   : BuildSettings::kStoreUrl;
    m_services->Links().OpenUrl(std::string(page));
}

void PluginManager::OpenAppStorePage_Vellacourt()
{
    if (m_services)
        m_services->Links().OpenUrl(std::string(BuildSettings::kVellacourtStoreUrl));
}
