#pragma once

#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/TextLookup.h"
#include "core/XMLManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "scenes/StartMenu.h"
#include "ui/PopupManager.h"

#include <gtest/gtest.h>
#include <string>

// The real scenes in the headless harness, with the shipped tables and texts (in English),
// the built atlases, an in-memory save and a fixed wall clock. Every process-wide object is
// fresh, as at the start of the program.
class SceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcess();
        engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 7, 9, 5, 0));
        LocalizeManager::Instance().SetLanguage(LocalizeManager::Language::English);
    }
    void TearDown() override
    {
        // The scene's objects go while the singletons they point at are still there.
        engine::World::ResetInstance();
        ResetProcess();
        engine::Clock::UseSystemClock();
        engine::Paths::Reset();
    }

    static void ResetProcess()
    {
        PopupManager::ResetInstance();
        UpdateManager::ResetInstance();
        MessageManager::ResetInstance();
        PluginManager::ResetInstance();
        GameManager::ResetInstance();
        XMLManager::ResetInstance();
        LocalizeManager::ResetInstance();
        TextLookup::Reset();
        GuardedKeyStore::Reset();
        engine::Random::ResetInstance();
        StartMenu::ClearStartupError();
    }

    // Loads the scene (at the end of the next frame) and runs its first frame.
    void Enter(int scene)
    {
        world.LoadScene(scene);
        harness.Step(2);
    }
    // Steps until the scene is shown, at most for this long; true when it is.
    bool RunUntilScene(int scene, float seconds)
    {
        const double end = world.GetTime().UnscaledElapsedTime() + seconds;
        while (world.CurrentScene() != scene && world.GetTime().UnscaledElapsedTime() < end)
            harness.Step();
        harness.Step();
        return world.CurrentScene() == scene;
    }
    // Steps until the path names an active object, at most for this long.
    bool RunUntilShown(std::string_view path, float seconds)
    {
        const double end = world.GetTime().UnscaledElapsedTime() + seconds;
        while (world.GetTime().UnscaledElapsedTime() < end)
        {
            if (engine::GameObject* object = world.Find(path); object && object->ActiveInHierarchy())
                return true;
            harness.Step();
        }
        return false;
    }

    static GameManager& Registry() { return GameManager::Instance(); }
    static PlayerInfo& Player() { return *GameManager::Instance().myPlayerInfo; }
    static std::string Text(std::string_view key) { return LocalizeManager::Instance().Get(key); }

    engine::Harness harness { Options() };
    engine::World& world = harness.GetWorld();

private:
    static engine::HarnessOptions Options()
    {
        engine::HarnessOptions options;
        options.resourceDir = ORLUMET_RES_DIR;
        return options;
    }
};
