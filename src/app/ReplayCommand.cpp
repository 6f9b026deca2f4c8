// "orlumet replay": a recorded session played again, in the window or headless, and checked.
#include "app/Command.h"
#include "app/GameStartUp.h"
#include "app/OptionChecks.h"
#include "app/ReplayFiles.h"
#include "app/RunOptions.h"
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/app/ReplayPlayer.h"
#include "engine/services/FakePlatformServices.h"
#include "platform/LocalizeManager.h"
#include "scenes/GameLoop.h"
#include "scenes/GameMainScene.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace
{
constexpr int kParted = 1;
constexpr int kBadInput = 2;

// The played game's files go to a folder of its own, removed afterwards: a replay never
// touches the player's save.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        // mkdtemp replaces the six X's in place, so pattern holds the real path once it succeeds.
        // On failure m_path stays empty, which Run takes as the sign to stop.
        std::string pattern = (std::filesystem::temp_directory_path() / "orlumet-replay-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~ScratchFolder()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The process as the recorded session began: its save, language, panel, draws; fake services.
void SetUpStart(const engine::Replay& replay)
{
    // The store is filled and flushed while this function still owns it, then handed over. This
    // has to happen before StartWorld, whose start-up loads the career.
    auto store = engine::CreateMemoryKeyValueStore();
    engine::FillStore(*store, replay.store);
    store->Flush();
    GuardedKeyStore::SetStore(std::move(store));
    // A missing or unknown language code leaves the current language as it is.
    if (const std::string* lang = replay.Fact("lang"))
        if (const auto language = LocalizeManager::LanguageFromCode(*lang))
            LocalizeManager::Instance().SetLanguage(*language);
    if (const std::string* panel = replay.Fact("test-mode"))
        GameManager::Instance().SetCheckTestMode(*panel == "on");
    engine::Random::Instance().Seed(ReplaySeed(replay));
    GameLoop::InstallServices(engine::services::FakePlatformServices::Create().services);
    RegisterGameMainScene();
}

// A parting is looked at first, so it gives status 1 even when the run also stopped early. A run
// that stopped early without parting counts as success, with the frame it reached on stdout.
int Report(const std::string& file, const engine::Replay& replay, const engine::ReplayPlayer& player)
{
    if (const auto& parting = player.FirstParting())
    {
        std::fprintf(stderr,
            "The replay %s parts from this game at frame %d (it agreed up to frame %d).\n"
            "recorded at the end: %s\nplayed at frame %d: %s\n",
            file.c_str(), parting->frame, parting->lastMatch, replay.finalState.c_str(), player.Frame(),
            player.State().c_str());
        return kParted;
    }
    if (!player.Done())
    {
        std::printf("The replay %s stopped at frame %d of %d.\n", file.c_str(), player.Frame(), replay.frames);
        return 0;
    }
    std::printf(
        "The replay %s plays true: %d frames, ending at %s\n", file.c_str(), replay.frames, player.State().c_str());
    return 0;
}

// Run reads and checks the replay and the resources first. Only then does it swap the process's
// data folder, store, draws and services, so a refused replay leaves those as they were.
class ReplayCommand : public Command
{
public:
    void Setup(CLI::App& app) override
    {
        // Exactly one sub-command is parsed, which lets both of them bind FILE to the same m_file.
        app.require_subcommand(1, 1);
        m_play = app.add_subcommand("play", "Play a replay again, in the window or headless");
        m_play->fallthrough();
        m_play->add_option("FILE", m_file, "The replay file")->required()->check(NotEmptyPath());
        m_play->add_flag("--headless", m_options.headless, "Play without a window or sound, as fast as it goes");
        m_play->add_option("--speed", m_speed, "Recorded frames per frame of the window")->check(CLI::Range(1, 1000));
        m_check = app.add_subcommand("check", "Play a replay headless and compare its state, frame by frame");
        m_check->fallthrough();
        m_check->add_option("FILE", m_file, "The replay file")->required()->check(NotEmptyPath());
    }

    int Run(const GlobalOptions&) override
    {
        // The check sub-command has no --headless flag of its own; it is the same run with
        // headless forced on.
        const bool check = m_check->parsed();
        if (check)
            m_options.headless = true;
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        std::string problem;
        const auto replay = LoadReplay(m_file, problem);
        if (!replay)
        {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return kBadInput;
        }
        if (!CheckRunOptions(m_options) || !CheckGameResources())
            return kBadInput;
        // Declared before the loop and the player, so it is destroyed after them: the folder
        // outlives what plays in it and is removed on each return below.
        const ScratchFolder folder;
        if (folder.Path().empty())
        {
            std::fprintf(stderr, "No folder could be made to play the replay in.\n");
            return kBadInput;
        }
        // From here on, code that asks Paths for the data folder gets the scratch one, so this
        // comes before the store, the services and the scene are set up.
        engine::Paths::SetDataDir(folder.Path());
        SetUpStart(*replay);
        GameLoop loop;
        // The speed counts only in the window: --speed 4 passes 4 there, while a headless run
        // passes 1 whatever was given.
        engine::ReplayPlayer player(loop, *replay, { CareerState, m_options.headless ? 1 : m_speed });
        if (!StartWorld(ReplayScene(*replay)))
            return kBadInput;
        // A headless run lasts as long as the recording: 1000 recorded frames give 1000. A
        // recording of 0 frames still runs 1, the lowest count --frames accepts. RunClient ignores
        // the number for a window.
        m_options.frames = std::max(replay->frames, 1);
        const int status = RunClient(player, m_options);
        // Puts the process back on the system clock once the playing is over.
        engine::Clock::UseSystemClock();
        const int verdict = Report(m_file, *replay, player);
        // A parting outranks the run's own status: verdict 1 with status 0 gives 1, while verdict
        // 0 with status 2 gives 2.
        return verdict != 0 ? verdict : status;
    }

private:
    CLI::App* m_play = nullptr;
    CLI::App* m_check = nullptr;
    std::string m_file;
    RunOptions m_options;
    int m_speed = 1;
};

const RegisterCommand<ReplayCommand> registration { "replay", "Play a recorded session again, or check it" };
} // namespace
