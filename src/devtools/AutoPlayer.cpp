#include "devtools/AutoPlayer.h"

#include "core/GameManager.h"
#include "engine/Clock.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/app/Application.h"
#include "engine/scene/World.h"
#include "engine/services/FakePlatformServices.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UISprite.h"
#include "office/Character.h"
#include "office/Desk.h"
#include "office/GameMain.h"
#include "scenes/GameLoop.h"
#include "scenes/GameMainScene.h"
#include "scenes/Opening.h"
#include "uikit/PopupManager.h"

#include <algorithm>
#include <filesystem>

namespace
{

// A person taps a few times a second, not every frame.
constexpr double kActionSeconds = 0.15;
// At a person's pace: two taps a second, and a second to see a request before answering it.
constexpr double kPersonActionSeconds = 0.5;
constexpr double kPersonLookSeconds = 1.0;
// Spurring costs HP; the bot spurs only with plenty left.
constexpr float kSpurHPShare = 0.6f;
constexpr int kSpurFromGrade = 6;
constexpr double kHPPatienceSeconds = 60.0;
// A President is never fired: after a while at the top the bot retires, as it does when a
// career drags on for half a day.
constexpr int kPresident = 12;
constexpr double kPresidentSeconds = 600.0;
constexpr double kBoredSeconds = 12.0 * 3600.0;

engine::DateTime StartDate()
{
    return *engine::DateTime::FromCivil(2026, 3, 2, 9, 0, 0);
}

// The first active object of that name in the tree, with a collider.
engine::GameObject* FindActive(engine::GameObject& root, std::string_view name)
{
    if (!root.ActiveInHierarchy())
        return nullptr;
    if (root.Name() == name && root.Collider())
        return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (engine::GameObject* found = FindActive(root.Child(i), name))
            return found;
    return nullptr;
}

// The eGameEndType member of an ending's table row.
std::string EndingName(const std::string& tableType)
{
    if (tableType == "EventStory")
        return "EventStoryFail";
    if (tableType == "Adventure")
        return "AdventureFail";
    return tableType;
}

GameManager& Registry()
{
    return GameManager::Instance();
}

} // namespace

AutoPlayer::AutoPlayer(Options options)
    : m_options(std::move(options))
{
    // The bot's careers are its own: a save in memory, files in a folder of its own, a clock
    // that runs with the simulated time, fake platform services.
    m_dataDir = engine::Paths::MakeScratchDir("orlumet-autoplay");
    engine::Paths::SetDataDir(m_dataDir);
    if (!m_options.resourceDir.empty())
        engine::Paths::SetResourceDir(m_options.resourceDir);
    engine::Clock::Set(StartDate());
    // The pages its taps open (the settings' links, the other games) go nowhere: a bot
    // playing thousands of careers must not fill the player's browser.
    engine::Application::SetUrlOpener([](const std::string&) { return true; });
    engine::HarnessOptions harness;
    harness.resourceDir = m_options.resourceDir;
    m_harness = std::make_unique<engine::Harness>(std::move(harness));
    engine::Random::Instance().Seed(m_options.seed);
    GameLoop::InstallServices(engine::services::FakePlatformServices::Create().services);
    RegisterGameMainScene();
    if (m_options.replayStart)
    {
        // The bot's own clock is the one recorded, second by second.
        m_recorder.emplace(m_loop, m_options.replayStart(),
            engine::ReplayRecorder::Options { m_options.replayState, 60, 0, engine::Clock::Now });
        m_harness->SetClient(&*m_recorder);
    }
    else
        m_harness->SetClient(&m_loop);
    engine::World::Instance().LoadScene(0);
}

std::optional<engine::Replay> AutoPlayer::Recording() const
{
    return m_recorder ? std::optional<engine::Replay>(m_recorder->Finish()) : std::nullopt;
}

