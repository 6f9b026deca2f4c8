#include "BuildSettings.h"
#include "app/Command.h"
#include "app/OptionChecks.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "platform/LocalizeManager.h"
#include "scenes/GameSingletons.h"

#include <cstdio>

std::vector<CommandInfo>& CommandList()
{
    static std::vector<CommandInfo> list;
    return list;
}

namespace
{
constexpr int kUsageError = 2;

void ApplyGlobalOptions(const GlobalOptions& options)
{
    if (!options.dataDir.empty())
        engine::Paths::SetDataDir(options.dataDir);
    if (!options.resDir.empty())
        engine::Paths::SetResourceDir(options.resDir);
    if (const auto language = LocalizeManager::LanguageFromCode(options.lang))
        LocalizeManager::Instance().SetLanguage(*language);
    // The developer test panel: asked for on the command line, or on in a development build.
    if (options.testMode || BuildSettings::kDevTestMode)
        GameManager::Instance().SetCheckTestMode(true);
}

// Whichever way main returns, the game is shut down before static destruction begins.
struct ShutDownAtReturn
{
    ~ShutDownAtReturn() { ShutDownGame(); }
};
} // namespace

int main(int argc, char** argv)
{
    const ShutDownAtReturn shutDown;
    engine::Paths::SetApplicationName("orlumet");

    CLI::App app { "Orlumet, an office-career game", "orlumet" };
    app.require_subcommand(0, 1);
    // Options of the top level may also follow a command ("orlumet save show --data-dir D").
    app.fallthrough();
    GlobalOptions options;
    // Every usage error in one line, naming the option.
    app.failure_message([](const CLI::App*, const CLI::Error& e) { return std::string(e.what()) + " (see --help)\n"; });
    app.add_option("--data-dir", options.dataDir, "Folder of the player's saves")->check(NotEmptyPath());
    app.add_option("--res-dir", options.resDir, "Folder of the game's resources")->check(NotEmptyPath());
    app.add_option("--cloud-dir", options.cloudDir, "Folder that stands for the cloud storage")
        ->envname("ORLUMET_CLOUD_DIR")
        ->check(NotEmptyPath());
    app.add_option("--lang", options.lang, "Language of the texts: ko or en")->check(CLI::IsMember({ "ko", "en" }));
    app.add_flag("--test-mode", options.testMode, "Show the developer test panel");

    std::unique_ptr<Command> defaultCommand;
    std::vector<std::pair<CLI::App*, std::unique_ptr<Command>>> commands;
    for (const auto& info : CommandList())
    {
        auto command = info.make();
        if (info.name.empty())
        {
            command->Setup(app);
            defaultCommand = std::move(command);
            continue;
        }
        CLI::App* sub = app.add_subcommand(info.name, info.description);
        command->Setup(*sub);
        commands.emplace_back(sub, std::move(command));
    }
    app.set_version_flag("--version", "orlumet " + std::string(BuildSettings::kVersion));
    // After the commands, which would copy the footer. The manual page is made from this help text.
    app.footer("Files: the player's saves in $XDG_DATA_HOME/orlumet (~/.local/share/orlumet); the game's\n"
               "resources in res/ beside the program, or ../share/orlumet from it when installed.\n"
               "Exit status: 0 done; 1 a check failed, or no window or picture could be made;\n"
               "2 bad input, bad data or usage.");

    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& e)
    {
        const int status = app.exit(e);
        return status == 0 ? 0 : kUsageError;
    }

    ApplyGlobalOptions(options);
    for (auto& [sub, command] : commands)
        if (sub->parsed())
            return command->Run(options);
    if (defaultCommand)
        return defaultCommand->Run(options);
    std::fputs(app.help().c_str(), stdout);
    return 0;
}
