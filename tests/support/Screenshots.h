#pragma once

#include "engine/testing/Harness.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// Pictures of what a test built, to look at: written only when ORLUMET_SCREENSHOT_DIR names a
// folder, so a normal run leaves nothing behind.
inline void SaveTestScreenshot(engine::Harness& harness, const std::string& name)
{
    const char* dir = std::getenv("ORLUMET_SCREENSHOT_DIR");
    if (!dir || !*dir)
        return;
    std::filesystem::create_directories(dir);
    harness.SaveScreenshot((std::filesystem::path(dir) / (name + ".png")).string());
}

// A harness that draws with the software renderer and the game's own atlases and font.
inline engine::HarnessOptions PictureHarnessOptions()
{
    engine::HarnessOptions options;
    options.resourceDir = ORLUMET_RES_DIR;
    options.renderer = engine::CreateSoftwareRenderer();
    return options;
}