AutoPlayer::~AutoPlayer()
{
    m_harness.reset();
    engine::Clock::UseSystemClock();
    engine::Application::SetUrlOpener({});
    std::error_code ec;
    if (!m_dataDir.empty())
        std::filesystem::remove_all(m_dataDir, ec);
}

bool AutoPlayer::Run()
{
    // Without a folder of its own the bot would play in the player's own save.
    if (m_dataDir.empty())
    {
        m_error = "no folder could be made for its files";
        return false;
    }
    const double maxCareer = m_options.maxCareerHours * 3600.0;
    while (static_cast<int>(m_careers.size()) < m_options.careers)
    {
        if (m_options.stopAfterMinutes > 0.0 && m_gameSeconds >= m_options.stopAfterMinutes * 60.0)
        {
            // The career in play is reported as far as it went, without an ending.
            if (m_current.career > 0)
            {
                m_current.minutes = (m_gameSeconds - m_careerStart) / 60.0;
                m_careers.push_back(m_current);
            }
            return true;
        }
        Frame();
        Observe();
        if (m_gameSeconds >= m_nextAction)
        {
            Act();
            m_nextAction = m_gameSeconds + (m_options.personPace ? kPersonActionSeconds : kActionSeconds);
        }
        if (engine::World::Instance().WantsQuit())
        {
            m_error = "the game asked to quit";
            return false;
        }
        if (m_current.career > 0 && m_gameSeconds - m_careerStart > maxCareer)
        {
            m_error = "career " + std::to_string(m_current.career) + " did not end within "
                + std::to_string(static_cast<int>(m_options.maxCareerHours)) + " game hours (grade "
                + std::to_string(Registry().myPlayerInfo ? Registry().myPlayerInfo->grade() : 0)
                + (Registry().isGamePause() ? ", paused" : "") + ", popups:";
            for (const auto& [type, ref] : PopupManager::Instance().m_popupList)
                m_error += " " + type;
            m_error += ")";
            return false;
        }
    }
    return true;
}

void AutoPlayer::Frame()
{
    m_harness->Step(1, m_options.frameTime); // the game's loop: the services first, then the world
    m_gameSeconds += m_options.frameTime;
    m_clockSeconds += m_options.frameTime;
    if (m_clockSeconds >= 1.0)
    {
        const auto whole = static_cast<std::int64_t>(m_clockSeconds);
        engine::Clock::Advance(whole);
        m_clockSeconds -= static_cast<double>(whole);
    }
}

void AutoPlayer::Act()
{
    if (HandlePopups())
        return;
    switch (engine::World::Instance().CurrentScene())
    {
    case 0:
        ActTitle();
        break;
    case 1:
        ActOpening();
        break;
    case 3:
        ActOffice();
        break;
    default:
        break; // the loading scene needs nothing
    }
}

// True when a popup is open: it is answered (or waited for) first.
bool AutoPlayer::HandlePopups()
{
    bool open = false;
    // A tutorial sits over the screen it explains: it goes first.
    const PopupManager& manager = PopupManager::Instance();
    const auto& popups = manager.m_popupList;
    if (const auto tutorial = manager.FindSkippedByBackKey(); tutorial != popups.end())
        if (engine::GameObject* popup = tutorial->second.Get(); popup && popup->ActiveInHierarchy())
        {
            ActOnPopup(tutorial->first, *popup);
            return true;
        }
    // The registry keeps them by name, not by age: each is tried. A tap may close popups and
    // open others, so the loop walks a copy.
    const std::vector<std::pair<std::string, engine::ObjectRef<engine::GameObject>>> listed(
        popups.begin(), popups.end());
    for (const auto& [type, ref] : listed)
        if (engine::GameObject* popup = ref.Get(); popup && popup->ActiveInHierarchy())
        {
            open = true;
            if (ActOnPopup(type, *popup))
                return true;
        }
    return open;
}

