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

// What must hold before anything starts, with one line on stderr when it does not: a display for
// a window, an existing folder for the screenshot. False is a usage error (exit status 2).
bool CheckRunOptions(const RunOptions& options);

// Runs the client in the game's window or headless; returns the exit status.
int RunClient(engine::ILoopClient& client, const RunOptions& options);
