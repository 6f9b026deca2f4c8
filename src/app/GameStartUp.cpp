#include "app/GameStartUp.h"

#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "scenes/StartMenu.h"

#include <cstdio>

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
