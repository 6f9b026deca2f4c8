#include "app/Command.h"
#include "app/RunOptions.h"
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "engine/Paths.h"
#include "engine/scene/World.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "scenes/GameLoop.h"
#include "scenes/StartMenu.h"

#include <cstdio>
#include <filesystem>

namespace
{
constexpr int kBadData = 2;

// The game itself: in a window from the title, or headless for some frames (any scene) to
// test and take pictures.
class PlayCommand : public Command
{
public:
    void Setup(CLI::App& app) override { AddRunOptions(app, m_options, true); }

    int Run(const GlobalOptions& options) override
    {
        if (!OpenStore())
            return kBadData;
        GameLoop::InstallServices(PluginManager::CreateDesktopServices(options.cloudDir));
        engine::World& world = engine::World::Instance();
        const std::string atlas = (std::filesystem::path(engine::Paths::ResourceDir()) / "atlas").string();
        std::string error;
        if (!world.LoadAtlases(atlas, &error))
            std::fprintf(stderr, "The game's pictures do not load (%s); placeholders show instead.\n", error.c_str());
        if (m_options.scene != 0 && !StartInScene())
            return Failed();
        world.LoadScene(m_options.scene);
        GameLoop loop;
        const int status = RunClient(loop, m_options);
        return StartMenu::StartupError() ? Failed() : status;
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

    // What the title would have done before this scene: the services, the save and the texts.
    static bool StartInScene()
    {
        if (!StartMenu::StartServices(engine::World::Instance(), nullptr))
            return false;
        GameManager::Instance().LoadDataFromLocal();
        LocalizeManager::Instance().Init();
        LocalizeManager::Instance().LoadLocalization();
        return true;
    }

    static int Failed()
    {
        std::fprintf(stderr, "The game cannot start: %s\n", StartMenu::StartupError()->c_str());
        return kBadData;
    }

    RunOptions m_options;
};

const RegisterCommand<PlayCommand> kRegister("", "Play the game");

} // namespace
