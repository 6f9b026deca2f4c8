#pragma once

#include "UiTestSupport.h"
#include "core/GuardedKeyStore.h"
#include "core/XMLManager.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <memory>
#include <string>

// The UI fixture with the shipped tables loaded, a new career from an empty save kept in
// memory, and the office's pause flag set the way the bottom bar's buttons leave it.
class BottomTest : public UiTest
{
protected:
    explicit BottomTest(std::unique_ptr<engine::IRenderer> renderer = nullptr)
        : UiTest(std::move(renderer))
    {
    }

    void SetUp() override
    {
        UiTest::SetUp();
        XMLManager::ResetInstance();
        XMLManager::Instance().SetResourceReader(&ReadResource);
        ASSERT_TRUE(XMLManager::Instance().Init().ok());
        auto owned = std::make_unique<engine::MemoryKeyValueStore>();
        store = owned.get();
        GuardedKeyStore::SetStore(std::move(owned));
        Registry().LoadDataFromLocal();
        ASSERT_NE(Registry().myPlayerInfo, nullptr);
    }
    void TearDown() override
    {
        UiTest::TearDown();
        XMLManager::ResetInstance();
    }

    static PlayerInfo& Player() { return *Registry().myPlayerInfo; }
    // How many times the game was saved since the test began.
    int Saves() const { return store->CommitCount(); }

    static std::string At(const std::string& popup, const std::string& child)
    {
        return "UI Root/" + popup + "(Clone)/" + child;
    }
    bool IsOpen(const std::string& popup) const
    {
        engine::GameObject* object = harness.Find("UI Root/" + popup + "(Clone)");
        return object && object->ActiveInHierarchy() && !object->IsDestroying();
    }

    engine::MemoryKeyValueStore* store = nullptr;
};