bool AutoPlayer::ActOnPopup(const std::string& type, engine::GameObject& popup)
{
    if (type == "ResultPopup")
        ReadResult(popup);
    if (const std::optional<bool> bar = ActOnBarPopup(type, popup))
        return *bar;
    if (type == "LoadingPopup" || type == "WaitingPopup" || type == "PromotionPopup" || type == "FeverTimePopup")
        return false; // they close by themselves
    if (type == "EventStoryPopup")
    {
        // Ok when it can be paid; an Ok that cannot shows its alert and stays, then Cancel.
        // The alert has no collider of its own, so a story still open after its Ok was
        // refused.
        const bool okRefused = m_storyOkTapped == &popup;
        if (!okRefused && TapActive(popup, "btnOk"))
        {
            m_storyOkTapped = &popup;
            return true;
        }
        return TapActive(popup, "btnCancel");
    }
    if (type == "NotiPopup")
        return TapActive(popup, "btnCancel");
    for (const char* button : { "btnReStart", "btnOk", "btnConfirm", "btnSkip", "btnClose" })
        if (TapActive(popup, button))
            return true;
    return false;
}

// The result shows the ending's picture, named by its row in the endings table.
void AutoPlayer::ReadResult(engine::GameObject& popup)
{
    const engine::GameObject* picture = popup.FindInChildren("endingSprite");
    const auto* sprite = picture ? picture->GetComponent<engine::UISprite>() : nullptr;
    if (!sprite)
        return;
    const std::string& name = sprite->SpriteName();
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        m_shownEnding = std::stoi(name);
}

void AutoPlayer::ActTitle()
{
    if (engine::GameObject* start = engine::World::Instance().Find("UI Root/btnStart"))
        TapObject(*start);
}

void AutoPlayer::ActOpening()
{
    engine::World& world = engine::World::Instance();
    const Opening* opening = world.FindComponent<Opening>();
    if (!opening || opening->isClickSkip())
        return;
    if (engine::GameObject* skip = world.Find("UI Root/btnSkip"); skip && skip->ActiveInHierarchy())
        TapObject(*skip);
    else if (opening->checkStoryFinished())
        if (engine::GameObject* background = world.Find("UI Root/background"))
            TapObject(*background);
}

void AutoPlayer::ActOffice()
{
    GameMain* office = engine::World::Instance().FindComponent(m_office);
    const GameManager& g = Registry();
    if (!office || !g.myPlayerInfo || g.isGamePause() || g.isGameEnd())
        return;
    const PlayerInfo& p = *g.myPlayerInfo;
    if (p.grade() < kPresident)
        m_presidentSince = -1.0;
    else if (m_presidentSince < 0.0)
        m_presidentSince = m_gameSeconds;
    const bool done = (m_presidentSince >= 0.0 && m_gameSeconds - m_presidentSince > kPresidentSeconds)
        || m_gameSeconds - m_careerStart > kBoredSeconds;
    if (done)
        if (engine::GameObject* retire = engine::World::Instance().FindByName("btnVolunteer");
            retire && TapObject(*retire))
            return;
    const GradeData* mine = g.GetMyGradeData();
    for (const auto& ref : office->characterList)
    {
        Character* c = ref.Get();
        if (!c || !c->characterBC)
            continue;
        using State = Character::eState;
        const State s = c->state();
        const bool fits = mine && mine->availableWork() >= p.currWorkCount() + c->workCount;
        const bool help = (s == State::Helping || s == State::Emergency) && c->isHelping() && fits;
        const bool wake = (s == State::Sleep || s == State::SleepEmergency) && c->isSleep();
        const bool story = s == State::EventStory && c->isEventStory() && g.isEventStory();
        const bool spur = s == State::Working && !c->isClickChar() && p.grade() >= kSpurFromGrade
            && static_cast<int>(c->grade) < p.grade() && p.hp() > static_cast<int>(p.maxHP() * kSpurHPShare);
        const bool asking = help || wake || story;
        const auto key = static_cast<int>(c->grade);
        if (!asking)
            m_requestSeen.erase(key);
        else if (m_options.personPace && !m_requestSeen.contains(key))
            m_requestSeen[key] = m_gameSeconds;
        const bool looked
            = !m_options.personPace || !asking || m_gameSeconds - m_requestSeen[key] >= kPersonLookSeconds;
        if ((asking || spur) && looked && TapObject(c->characterBC->GetGameObject()))
        {
            m_requestSeen.erase(key);
            return;
        }
    }
    if (ActBar())
        return;
    // Out of HP it waits for the bar to refill; a long wait wears its patience thin.
    if (p.hp() > 0)
        m_hpGoneSince = -1.0;
    else if (m_hpGoneSince < 0.0)
        m_hpGoneSince = m_gameSeconds;
    const bool impatient = m_hpGoneSince >= 0.0 && m_gameSeconds - m_hpGoneSince > kHPPatienceSeconds;
    if (p.hp() > 0 || impatient)
        if (Desk* desk = office->myDesk())
            TapObject(desk->GetGameObject());
}

