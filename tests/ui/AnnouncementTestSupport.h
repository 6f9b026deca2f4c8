#pragma once

#include "UiTestSupport.h"
#include "core/XMLManager.h"
#include "engine/render/IRenderer.h"
#include "engine/services/FakePlatformServices.h"
#include "platform/PluginManager.h"
#include "platform/SoundManager.h"
#include "support/EffectLog.h"

#include <functional>
#include <optional>

// The staged popups of a career on the shipped tables and texts, drawn by the software
// renderer where a test asks (so a share has a picture), with the sound object, fake platform services and a
// network that answers as the test says.
class AnnouncementTest : public UiTest
{
protected:
    // Drawn pictures cost time: only the tests that share or look at them ask for them.
    explicit AnnouncementTest(bool drawn = false)
        : UiTest(drawn ? engine::CreateSoftwareRenderer() : nullptr)
    {
    }

    void SetUp() override
    {
        UiTest::SetUp();
        XMLManager::ResetInstance();
        XMLManager& xml = XMLManager::Instance();
        xml.SetResourceReader(&ReadResource);
        for (const TableLoad& load : { xml.LoadGradeData(), xml.LoadSubGradeData(), xml.LoadRetirementData(),
                 xml.LoadAdventureData(), xml.LoadEventStoryData() })
            ASSERT_FALSE(load.error) << load.file << ": " << load.error->Describe();
        Registry().SetSettingSound(true);
        engine::GameObject* soundObject = world.Instantiate("Prefabs/SoundManager");
        ASSERT_NE(soundObject, nullptr);
        sound = soundObject->GetComponent<SoundManager>();
        effects.emplace(*sound);
        PluginManager::ResetInstance();
        fake = engine::services::FakePlatformServices::Create();
        PluginManager::Instance().SetServices(std::move(fake.services));
        // After the services, which install their own network test.
        Registry().SetNetworkCheck([this] { return online; });
        harness.Step();
        effects->Clear();
    }
    void TearDown() override
    {
        PluginManager::ResetInstance();
        XMLManager::ResetInstance();
        UiTest::TearDown();
    }

    // Frame by frame, so every effect is seen.
    void Run(float seconds, float frameTime = engine::Harness::kFrameTime)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += frameTime)
            Frame(frameTime);
    }
    void Frame(float frameTime = engine::Harness::kFrameTime)
    {
        harness.Step(1, frameTime);
        effects->Poll();
    }
    bool Tap(const std::string& path)
    {
        const bool tapped = harness.Tap(path);
        effects->Poll();
        return tapped;
    }
    const std::vector<std::string>& Played() { return effects->Played(); }

    bool Shown(const std::string& path) const
    {
        const engine::GameObject* object = harness.Find(path);
        return object && object->ActiveInHierarchy();
    }

    bool online = true;
    SoundManager* sound = nullptr;
    std::optional<EffectLog> effects;
    engine::services::FakePlatformServices fake;
};
