#pragma once

#include "core/GuardedKeyStore.h"
#include "core/XMLManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/app/Application.h"
#include "engine/services/FakePlatformServices.h"
#include "platform/PluginManager.h"
#include "ui/UiTestSupport.h"

#include <string>
#include <vector>

// Delivers the platform's completions at the start of each frame, as the game loop does.
class ServicePump : public engine::Component
{
public:
    void Update() override
    {
        if (PluginManager::Instance().Services())
            PluginManager::Instance().Pump();
    }
};

// The UI test scene with every table loaded, a career from an empty local save, the platform
// facade over fakes and a browser that only records what it is asked to open.
class ServicesSceneTest : public UiTest
{
protected:
    explicit ServicesSceneTest(std::unique_ptr<engine::IRenderer> renderer = nullptr)
        : UiTest(std::move(renderer))
    {
    }

    void SetUp() override
    {
        UiTest::SetUp();
        GuardedKeyStore::Reset();
        engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
        const DataLoadResult load = XMLManager::Instance().Init();
        ASSERT_FALSE(load.error) << load.error->Describe();
        Registry().LoadDataFromLocal();
        ASSERT_TRUE(Registry().myPlayerInfo);
        PluginManager::ResetInstance();
        auto fake = engine::services::FakePlatformServices::Create();
        m_fake = std::move(fake);
        PluginManager::Instance().SetServices(std::move(m_fake.services));
        Registry().SetNetworkCheck([] { return PluginManager::Instance().Services()->Network().IsReachable(); });
        engine::Application::SetUrlOpener(
            [this](const std::string& url)
            {
                opened.push_back(url);
                return true;
            });
        world.CreateObject("Services").AddComponent<ServicePump>();
    }
    void TearDown() override
    {
        PluginManager::ResetInstance();
        engine::Application::Reset();
        GuardedKeyStore::Reset();
        engine::Paths::Reset();
        XMLManager::ResetInstance();
        UiTest::TearDown();
    }

    // Where a popup of this class sits in the scene.
    static std::string PopupPath(std::string_view popupName) { return "UI Root/" + std::string(popupName) + "(Clone)"; }

    engine::services::FakePlatformServices m_fake;
    std::vector<std::string> opened;
    engine::LogCapture log;
};
