// "orlumet autoplay": a bot plays whole careers of the real game headless and reports them.
#include "app/Command.h"
#include "app/GameStartUp.h"
#include "app/OptionChecks.h"
#include "app/ReplayFiles.h"
#include "core/Defines.h"
#include "devtools/AutoPlayer.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/storage/AtomicFile.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

namespace
{
// Plays the requested careers with a bot inside this process and turns its records into console
// lines, an optional JSON report and an optional replay. Setup binds the options to members, Run
// copies them into AutoPlayer::Options, and the player calls back at each career's end to print a
// line. Both files are written before the result is judged, so a stuck bot still leaves them
// behind. The exit status is 0 when the bot finished, 1 when it got stuck and 2 when resources are
// missing or a file could not be written; a failed write outranks a stuck bot.
constexpr int kStuck = 1;
constexpr int kBadInput = 2;

// ordered_json keeps the insertion order, so the order of these assignments is the order of the
// keys in the report.
nlohmann::ordered_json CareerJson(const CareerRecord& c)
{
    nlohmann::ordered_json out;
    out["career"] = c.career;
    out["ending"] = c.ending;
    out["retirementIndex"] = c.retirementIndex;
    out["highestGrade"] = c.highestGrade;
    out["minutes"] = c.minutes;
    // A negative time means no value and becomes null; 0.0 is a real time and stays a number. So
    // -1.0 gives null and 12.5 gives 12.5.
    out["firstReviewMinutes"]
        = c.firstReviewMinutes < 0.0 ? nlohmann::ordered_json() : nlohmann::ordered_json(c.firstReviewMinutes);
    out["moneyEarned"] = c.moneyEarned;
    out["experienceEarned"] = c.experienceEarned;
    out["promotionsWon"] = c.promotionsWon;
    out["promotionsFailed"] = c.promotionsFailed;
    out["upgradesBought"] = c.upgradesBought;
    out["adventuresWon"] = c.adventuresWon;
    out["adventuresLost"] = c.adventuresLost;
    out["partTimeJobs"] = c.partTimeJobs;
    out["feverTimes"] = c.feverTimes;
    return out;
}

// Sums the careers, except that highestGrade is a maximum and endings is a count per ending. With
// no careers the numbers are zero and endings is an empty object.
nlohmann::ordered_json TotalsJson(const std::vector<CareerRecord>& careers)
{
    double minutes = 0.0;
    long long money = 0;
    long long experience = 0;
    int won = 0;
    int failed = 0;
    int upgrades = 0;
    int adventuresWon = 0;
    int adventuresLost = 0;
    int partTimeJobs = 0;
    int feverTimes = 0;
    int highest = 0;
    std::map<std::string, int> endings;
    for (const CareerRecord& c : careers)
    {
        minutes += c.minutes;
        money += c.moneyEarned;
        experience += c.experienceEarned;
        won += c.promotionsWon;
        failed += c.promotionsFailed;
        upgrades += c.upgradesBought;
        adventuresWon += c.adventuresWon;
        adventuresLost += c.adventuresLost;
        partTimeJobs += c.partTimeJobs;
        feverTimes += c.feverTimes;
        highest = std::max(highest, c.highestGrade);
        // A missing ending starts at 0 here. Endings "a", "b", "a" give {"a": 2, "b": 1}, sorted
        // by name because of the map.
        endings[c.ending] += 1;
    }
    nlohmann::ordered_json out;
    out["careers"] = careers.size();
    out["minutes"] = minutes;
    out["moneyEarned"] = money;
    out["experienceEarned"] = experience;
    out["promotionsWon"] = won;
    out["promotionsFailed"] = failed;
    out["upgradesBought"] = upgrades;
    out["adventuresWon"] = adventuresWon;
    out["adventuresLost"] = adventuresLost;
    out["partTimeJobs"] = partTimeJobs;
    out["feverTimes"] = feverTimes;
    out["highestGrade"] = highest;
    out["endings"] = endings;
    return out;
}

class AutoplayCommand : public Command
{
public:
    void Setup(CLI::App& app) override
    {
        // Options this command does not know go up to the parent app, so the global ones may also
        // follow "autoplay".
        app.fallthrough();
        app.add_option("--careers", m_careers, "Careers to play")
            ->required()
            ->check(CLI::Range(1, std::numeric_limits<int>::max()));
        app.add_option("--seed", m_seed, "Seed of every random draw (the same seed plays the same careers)")
            ->check(SeedNumber());
        app.add_option("--report", m_report, "Write the careers as JSON to this file")->check(NotEmptyPath());
        // Zero is rejected while parsing, so 0.0 reaches the player only when the option was not
        // given.
        app.add_option("--minutes", m_minutes, "Stop after this many game minutes, even within a career")
            ->check(CLI::PositiveNumber);
        app.add_option(
               "--replay", m_replay, "Write the bot's play as a replay to this file (orlumet replay check FILE)")
            ->check(NotEmptyPath());
    }

