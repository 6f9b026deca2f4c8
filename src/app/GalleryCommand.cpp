#include "app/Command.h"
#include "app/RunOptions.h"
#include "engine/Paths.h"
#include "engine/tools/Gallery.h"

namespace
{
constexpr int kBadInput = 2;

// Every sprite and sound of the build, to look at and listen to.
class GalleryCommand : public Command
{
public:
    void Setup(CLI::App& app) override { AddRunOptions(app, m_options, false); }

    int Run(const GlobalOptions&) override
    {
        if (!CheckRunOptions(m_options))
            return kBadInput;
        engine::Gallery gallery(engine::Paths::ResourceDir());
        return RunClient(gallery, m_options);
    }

private:
    RunOptions m_options;
};

const RegisterCommand<GalleryCommand> kRegister("gallery", "Every sprite and sound, to look at and listen to");

} // namespace
