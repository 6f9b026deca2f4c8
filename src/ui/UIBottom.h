#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/IMessageable.h"

#include <functional>
#include <string>

// The office's button bar along the bottom: adventure, upgrade, collection and part-time
// job, with the adventure count and the new marks kept up to date. The office scene makes it
// from "Prefabs/UIBottom" under its UI root and sets the four callbacks; anyone may ask it
// to recount its badges with the message (UIBottom, Refresh).
//
// The buttons (btnAdventure, btnUpgrade, btnCollection, btnPartTimeJob) carry no handler of
// their own here: the screens they open wire them.
class UIBottom : public engine::Component, public IMessageable
{
public:
    using GameEndCallback = std::function<void(eGameEndType _type, int _index)>;
    using UITopRefreshCallback = std::function<void()>;
    using CheckAddMoneyAchievementCallback = std::function<void(int _addMoney)>;
    using StartSubGradeCallback = std::function<void(eSubGrade _subGrade)>;

    // Where the bar sits in the portrait frame.
    static constexpr float kBarY = -550.0f;

    static void BuildTemplate(engine::GameObject& root);

    // Captions, badges, place, and the message bus.
    void Start() override;

    void SetGameEndCallback(GameEndCallback callback) { m_gameEndCallback = std::move(callback); }
    void SetUITopRefreshCallback(UITopRefreshCallback callback) { m_UITopRefreshCallback = std::move(callback); }
    void SetCheckAddMoneyAchievementCallback(CheckAddMoneyAchievementCallback callback)
    {
        m_checkAddMoneyAchievementCallback = std::move(callback);
    }
    void SetStartSubGradeCallback(StartSubGradeCallback callback) { m_startSubGradeCallback = std::move(callback); }

    void OnMessage(eMessageType msgType, const std::string& msgValue) override;
    // Credits the adventures and part-time jobs whose time has come, then shows the badges.
    void RefreshButtonNewImg();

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
    GameEndCallback m_gameEndCallback;
    UITopRefreshCallback m_UITopRefreshCallback;
    CheckAddMoneyAchievementCallback m_checkAddMoneyAchievementCallback;
    StartSubGradeCallback m_startSubGradeCallback;
};
