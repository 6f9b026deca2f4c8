#include "app/Command.h"
#include "app/GameStartUp.h"
#include "app/OptionChecks.h"
#include "app/RunOptions.h"
#include "core/GuardedKeyStore.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/scene/World.h"
#include "platform/PluginManager.h"
#include "scenes/GameLoop.h"
#include "scenes/GameMainScene.h"
#include "scenes/StartMenu.h"

#include <cstdio>
#include <filesystem>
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
    }

    int Run(const GlobalOptions& global) override
    {
        if (!CheckRunOptions(m_options) || !CheckGameResources())
            return kBadData;
        RegisterGameMainScene();
        if (!OpenStore())
            return kBadData;
        SeedDraws();
        GameLoop::InstallServices(PluginManager::CreateDesktopServices(global.cloudDir));
        engine::World& world = engine::World::Instance();
        std::string error;
        const auto atlas = std::filesystem::path(engine::Paths::ResourceDir()) / "atlas";
        if (!world.LoadAtlases(atlas.string(), &error))
            engine::Log::Warning("PlayCommand:: Run - the pictures are not loaded: " + error);
        if (m_options.scene != 0 && !StartGameServices())
            return kBadData;
        world.LoadScene(m_options.scene);
        GameLoop loop;
        const int status = RunClient(loop, m_options);
        if (const auto& startup = StartMenu::StartupError())
        {
            std::fprintf(stderr, "The game cannot start: %s\n", startup->c_str());
            return kBadData;
        }
        return status;
    }

private:
    // Fresh chance at every launch; the seed is told so that a player's run can be replayed.
    void SeedDraws()
    {
        const std::uint64_t seed = m_seedOption->count() > 0 ? m_seed : engine::Random::EntropySeed();
        engine::Random::Instance().Seed(seed);
        engine::Log::Info("PlayCommand:: Run - the draws of this run come from --seed " + std::to_string(seed));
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
};

const RegisterCommand<PlayCommand> kRegister("", "Play the game");

} // namespace