bool AutoPlayer::TapActive(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* button = FindActive(root, name);
    return button && TapObject(*button);
}

bool AutoPlayer::TapObject(engine::GameObject& object)
{
    if (!object.ActiveInHierarchy() || !object.Collider())
        return false;
    // The tap runs a frame of its own, through the game's loop.
    const bool tapped = m_harness->Tap(object);
    ++m_taps;
    m_gameSeconds += engine::Harness::kFrameTime;
    m_clockSeconds += engine::Harness::kFrameTime;
    return tapped;
}

void AutoPlayer::Observe()
{
    const GameManager& g = Registry();
    if (!g.myPlayerInfo)
        return;
    const PlayerInfo& p = *g.myPlayerInfo;
    if (m_current.career == 0)
    {
        BeginCareer();
        TakeEndingsSnapshot();
        return;
    }
    if (p.money() > m_lastMoney)
        m_current.moneyEarned += p.money() - m_lastMoney;
    if (p.experience() > m_lastExperience)
        m_current.experienceEarned += p.experience() - m_lastExperience;
    if (p.promotionFailCount() > m_lastPromotionFails)
        m_current.promotionsFailed += p.promotionFailCount() - m_lastPromotionFails;
    if (g.isFeverTime() && !m_wasFever)
        m_current.feverTimes += 1;
    m_wasFever = g.isFeverTime();
    // Before the career check: an adventure lost ends the career in the same frame.
    ObserveBar();
    if (p.level() != m_current.career)
    {
        m_current.minutes = (m_gameSeconds - m_careerStart) / 60.0;
        m_ended = m_current;
        m_hasEnded = true;
        BeginCareer();
        return;
    }
    // The ending is in the collection once its popups are through: the scene has moved on.
    const int scene = engine::World::Instance().CurrentScene();
    if (m_hasEnded && (scene == 0 || scene == 2))
        EndCareer();
    // A review is the office's promotion popup opening (the interview opens the same popup). One
    // that failed an intern is still open when the next career begins: only an opening counts.
    const bool reviewing
        = scene == static_cast<int>(eSceneType::GameMain) && PopupManager::Instance().IsContainPopup("PromotionPopup");
    if (reviewing && !m_wasReviewing && m_current.firstReviewMinutes < 0.0)
        m_current.firstReviewMinutes = (m_gameSeconds - m_careerStart) / 60.0;
    m_wasReviewing = reviewing;
    ObserveIdle(scene);
    if (m_current.firstUpgradeMinutes < 0.0 && m_current.upgradesBought > 0)
        m_current.firstUpgradeMinutes = (m_gameSeconds - m_careerStart) / 60.0;
    if (p.grade() > m_lastGrade)
        m_current.promotionsWon += p.grade() - m_lastGrade;
    m_current.highestGrade = std::max(m_current.highestGrade, p.grade());
    m_lastMoney = p.money();
    m_lastExperience = p.experience();
    m_lastGrade = p.grade();
    m_lastPromotionFails = p.promotionFailCount();
}

