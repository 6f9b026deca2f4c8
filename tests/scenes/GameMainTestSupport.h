#pragma once

#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/TextLookup.h"
#include "core/XMLManager.h"
#include "engine/Clock.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/Harness.h"
#include "office/GameMain.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "scenes/GameMainScene.h"
#include "scenes/GameSingletons.h"
#include "support/Screenshots.h"
#include "support/TempDir.h"
#include "ui/EventStoryPopup.h"
#include "ui/GameEndPopup.h"
#include "ui/PopupNotices.h"
#include "ui/PopupOfficeView.h"
#include "ui/PromotionPopup.h"
#include "ui/PromotionSuccessPopup.h"
#include "ui/UIBottom.h"
#include "ui/UITop.h"
#include "uikit/PopupManager.h"

#include <gtest/gtest.h>
#include <memory>

// The office on the shipped tables and texts, a fresh in-memory save and a fixed clock:
// a new career at the grade asked for, entered the way the loading scene enters it.
class GameMainTest : public ::testing::Test
{
protected:
    static constexpr int kTutorialCount = 12;
    // Seconds an ending's popup takes at most before the result shows.
    static constexpr float kEndingTime = GameEndPopup::CLOSE_WAIT + 10.0f;

    void SetUp() override
    {
        engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
        engine::Paths::SetDataDir(m_dataDir.Str());
        engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 7, 9, 5, 0));
        ResetSingletons();
        ASSERT_TRUE(XMLManager::Instance().Init().ok());
        LocalizeManager::Instance().Init();
        LocalizeManager::Instance().LoadLocalization();
        GameManager::Instance().LoadDataFromLocal();
        ASSERT_NE(GameManager::Instance().myPlayerInfo, nullptr);
        // A player who has seen every tutorial; tests of a tutorial unmark it.
        for (int index = 1; index <= kTutorialCount; ++index)
            GameManager::Instance().SetTutorialCheck(index, true);
        RegisterGameMainScene();
    }
    void TearDown() override
    {
        m_harness.reset();
        ResetSingletons();
        engine::SceneRegistry::Instance().Unregister(static_cast<int>(eSceneType::GameMain));
        engine::Clock::UseSystemClock();
        engine::Paths::Reset();
    }

    static void ResetSingletons()
    {
        ResetGameSingletons();
        GuardedKeyStore::Reset();
        InstallPopupNotices();
        InstallPopupOfficeView();
    }

    // Loads the office and runs its first frames.
    engine::Harness& EnterOffice(bool pictures = false)
    {
        engine::HarnessOptions options = pictures ? PictureHarnessOptions() : engine::HarnessOptions {};
        options.resourceDir = ORLUMET_RES_DIR;
        m_harness = std::make_unique<engine::Harness>(std::move(options));
        m_harness->GetWorld().LoadScene(static_cast<int>(eSceneType::GameMain));
        m_harness->Step(2);
        return *m_harness;
    }

    // Draws to come, in order (chances pass at 1, endings strike at 1000).
    static void Draws(std::initializer_list<int> values) { engine::Random::Instance().Script(values); }
    static void SetGrade(int grade) { Player().AddGrade(grade - Player().grade()); }
    static RewardList Rewards(std::initializer_list<std::pair<int, float>> entries)
    {
        RewardList list;
        for (const auto& [key, amount] : entries)
            list.Add(key, amount);
        return list;
    }
    // A story of the player's own grade (or asked by the given grades) with these rewards.
    static void AddStory(
        int index, eRankType rank, const std::string& grades, RewardList ok, RewardList cancel, int retirementIndex = 0)
    {
        auto story = std::make_shared<EventStoryData>(EventStoryData::Row { .index = index,
            .rankType = static_cast<int>(rank),
            .questioner = grades,
            .respondent = grades,
            .okRewardList = std::move(ok),
            .cancelRewardList = std::move(cancel),
            .retirementIndex = retirementIndex });
        Registry().AddEventStoryData(story);
    }

    // Taps the button of the open popup of that template ("CommonPopup", "btnOne/btnOk").
    bool TapPopup(const std::string& popup, const std::string& button)
    {
        return m_harness->Tap("UI Root/Popup/" + popup + "(Clone)/" + button);
    }
    // "CommonPopup" or a part of one, "EventStoryPopup/btnOkAlert".
    bool IsOpen(const std::string& popupPath) const
    {
        const auto slash = popupPath.find('/');
        const std::string path = slash == std::string::npos
            ? popupPath + "(Clone)"
            : popupPath.substr(0, slash) + "(Clone)" + popupPath.substr(slash);
        engine::GameObject* object = m_harness->Find("UI Root/Popup/" + path);
        return object && object->ActiveInHierarchy();
    }

    // Runs the ending's popups to the result and restarts from it.
    void PlayEndingToRestart()
    {
        m_harness->RunFor(kEndingTime);
        ASSERT_TRUE(IsOpen("ResultPopup"));
        ASSERT_TRUE(TapPopup("ResultPopup", "body/btnReStart"));
        m_harness->Step();
    }
    // Runs the review's suspense to its verdict and the verdict's popup until it can be closed.
    void RunReview() { m_harness->RunFor(PromotionPopup::CLOSE_TIME + PromotionSuccessPopup::RESULT_TIME + 0.5f); }

    engine::Harness& Harness() { return *m_harness; }
    GameMain& Main() const { return *engine::World::Instance().FindComponent<GameMain>(); }
    // The office's bars as the HUD made them.
    UITop& Top() const { return *engine::World::Instance().FindComponent<UITop>(); }
    UIBottom& Bottom() const { return *engine::World::Instance().FindComponent<UIBottom>(); }
    static GameManager& Registry() { return GameManager::Instance(); }
    static PlayerInfo& Player() { return *GameManager::Instance().myPlayerInfo; }

private:
    TempDir m_dataDir;
    std::unique_ptr<engine::Harness> m_harness;
};
