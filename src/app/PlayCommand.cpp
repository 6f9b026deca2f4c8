#include "app/Command.h"
#include "app/RunOptions.h"
#include "engine/Paths.h"
#include "engine/tools/Gallery.h"

namespace
{

// The game itself: in a window, or headless for tests and pictures. Until the game's scenes
// exist, every scene shows the asset gallery.
class PlayCommand : public Command
{
public:
    void Setup(CLI::App& app) override { AddRunOptions(app, m_options, true); }

    int Run(const GlobalOptions&) override
    {
        engine::Gallery gallery(engine::Paths::ResourceDir());
        return RunClient(gallery, m_options);
    }

private:
    RunOptions m_options;
};

const RegisterCommand<PlayCommand> kRegister("", "Play the game");

} // namespace
