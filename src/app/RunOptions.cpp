/*
 * Gives commands a shared set of run options and turns them into a headless or a window run. The
 * options are bound to the caller's RunOptions, which must live until the command line is parsed.
 * The check belongs before RunClient, so that a missing picture folder or display is reported
 * before the game starts.
 */
#include "app/RunOptions.h"

#include "BuildSettings.h"
#include "app/OptionChecks.h"
#include "engine/Paths.h"
#include "engine/app/Application.h"
#include "engine/app/MainLoop.h"

#include <cstdio>
#include <filesystem>
#include <limits>

void AddRunOptions(CLI::App& app, RunOptions& options, bool withScene)
{
    // Kept so that --frames and --screenshot can name it in needs(): CLI11 then refuses either one
    // without --headless.
    CLI::Option* headless = app.add_flag("--headless", options.headless, "Run without a window or sound");
    app.add_option("--frames", options.frames, "Frames to run headless")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->needs(headless);
    app.add_option("--screenshot", options.screenshot, "Picture of the last frame (PNG, or JPEG for .jpg)")
        ->check(NotEmptyPath())
        ->needs(headless);
    if (withScene)
        app.add_option("--scene", options.scene, "Scene to start in, by build index")->check(CLI::Range(0, 3));
}

bool CheckRunOptions(const RunOptions& options)
{
    // A headless run returns from this branch without trying the display, so it also works on a
    // machine that has none.
    if (options.headless)
    {
        if (options.screenshot.empty())
            return true;
        std::error_code ec;
        // A bare "shot.png" has an empty parent path, which is_directory would refuse. Made
        // absolute in /tmp it becomes /tmp/shot.png, whose parent /tmp can be tested.
        const auto folder = std::filesystem::absolute(options.screenshot, ec).parent_path();
        if (std::filesystem::is_directory(folder, ec))
            return true;
        std::fprintf(stderr, "Cannot write the picture %s: the folder %s does not exist.\n", options.screenshot.c_str(),
            folder.string().c_str());
        return false;
    }
    std::string why;
    if (engine::CanOpenDisplay(why))
        return true;
    std::fprintf(
        stderr, "No display could be opened: %s. Run with --headless to play without a window.\n", why.c_str());
    return false;
}

int RunClient(engine::ILoopClient& client, const RunOptions& options)
{
    engine::Application::SetVersion(std::string(BuildSettings::kVersion));
    const std::string res = engine::Paths::ResourceDir();
    const std::string font = (std::filesystem::path(res) / "Font" / "FontKorean.ttf").string();
    if (options.headless)
    {
        engine::HeadlessOptions headless;
        headless.frames = options.frames;
        headless.screenshotPath = options.screenshot;
        headless.fontPath = font;
        headless.resourceDir = res;
        return engine::RunHeadless(client, headless);
    }
    // The frame count and screenshot path are not passed on: a window run uses neither.
    engine::WindowOptions window;
    window.title = "Orlumet";
    window.appId = BuildSettings::kAppId;
    window.iconPath = (std::filesystem::path(res) / "icons" / "64.png").string();
    window.fontPath = font;
    window.resourceDir = res;
    return engine::RunWindow(client, window);
}