// Idle is the running office with nothing to tap: no work (or no HP) on the desk and no
// coworker asking. A popup, a pause or fever time is something happening.
void AutoPlayer::ObserveIdle(int scene)
{
    const GameManager& g = Registry();
    const GameMain* office = engine::World::Instance().FindComponent(m_office);
    const PlayerInfo& p = *g.myPlayerInfo;
    if (scene != static_cast<int>(eSceneType::GameMain) || !office || g.isGamePause() || g.isGameEnd()
        || g.isFeverTime())
    {
        m_idleSeconds = 0.0;
        return;
    }
    bool asked = false;
    for (const auto& ref : office->characterList)
        if (const Character* c = ref.Get(); c && c->GetGameObject().ActiveInHierarchy())
        {
            using State = Character::eState;
            const State s = c->state();
            asked = asked || s == State::Helping || s == State::Emergency || s == State::Sleep
                || s == State::SleepEmergency || s == State::EventStory;
        }
    if (asked || (p.currWorkCount() > 0 && p.hp() > 0))
    {
        m_idleSeconds = 0.0;
        return;
    }
    m_idleSeconds += m_options.frameTime;
    m_current.longestIdleSeconds = std::max(m_current.longestIdleSeconds, m_idleSeconds);
}

void AutoPlayer::BeginCareer()
{
    const PlayerInfo& p = *Registry().myPlayerInfo;
    m_current = CareerRecord {};
    m_current.career = p.level();
    m_current.highestGrade = p.grade();
    m_careerStart = m_gameSeconds;
    m_idleSeconds = 0.0;
    m_requestSeen.clear();
    m_lastMoney = p.money();
    m_lastExperience = p.experience();
    m_lastGrade = p.grade();
    m_lastPromotionFails = p.promotionFailCount();
    BeginBar();
}

void AutoPlayer::TakeEndingsSnapshot()
{
    const GameManager& g = Registry();
    m_endingsBefore.clear();
    for (const auto& [index, data] : g.retirementDataList())
    {
        const float* percent = g.retirementPercentList().Find(index);
        m_endingsBefore[index] = { g.GetMyRetirementIsNew(index), percent ? *percent : -1.0f };
    }
}

void AutoPlayer::EndCareer()
{
    m_hasEnded = false;
    m_ended.ending = FindEnding(m_ended.retirementIndex);
    if (const RetirementData* shown = m_shownEnding > 0 ? Registry().GetRetirementData(m_shownEnding) : nullptr)
    {
        m_ended.retirementIndex = m_shownEnding;
        m_ended.ending = EndingName(shown->type());
    }
    m_shownEnding = 0;
    TakeEndingsSnapshot();
    m_careers.push_back(m_ended);
    if (m_options.onCareer)
        m_options.onCareer(m_ended);
}

// The ending the career met: the collection's entry that is new since the career began, or
// else the one whose escape chance rose. An ending met before whose chance is at its maximum
// leaves no trace and reads as None.
std::string AutoPlayer::FindEnding(int& retirementIndex) const
{
    const GameManager& g = Registry();
    retirementIndex = 0;
    int risen = 0;
    for (const auto& [index, data] : g.retirementDataList())
    {
        const auto before = m_endingsBefore.find(index);
        const float* percent = g.retirementPercentList().Find(index);
        const bool wasNew = before != m_endingsBefore.end() && before->second.first;
        const float wasPercent = before != m_endingsBefore.end() ? before->second.second : -1.0f;
        if (g.GetMyRetirementIsNew(index) && !wasNew)
        {
            retirementIndex = index;
            return EndingName(data->type());
        }
        if (!risen && percent && *percent > wasPercent)
            risen = index;
    }
    if (risen == 0)
        return "None";
    retirementIndex = risen;
    const RetirementData* data = g.GetRetirementData(risen);
    return data ? EndingName(data->type()) : "None";
}
