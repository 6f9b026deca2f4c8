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
#include "engine/services/FakePlatformServices.h"
#include "engine/testing/Harness.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "scenes/GameLoop.h"
#include "scenes/GameMainScene.h"
#include "scenes/GameSingletons.h"
#include "scenes/StartMenu.h"
#include "uikit/PopupManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// The real scenes in the headless harness, with the shipped tables and texts (in English),
// the built atlases, a save in memory, fake platform services over a cloud folder in memory
// and a fixed wall clock. Every process-wide object is fresh, as at the start of the program.
class SceneTest : public ::testing::Test
{
protected:
    // pictures: draw with the software renderer, for screenshots.
    explicit SceneTest(bool pictures = false)
        : harness(Options(pictures))
    {
    }

    void SetUp() override
    {
        RegisterGameMainScene();
        engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 7, 9, 5, 0));
        GuardedKeyStore::Reset();
        cloud = std::make_shared<engine::services::MemoryCloudFolder>();
        NewProcess();
    }
    void TearDown() override
    {
        // The scene's objects go while the singletons they point at are still there.
        engine::World::ResetInstance();
        ResetSingletons();
        GuardedKeyStore::Reset();
        engine::Clock::UseSystemClock();
        engine::Paths::Reset();
    }

    // The program starts again: every process-wide object is new, the save on the device and
    // the cloud folder stay.
    void NewProcess()
    {
        engine::World::ResetInstance();
        World().Attach(harness.Renderer(), harness.Audio());
        World().LoadAtlases(std::string(ORLUMET_RES_DIR) + "/atlas");
        ResetSingletons();
        LocalizeManager::Instance().SetLanguage(LocalizeManager::Language::English);
        auto fake = engine::services::FakePlatformServices::Create(cloud);
        links = fake.links;
        GameLoop::InstallServices(std::move(fake.services));
    }

    static void ResetSingletons() { ResetGameSingletons(); }

    // One frame as the game runs it: the platform's answers first, then the world.
    void Frame(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            PluginManager::Instance().Pump();
            harness.Step();
        }
    }
    void RunFor(float seconds)
    {
        const double end = World().GetTime().UnscaledElapsedTime() + seconds - 1e-6;
        while (World().GetTime().UnscaledElapsedTime() < end)
            Frame();
    }
    // Loads the scene (at the end of the next frame) and runs its first frame.
    void Enter(int scene)
    {
        World().LoadScene(scene);
        Frame(2);
    }
    // The loaded career has been in an office before: its first opening's tip is seen.
    static void MetTheOffice() { GameManager::Instance().SetTutorialCheck(RISKY_BUTTONS_TUTORIAL, true); }
    // Runs until the scene is shown, at most for this long; true when it is.
    bool RunUntilScene(int scene, float seconds)
    {
        const double end = World().GetTime().UnscaledElapsedTime() + seconds;
        while (World().CurrentScene() != scene && World().GetTime().UnscaledElapsedTime() < end)
            Frame();
        Frame();
        return World().CurrentScene() == scene;
    }
    // Runs until the path names an active object, at most for this long.
    bool RunUntilShown(std::string_view path, float seconds)
    {
        const double end = World().GetTime().UnscaledElapsedTime() + seconds;
        while (World().GetTime().UnscaledElapsedTime() < end)
        {
            if (Shown(path))
                return true;
            Frame();
        }
        return Shown(path);
    }
    bool Shown(std::string_view path) const
    {
        const engine::GameObject* object = World().Find(path);
        return object && object->ActiveInHierarchy();
    }
    bool Tap(std::string_view path)
    {
        PluginManager::Instance().Pump();
        return harness.Tap(path);
    }
    void PressBack()
    {
        PluginManager::Instance().Pump();
        harness.PressBack();
    }

    static engine::World& World() { return engine::World::Instance(); }
    static GameManager& Registry() { return GameManager::Instance(); }
    static PlayerInfo& Player() { return *GameManager::Instance().myPlayerInfo; }
    static PopupManager& Popups() { return PopupManager::Instance(); }
    static std::string Text(std::string_view key) { return LocalizeManager::Instance().Get(key); }

    std::shared_ptr<engine::services::MemoryCloudFolder> cloud;
    engine::services::FakeUrlOpener* links = nullptr;
    engine::Harness harness;

private:
    static engine::HarnessOptions Options(bool pictures)
    {
        engine::HarnessOptions options;
        options.resourceDir = ORLUMET_RES_DIR;
        if (pictures)
            options.renderer = engine::CreateSoftwareRenderer();
        return options;
    }
};
