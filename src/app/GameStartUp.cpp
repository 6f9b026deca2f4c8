#include "app/GameStartUp.h"

#include "BuildSettings.h"
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/XMLManager.h"
#include "engine/Paths.h"
#include "engine/app/Application.h"
#include "engine/scene/World.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"

#include <cstdio>

bool StartGameServices(const std::string& cloudDir)
{
    const engine::StoreOpenResult opened = GuardedKeyStore::OpenStore(engine::Paths::DataDir());
    if (opened.status == engine::StoreOpenStatus::RecoveredFromDamage)
        std::fprintf(stderr, "%s\nThe career starts from the beginning.\n", opened.message.c_str());
    else if (opened.status != engine::StoreOpenStatus::Opened)
    {
        std::fprintf(stderr, "%s\n", opened.message.c_str());
        return false;
    }
    LocalizeManager::Instance().Init();
    GameManager& gm = GameManager::Instance();
    engine::Application::SetVersion(std::string(BuildSettings::kVersion));
    gm.SetApplicationInfo(engine::Application::Version(), engine::Application::IsIOS());
    gm.Init();
    const DataLoadResult tables = XMLManager::Instance().Init();
    if (!tables.ok())
    {
        std::fprintf(stderr, "%s\n", tables.error->Describe().c_str());
        return false;
    }
    engine::World& world = engine::World::Instance();
    if (engine::GameObject* sound = world.Instantiate("Prefabs/SoundManager"))
        world.KeepAcrossScenes(*sound);
    gm.LoadDataFromLocal();
    if (!gm.myPlayerInfo)
    {
        std::fprintf(stderr, "The saved career names a grade the game's tables do not have.\n");
        return false;
    }
    LocalizeManager::Instance().LoadLocalization();
    PluginManager& plugin = PluginManager::Instance();
    plugin.SetServices(PluginManager::CreateDesktopServices(cloudDir));
    plugin.Init();
    return true;
}
