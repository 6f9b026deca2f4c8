/*
 * Takes a run from a bare process to a loaded scene, telling stderr why when it must stop. The
 * resource check loads the tables through XMLManager, and the world start then loads the pictures
 * and the scene. For a scene other than 0 it first starts the services, the saved career, the
 * texts and the plug-ins, in that order. Pictures that fail to load only leave a warning in the
 * log.
 */
#include "app/GameStartUp.h"

#include "core/GameManager.h"
#include "core/XMLManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/scene/World.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "scenes/StartMenu.h"

#include <cstdio>
#include <filesystem>

bool StartGameServices()
{
    if (!StartMenu::StartServices(engine::World::Instance(), nullptr))
    {
        std::fprintf(stderr, "The game cannot start: %s\n", StartMenu::StartupError()->c_str());
        return false;
    }
    GameManager& gm = GameManager::Instance();
    gm.LoadDataFromLocal();
    if (!gm.myPlayerInfo)
    {
        std::fprintf(stderr, "The saved career names a grade the game's tables do not have.\n");
        return false;
    }
    LocalizeManager::Instance().Init();
    LocalizeManager::Instance().LoadLocalization();
    PluginManager::Instance().Init();
    return true;
}

bool CheckGameResources()
{
    const std::string res = engine::Paths::ResourceDir();
    // With an error_code, a path that cannot be looked up gives false instead of an exception, so
    // it ends in the message below.
    std::error_code ec;
    if (!std::filesystem::is_directory(res, ec))
    {
        std::fprintf(
            stderr, "The resource folder %s does not exist; point --res-dir at the game's res/ folder.\n", res.c_str());
        return false;
    }
    const DataLoadResult loaded = XMLManager::Instance().Init();
    if (loaded.ok())
        return true;
    std::fprintf(
        stderr, "The resource folder %s does not hold the game: %s\n", res.c_str(), loaded.error->Describe().c_str());
    return false;
}

bool StartWorld(int scene)
{
    engine::World& world = engine::World::Instance();
    std::string error;
    const auto atlas = std::filesystem::path(engine::Paths::ResourceDir()) / "atlas";
    if (!world.LoadAtlases(atlas.string(), &error))
        engine::Log::Warning("GameStartUp:: StartWorld - the pictures are not loaded: " + error);
    // Scene 0 skips this because the title does its own start-up.
    if (scene != 0 && !StartGameServices())
        return false;
    world.LoadScene(scene);
    return true;
}
