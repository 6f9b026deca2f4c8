#include "app/Command.h"
#include "app/GameStartUp.h"
#include "app/RunOptions.h"
#include "core/GuardedKeyStore.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/scene/World.h"
#include "office/GameMainScene.h"
#include "platform/PluginManager.h"
#include "scenes/GameLoop.h"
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
    void Setup(CLI::App& app) override { AddRunOptions(app, m_options, true); }

    int Run(const GlobalOptions& global) override
    {
        RegisterGameMainScene();
        if (!OpenStore())
            return kBadData;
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
        // The scene's objects go now, while the registries they leave still exist; at exit those
        // may be gone first (a window closed in the first frames crashed the optimised build).
        engine::World::ResetInstance();
        if (const auto& startup = StartMenu::StartupError())
        {
            std::fprintf(stderr, "The game cannot start: %s\n", startup->c_str());
            return kBadData;
        }
        return status;
    }

private:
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
};

const RegisterCommand<PlayCommand> kRegister("", "Play the game");

} // namespace
