#pragma once

#include "core/Defines.h"
#include "engine/app/ReplayRecorder.h"
#include "engine/testing/Harness.h"
#include "scenes/GameLoop.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameMain;
class UIBottom;

// One career as the bot played it.
struct CareerRecord
{
    int career = 0;
    std::string ending; // the eGameEndType member's name; empty for a career the bot stopped in
    int retirementIndex = 0;
    int highestGrade = 0;
    double minutes = 0.0; // game minutes
    double firstReviewMinutes = -1.0; // game minutes to the first promotion review; -1 without one
    long long moneyEarned = 0;
    long long experienceEarned = 0;
    int promotionsWon = 0;
    int promotionsFailed = 0;
    int upgradesBought = 0;
    int adventuresWon = 0;
    int adventuresLost = 0;
    int partTimeJobs = 0;
    int feverTimes = 0;

    bool operator==(const CareerRecord&) const = default;
};

// A player that plays the real game headless: the same scenes, popups and taps a person uses,
// with simulated time as fast as the machine runs it. It taps its desk while it has HP,
// answers help requests that fit on its desk, wakes sleepers, spurs when it may, answers
// event stories (Ok when it can pay, else Cancel), closes popups and goes on through
// interviews from career to career. It uses the bottom bar too: it takes the part-time job
// when it is offered, goes on adventures while it holds a charge, buys the cheapest next
// upgrade row it can afford and opens the collection now and then. A seed, the tables and the texts decide everything:
// the same ones give the same careers.
class AutoPlayer
{
public:
    struct Options
    {
        int careers = 1;
        std::uint64_t seed = 1;
        std::string resourceDir;
        // Game seconds per frame.
        float frameTime = 0.05f;
        // A career that runs longer than this is stuck (game hours).
        double maxCareerHours = 24.0;
        // The bot stops after this much play (game minutes) even in the middle of a career; 0: never.
        double stopAfterMinutes = 0.0;
        std::function<void(const CareerRecord&)> onCareer;
        // When given, the bot's play is recorded: the start is asked for once the bot's save and
        // clock are in place, the state at every digest.
        std::function<engine::Replay()> replayStart;
        std::function<std::string()> replayState;
    };

    explicit AutoPlayer(Options options);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Plays until the careers are done; false (with the reason) when the game got stuck.
    bool Run();
    const std::string& error() const { return m_error; }
    const std::vector<CareerRecord>& careers() const { return m_careers; }
    double gameSeconds() const { return m_gameSeconds; }
    // The play so far, when it is recorded.
    std::optional<engine::Replay> Recording() const;

private:
    void Frame();
    void Act();
    bool HandlePopups();
    bool ActOnPopup(const std::string& type, engine::GameObject& popup);
    void ReadResult(engine::GameObject& popup);
    void ActTitle();
    void ActOpening();
    void ActOffice();
    bool TapActive(engine::GameObject& root, std::string_view name);
    // The bottom bar and its screens (AutoPlayerBar.cpp); none: not one of its popups.
    bool ActBar();
    std::optional<bool> ActOnBarPopup(const std::string& type, engine::GameObject& popup);
    bool ActOnUpgradeList(engine::GameObject& list);
    void ObserveBar();
    void BeginBar();
    bool TapObject(engine::GameObject& object);

    void Observe();
    void BeginCareer();
    void TakeEndingsSnapshot();
    void EndCareer();
    std::string FindEnding(int& retirementIndex) const;

    Options m_options;
    std::unique_ptr<engine::Harness> m_harness;
    GameLoop m_loop;
    std::optional<engine::ReplayRecorder> m_recorder;
    std::string m_dataDir;
    std::vector<CareerRecord> m_careers;
    std::string m_error;
    double m_gameSeconds = 0.0;
    double m_clockSeconds = 0.0;
    double m_nextAction = 0.0;
    double m_hpGoneSince = -1.0;
    double m_presidentSince = -1.0;
    int m_shownEnding = 0; // the retirement index the result popup showed

    // The career being played, and the one that ended while its ending is still being shown.
    CareerRecord m_current;
    CareerRecord m_ended;
    bool m_hasEnded = false;
    double m_careerStart = 0.0;
    int m_lastMoney = 0;
    int m_lastExperience = 0;
    int m_lastGrade = 0;
    int m_lastPromotionFails = 0;
    bool m_wasReviewing = false;
    bool m_wasFever = false;
    std::map<int, std::pair<bool, float>> m_endingsBefore; // retirement index -> new mark, percent

    // The upgrade row on its way to be bought, and the bar's counts last seen.
    eUpgradeButtonType m_upgradeFamily = eUpgradeButtonType::None;
    int m_upgradeIndex = 0;
    int m_upgradeTries = 0;
    double m_nextCollection = 0.0;
    // The story whose Ok the bot tapped: still open, it could not be paid.
    engine::ObjectRef<engine::GameObject> m_storyOkTapped;
    engine::ObjectRef<GameMain> m_office;
    engine::ObjectRef<UIBottom> m_bar;
    int m_lastUpgrades = 0;
    int m_lastAdventuresWon = 0;
    int m_lastAdventuresLost = 0;
    int m_lastPartTimeJobs = 0;
};
