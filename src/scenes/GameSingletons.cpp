#include "scenes/GameSingletons.h"

#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/Notices.h"
#include "core/TextLookup.h"
#include "core/XMLManager.h"
#include "engine/Random.h"
#include "engine/scene/World.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "platform/ServiceViews.h"
#include "scenes/StartMenu.h"
#include "ui/PopupManager.h"

void ResetGameSingletons()
{
    PopupManager::ResetInstance();
    UpdateManager::ResetInstance();
    MessageManager::ResetInstance();
    PluginManager::ResetInstance();
    GameManager::ResetInstance();
    XMLManager::ResetInstance();
    LocalizeManager::ResetInstance();
    TextLookup::Reset();
    Notices::Reset();
    ServiceViews::Reset();
    engine::Random::ResetInstance();
    StartMenu::ClearStartupError();
}

void ShutDownGame()
{
    engine::World::ResetInstance();
    ResetGameSingletons();
    GuardedKeyStore::Reset();
}
