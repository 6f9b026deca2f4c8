#include "app/Command.h"
#include "app/GameStartUp.h"
#include "app/OptionChecks.h"
#include "app/ReplayFiles.h"
#include "app/RunOptions.h"
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "devtools/KwTest.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/app/ReplayRecorder.h"
#include "platform/PluginManager.h"
#include "scenes/GameLoop.h"
#include "scenes/GameMainScene.h"
#include "scenes/StartMenu.h"

#include <cstdio>
#include <optional>
#include <string>

namespace
{
constexpr int kBadData = 2;

// The game itself: in a window from the title, or in any scene (headless for tests and
// pictures).
class PlayCommand : public Command
{
public:
    void Setup(CLI::App& app) override
    {
        AddRunOptions(app, m_options, true);
        m_seedOption
            = app.add_option("--seed", m_seed, "Seed of every random draw, to replay a run (else a new one each time)")
                  ->check(SeedNumber());
        app.add_flag("--event-story", m_eventStory,
            "Open an event story of the player's rank once the office runs (needs --test-mode: the test panel opens "
            "it)");
    }

    int Run(const GlobalOptions& global) override
    {
        if (!CheckRunOptions(m_options) || !CheckGameResources())
            return kBadData;
        if (m_eventStory)
        {
            if (!GameManager::Instance().checkTestMode())
            {
                std::fprintf(stderr, "--event-story needs --test-mode (see --help)\n");
                return kBadData;
            }
            KwTest::OpenEventStoryInOffice();
        }
        RegisterGameMainScene();
        if (!OpenStore())
            return kBadData;
        const std::uint64_t seed = SeedDraws();
        GameLoop loop;
        // A session in the window is kept as a replay; headless runs are the tests' and the makers'.
        std::optional<engine::ReplayRecorder> recorder;
        if (!m_options.headless)
            recorder.emplace(loop, ReplayStart(seed, m_options.scene), engine::ReplayRecorder::Options { CareerState });
        GameLoop::InstallServices(PluginManager::CreateDesktopServices(global.cloudDir));
        if (!StartWorld(m_options.scene))
            return kBadData;
        const int status = recorder ? RunClient(*recorder, m_options) : RunClient(loop, m_options);
        if (recorder && recorder->Frames() > 0)
            KeepSessionReplay(recorder->Finish());
        if (const auto& startup = StartMenu::StartupError())
        {
            std::fprintf(stderr, "The game cannot start: %s\n", startup->c_str());
            return kBadData;
        }
        return status;
    }

private:
    // Fresh chance at every launch; the seed is told so that a player's run can be replayed.
    std::uint64_t SeedDraws()
    {
        const std::uint64_t seed = m_seedOption->count() > 0 ? m_seed : engine::Random::EntropySeed();
        engine::Random::Instance().Seed(seed);
        engine::Log::Info("PlayCommand:: Run - the draws of this run come from --seed " + std::to_string(seed));
        return seed;
    }

    static bool OpenStore()
    {
        const engine::StoreOpenResult opened = GuardedKeyStore::OpenStore(engine::Paths::DataDir());
        if (opened.status == engine::StoreOpenStatus::Opened)
            return true;
        std::fprintf(stderr, "%s\n", opened.message.c_str());
        // A damaged save was moved aside and the game goes on with a fresh one.
        return opened.status == engine::StoreOpenStatus::RecoveredFromDamage;
    }

    RunOptions m_options;
    std::uint64_t m_seed = 0;
    CLI::Option* m_seedOption = nullptr;
    bool m_eventStory = false;
};

const RegisterCommand<PlayCommand> kRegister("", "Play the game");

} // namespace