    int Run(const GlobalOptions&) override
    {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        if (!CheckGameResources())
            return kBadInput;
        AutoPlayer::Options options;
        options.careers = m_careers;
        options.seed = m_seed;
        options.stopAfterMinutes = m_minutes;
        options.resourceDir = engine::Paths::ResourceDir();
        options.onCareer = [](const CareerRecord& c)
        {
            std::printf("career %d: highest grade %d, ending %s, money %lld\n", c.career, c.highestGrade,
                c.ending.c_str(), c.moneyEarned);
            // A piped stdout is buffered in blocks; without the flush a long run would show no
            // progress.
            std::fflush(stdout);
        };
        // The recording hooks are set only on request.
        if (!m_replay.empty())
        {
            options.replayStart = [seed = m_seed] { return ReplayStart(seed, 0); };
            options.replayState = CareerState;
        }
        const auto start = std::chrono::steady_clock::now();
        AutoPlayer player(options);
        const bool finished = player.Run();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Timing goes to stderr and leaves stdout to the career lines. 3600 game seconds in 2 s
        // print 1800 per second; a wall time of zero prints 0 instead of dividing.
        std::fprintf(stderr, "%.0f game seconds in %.2f s (%.0f game seconds per second)\n", player.gameSeconds(), wall,
            wall > 0 ? player.gameSeconds() / wall : 0.0);
        // A report that cannot be written ends the command here, before the replay is written.
        if (!m_report.empty() && !WriteReport(player.careers()))
            return kBadInput;
        // Written also when the bot got stuck: the file shows how it came to that.
        if (const auto replay = player.Recording(); replay && !WriteFile(m_replay, engine::WriteReplay(*replay)))
            return kBadInput;
        if (!finished)
        {
            std::fprintf(stderr, "The bot got stuck: %s.\n", player.error().c_str());
            return kStuck;
        }
        return 0;
    }

private:
    bool WriteReport(const std::vector<CareerRecord>& careers) const
    {
        nlohmann::ordered_json report;
        report["seed"] = m_seed;
        report["careers"] = nlohmann::ordered_json::array();
        for (const CareerRecord& c : careers)
            report["careers"].push_back(CareerJson(c));
        // The totals come from the same records as the array above, so the two agree even when the
        // run was cut short.
        report["totals"] = TotalsJson(careers);
        return WriteFile(m_report, report.dump(2) + "\n");
    }

    static bool WriteFile(const std::string& path, const std::string& contents)
    {
        std::string error;
        if (engine::WriteFileAtomically(path, contents, error))
            return true;
        std::fprintf(stderr, "Cannot write %s: %s\n", path.c_str(), error.c_str());
        return false;
    }

    int m_careers = 1;
    std::uint64_t m_seed = 1;
    std::string m_report;
    std::string m_replay;
    double m_minutes = 0.0;
};

// Constructing this object during static initialisation registers the command; nothing else here
// refers to it.
const RegisterCommand<AutoplayCommand> registration { "autoplay", "A bot plays whole careers headless" };
} // namespace
