#include "app/Command.h"
#include "app/GameStartUp.h"
#include "app/RunOptions.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/World.h"
#include "engine/tools/Gallery.h"
#include "office/GameMainScene.h"

#include <filesystem>
#include <string>

namespace
{

constexpr int kCannotStart = 1;

// The game itself: in a window, or headless for tests and pictures. A scene the game does
// not have yet shows the asset gallery.
class PlayCommand : public Command
{
public:
    void Setup(CLI::App& app) override { AddRunOptions(app, m_options, true); }

    int Run(const GlobalOptions& global) override
    {
        RegisterGameMainScene();
        engine::World& world = engine::World::Instance();
        if (!engine::SceneRegistry::Instance().Has(m_options.scene))
        {
            world.LoadScene(m_options.scene);
            engine::Gallery gallery(engine::Paths::ResourceDir());
            return RunClient(gallery, m_options);
        }
        std::string error;
        const auto atlas = std::filesystem::path(engine::Paths::ResourceDir()) / "atlas";
        if (!world.LoadAtlases(atlas.string(), &error))
            engine::Log::Warning("PlayCommand:: Run - the pictures are not loaded: " + error);
        if (!StartGameServices(global.cloudDir))
            return kCannotStart;
        world.LoadScene(m_options.scene);
        return RunClient(world, m_options);
    }

private:
    RunOptions m_options;
};

const RegisterCommand<PlayCommand> kRegister("", "Play the game");

} // namespace
