// Compiles the drawing scripts of assets/art into the atlases of res/atlas.
#include "ArtScript.h"
#include "AtlasWriter.h"
#include "engine/Log.h"

#include <SDL.h>
#include <algorithm>
#include <filesystem>

// Runs the scripts, then writes the atlases and, when asked, the icons. The palette comes first
// because the scripts and both writers look colours up in it. One ArtScript serves the whole run
// and gathers the sprites and icons that the writers take. A failed step is logged and the later
// ones are skipped; the exit code is 2 for bad arguments, palette or script, and 1 when output
// cannot be written.
int main(int argc, char** argv)
{
    if (argc < 5)
    {
        engine::Log::Error("usage: orlumet_artgen PALETTE FONT OUT_DIR SCRIPT... [--sheet DIR] [--icons DIR]");
        return 2;
    }
    std::string sheetDir, iconDir;
    std::vector<std::string> scripts;
    for (int i = 4; i < argc; ++i)
    {
        const std::string arg = argv[i];
        // Options may stand anywhere after OUT_DIR; each takes the next argument as its folder.
        if (arg == "--sheet" && i + 1 < argc)
            sheetDir = argv[++i];
        else if (arg == "--icons" && i + 1 < argc)
            iconDir = argv[++i];
        else
            scripts.push_back(arg);
    }
    std::string error;
    artgen::Palette palette;
    if (!palette.Load(argv[1], &error))
    {
        engine::Log::Error(error);
        return 2;
    }
    std::filesystem::create_directories(argv[3]);
    // Files run in name order, so parts drawn in one file can be used by the next.
    std::sort(scripts.begin(), scripts.end(),
        [](const std::string& a, const std::string& b)
        { return std::filesystem::path(a).filename() < std::filesystem::path(b).filename(); });
    int status = 0;
    {
        // Lives in its own block so that it is destroyed before SDL_Quit runs.
        artgen::ArtScript script(palette, argv[2]);
        for (const auto& path : scripts)
            if (!script.RunFile(path, &error))
            {
                engine::Log::Error(error);
                status = 2;
                break;
            }
        if (status == 0 && !artgen::WriteAtlases(script.Sprites(), palette, argv[3], sheetDir, &error))
        {
            engine::Log::Error(error);
            status = 1;
        }
        if (status == 0 && !iconDir.empty() && !artgen::WriteIcons(script.Icons(), palette, iconDir, &error))
        {
            engine::Log::Error(error);
            status = 1;
        }
    }
    SDL_Quit();
    return status;
}
