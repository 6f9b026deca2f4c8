#pragma once

#include "../core/SaveTestSupport.h"
#include "engine/Log.h"
#include "engine/services/FakePlatformServices.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "support/TempDir.h"

#include <fstream>
#include <vector>

// The facade over fake services, on the shipped tables with a career in memory.
class PluginTest : public SaveTest
{
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        PluginManager::ResetInstance();
        LocalizeManager::ResetInstance();
        XMLManager& xml = XMLManager::Instance();
        for (const TableLoad& load : { xml.LoadAchievementData(), xml.LoadPushMessageData() })
            ASSERT_FALSE(load.error) << load.file << ": " << load.error->Describe();
        MakeCareer();
        Install(engine::services::FakePlatformServices::Create());
    }
    void TearDown() override
    {
        PluginManager::ResetInstance();
        LocalizeManager::ResetInstance();
        SaveTest::TearDown();
    }

    // Hands a set of fakes to the facade, keeping the typed handles.
    void Install(engine::services::FakePlatformServices fake)
    {
        m_fake = std::move(fake);
        Plugin().SetServices(std::move(m_fake.services));
    }

    static PluginManager& Plugin() { return PluginManager::Instance(); }

    // Frames until every completion and event has arrived.
    static void Settle()
    {
        for (int frame = 0; frame < 20 && Plugin().Services()->Queue().PendingCount() > 0; ++frame)
            Plugin().Pump();
    }

    // Start-up as the start menu runs it, with every completion delivered.
    void StartUp()
    {
        Plugin().Init();
        Settle();
    }

    struct LoadAnswer
    {
        eCallBackType type;
        std::string data;
    };
    // A load callback that records every answer.
    PluginManager::OnFinishedLoadDataCallback RecordLoad()
    {
        return [this](eCallBackType type, const std::string& data) { m_loads.push_back({ type, data }); };
    }

    engine::services::FakePlatformServices m_fake;
    std::vector<LoadAnswer> m_loads;
    engine::LogCapture m_log;
};
