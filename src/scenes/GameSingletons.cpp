/*
 * Clears the process-wide objects; shutdown wraps that same reset between dropping the world and
 * closing the store.
 */
#include "scenes/GameSingletons.h"

#include "core/GuardedKeyStore.h"
#include "engine/scene/World.h"
#include "scenes/StartMenu.h"
#include "ui/ProcessObjects.h"

void ResetGameSingletons()
{
    ResetProcessObjects();
    StartMenu::ClearStartupError();
}

void ShutDownGame()
{
    engine::World::ResetInstance();
    ResetGameSingletons();
    GuardedKeyStore::Reset();
}
