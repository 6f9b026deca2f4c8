#pragma once

#include "core/AdventureOutcome.h"
#include "core/Defines.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/time/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/IMessageable.h"
#include "office/OfficeBottomBar.h"

#include <functional>
#include <string>

class UIBase;

// The office's button bar along the bottom: adventure, upgrade, collection and part-time
// job, with the adventure count and the new marks kept up to date. The office scene makes it
// from "Prefabs/UIBottom" under its UI root and sets the four callbacks; anyone may ask it
// to recount its badges with the message (UIBottom, Refresh).
//
// Each button pauses the office and opens its screen, whose last close resumes it; the
// adventure and the part-time job are run from here to their rewards.
class UIBottom : public OfficeBottomBar, public IMessageable
{
public:
    // Where the bar sits in the portrait frame.
    static constexpr float kBarY = -550.0f;

    static void BuildTemplate(engine::GameObject& root);

    // Captions, badges, place, and the message bus.
    void Start() override;

    void SetGameEndCallback(GameEndCallback callback) override { m_gameEndCallback = std::move(callback); }
    void SetUITopRefreshCallback(UITopRefreshCallback callback) override
    {
        m_UITopRefreshCallback = std::move(callback);
    }
    void SetCheckAddMoneyAchievementCallback(CheckAddMoneyAchievementCallback callback) override
    {
        m_checkAddMoneyAchievementCallback = std::move(callback);
    }
    void SetStartSubGradeCallback(StartSubGradeCallback callback) override
    {
        m_startSubGradeCallback = std::move(callback);
    }

    void OnMessage(eMessageType msgType, const std::string& msgValue) override;
    // Credits the adventures and part-time jobs whose time has come, then shows the badges.
    void RefreshButtonNewImg();

    void OnClickAdventure();
    void OnClickUpgrade();
    void OnClickCollection();
    void OnClickPartTimeJob();

    // The adventure: charging one (once an hour), the story, and its outcome.
    void ClickAdventureAD();
    void ShowAdventurePopup();
    void CloseAdventurePopup(int index, bool checkGameEnd);
    void ShowAdventureSuccessPopup(int index);
    void ShowAdventureFailPopup(int index);
    void GameResume();

    // The part-time job: paid a frame after its OK, finished when the pay notice closes.
    void ClickOKPartTimeJob();
    engine::Routine StartShowPartTimeJobSuccessPopup(eCallBackType callBackType);
    void EndPartTimeJob();

    engine::ObjectRef<engine::UILabel> btnPartTimeJobLabel;
    engine::ObjectRef<engine::UILabel> btnAdventureLabel;
    engine::ObjectRef<engine::UILabel> btnCollectionLabel;
    engine::ObjectRef<engine::UILabel> btnUpgradeLabel;
    engine::ObjectRef<engine::UISprite> m_btnCountImg;
    engine::ObjectRef<engine::UISprite> m_btnCollectionNewImg;
    engine::ObjectRef<engine::UISprite> m_btnPartTimeJopNewImg;
    engine::ObjectRef<engine::UIButton> btnAdventure;
    engine::ObjectRef<engine::UIButton> btnUpgrade;
    engine::ObjectRef<engine::UIButton> btnCollection;
    engine::ObjectRef<engine::UIButton> btnPartTimeJob;
    // Fills the space under the bar on screens taller than the frame.
    engine::ObjectRef<engine::GameObject> filler;

    // Part-time jobs done since the office opened.
    int m_currPartTimeJobCount = 0;

private:
    // A button's start: false (nothing done) during fever time; otherwise the click sound and
    // the pause.
    bool StartMenuClick();
    // A button's end: the popup that opened resumes the office when it closes, then the
    // badges and the screen's tutorial; with no popup the office resumes at once.
    void FinishMenuClick(UIBase* opened, int tutorial);
    engine::Routine ChargeAdventure();
    // The outcome notice's close: the story and the question go, the office resumes, saved.
    void FinishAdventure(bool saveAtServer);
    AdventureOutcome::MoneyAddedCallback MoneyAdded();
    void CheckPartTimeJobKing();

    GameEndCallback m_gameEndCallback;
    UITopRefreshCallback m_UITopRefreshCallback;
    CheckAddMoneyAchievementCallback m_checkAddMoneyAchievementCallback;
    StartSubGradeCallback m_startSubGradeCallback;
};
