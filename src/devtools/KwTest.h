#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "scenes/SceneLayout.h"

// The developer's panel of test buttons in the opening, loading and office scenes. It shows
// itself only in test mode (GameManager::checkTestMode(), "orlumet --test-mode" or a
// development build). Each button changes the player directly or sends a test command to
// the scene controller or bar that handles it.
class KwTest : public engine::Component
{
public:
    static constexpr const char* kTemplatePath = SceneLayout::kTestPanelPath;

    void OnEnable() override;

    void OnClickClear();
    void DisableTest();
    void ReloadScene();
    void OnClickPluginInit();
    void OnClickPercentUP();
    void OnClickPercentZero();
    void OnClickAddOpeningText();
    void OnClickAddLoadingText();
    void OnClickResetHP();
    void OnClickBuyMoney();
    void OnClickResetAdventure();
    void OnClickUpgradeGrade();
    void OnClickStartFeverTime();
    void OnClickSaveData();
    void OnClickThief();
    void OnClickAngel();
    void OnClickDevel();
    void OnClickPartTimeJobKing();
    // A coworker of another rank (or the player's avatar) asks an event story now.
    void OnClickStartEventStory();

    // The office's panel opens an event story as soon as the office runs (orlumet --event-story,
    // for pictures and tests of the story without a tap).
    static void OpenEventStoryInOffice() { s_openEventStory = true; }
    void Update() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> m_test;

private:
    bool m_wasEnabled = false;
    static inline bool s_openEventStory = false;
};
