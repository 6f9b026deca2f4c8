#pragma once

#include "engine/app/ILoopClient.h"

#include <CLI/CLI.hpp>
#include <string>

// Options of the commands that run the main loop: in a window, or headless for some frames.
struct RunOptions
{
    bool headless = false;
    int frames = 60;
    int scene = 0;
    std::string screenshot;
};

// --headless, --frames N, --screenshot FILE (and --scene I when withScene); --frames and --screenshot
// need --headless.
void AddRunOptions(CLI::App& app, RunOptions& options, bool withScene);

// Runs the client in the game's window or headless; returns the exit status.
int RunClient(engine::ILoopClient& client, const RunOptions& options);
