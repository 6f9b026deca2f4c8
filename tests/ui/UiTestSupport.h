#pragma once

#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "core/XMLManager.h"
#include "engine/Clock.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupNotices.h"
#include "ui/PopupOfficeView.h"
#include "ui/ProcessObjects.h"
#include "uikit/PopupManager.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

// Stands in for a scene controller: ticks the office dispatcher first thing in its frame and
// handles the back key the way the office does.
class TestSceneController : public engine::Component
{
public:
    void Update() override
    {
        UpdateManager::Instance().Kw_OnUpdate();
        if (!GetWorld().WasPressed(engine::InputEvent::Type::Back))
            return;
        PopupManager::Instance().CloseForBackKey();
    }
};

// Fresh singletons, the built atlases, the shipped texts in English and a scene with a
// "UI Root" and a controller.
class UiTest : public ::testing::Test
{
protected:
    explicit UiTest(std::unique_ptr<engine::IRenderer> renderer = nullptr)
        : harness(Options(std::move(renderer)))
    {
    }

    void SetUp() override
    {
        ResetSingletons();
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 7, 9, 5, 0));
        LocalizeManager& texts = LocalizeManager::Instance();
        texts.SetLanguage(LocalizeManager::Language::English);
        texts.SetResourceReader(&ReadResource);
        texts.Init();
        texts.LoadLocalization();
        uiRoot = &world.CreateObject("UI Root");
        world.CreateObject("Controller").AddComponent<TestSceneController>();
    }
    void TearDown() override
    {
        engine::Clock::UseSystemClock();
        ResetSingletons();
    }

    // The game's own tables, for screens that show the player's career.
    static void LoadShippedTables()
    {
        engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
        const DataLoadResult tables = XMLManager::Instance().Init();
        ASSERT_TRUE(tables.ok()) << tables.error->Describe();
    }

    // A resource of the built game, as the engine reads it.
    static std::optional<std::string> ReadResource(std::string_view path)
    {
        std::ifstream file(std::string(ORLUMET_RES_DIR) + "/" + std::string(path) + ".xml", std::ios::binary);
        if (!file)
            return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static std::string Text(std::string_view key) { return LocalizeManager::Instance().Get(key); }
    static GameManager& Registry() { return GameManager::Instance(); }
    static PopupManager& Popups() { return PopupManager::Instance(); }

    engine::Harness harness;
    engine::World& world = harness.GetWorld();
    engine::GameObject* uiRoot = nullptr;

private:
    static engine::HarnessOptions Options(std::unique_ptr<engine::IRenderer> renderer)
    {
        engine::HarnessOptions options;
        options.resourceDir = ORLUMET_RES_DIR;
        options.renderer = std::move(renderer);
        return options;
    }
    static void ResetSingletons()
    {
        ResetProcessObjects();
        InstallPopupNotices();
        InstallPopupOfficeView();
    }
};
