#pragma once

#include "core/Defines.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/IMessageable.h"
#include "office/IUpdateable.h"
#include "office/OfficeTopBar.h"

#include <functional>
#include <string>
#include <vector>

class PlayerInfo;

// The office's status bar: company, rank, money, promotion chance, HP and experience, the HP
// recharge while the office runs, and the settings, retirement, ranking and camera buttons.
// The office scene makes it from "Prefabs/UITop" under its UI root and wires the game-end
// callback; anyone may ask it to redraw with the message (UITop, Refresh). The money shown
// counts up to a gain over a moment (a loss shows at once), and the HP bar blinks when little
// is left.
class UITop : public OfficeTopBar, public IMessageable, public IUpdateable
{
public:
    static void BuildTemplate(engine::GameObject& root);

    void Awake() override;
    // Joins the message bus and the frame dispatcher.
    void Start() override;

    void Refresh() override;
    void OnMessage(eMessageType msgType, const std::string& msgValue) override;
    // The HP recharge and the money's count-up.
    void Kw_OnUpdate() override;
    void SetGameEndCallback(GameEndCallback callback) override { m_gameEndCallback = std::move(callback); }

    void OnClickSetting();
    void OnClickVolunteer();
    void OnClickRanking();
    void OnClickCamera();
    void OnFinishedClickSetting() { EndPressTween(kSetting); }
    void OnFinishedClickVolunteer() { EndPressTween(kVolunteer); }
    void OnFinishedClickRanking() { EndPressTween(kRanking); }
    void OnFinishedClickCamera() { EndPressTween(kCamera); }
    void ShowScreenShotPopup();

    engine::ObjectRef<engine::UISprite> exProgressBar;
    engine::ObjectRef<engine::UISprite> hpProgressBar;
    engine::ObjectRef<engine::TweenAlpha> hpLowFlash;
    engine::ObjectRef<engine::UILabel> levelLabel;
    engine::ObjectRef<engine::UILabel> moneyLabel;
    engine::ObjectRef<engine::UILabel> hpStatusLabel;
    engine::ObjectRef<engine::UILabel> exStatusLabel;
    engine::ObjectRef<engine::UILabel> promotionPercentLabel;
    engine::ObjectRef<engine::UILabel> gradeLabel;
    engine::ObjectRef<engine::UILabel> levelTextLabel;
    engine::ObjectRef<engine::UILabel> experienceTextLabel;
    engine::ObjectRef<engine::UILabel> gradeTextLabel;
    engine::ObjectRef<engine::UILabel> HPTextLabel;
    engine::ObjectRef<engine::UILabel> myCompanyLabel;
    engine::ObjectRef<engine::UIButton> btnVolunteer;
    engine::ObjectRef<engine::GameObject> otherCompany;
    engine::ObjectRef<engine::GameObject> myCompany;
    // Settings, retirement, ranking, camera.
    std::vector<engine::ObjectRef<engine::TweenPosition>> btnTPList;

    float m_time = 0.0f;
    float m_passTime = 0.0f;
    bool m_isHPRechargingTime = false;
    bool m_checkClickCamera = false;
    // The money the label shows while it counts up to the player's.
    int m_shownMoney = -1;

private:
    enum ButtonIndex : std::size_t
    {
        kSetting = 0,
        kVolunteer = 1,
        kRanking = 2,
        kCamera = 3,
    };

    // The registry's player: a load replaces it, so it is never kept.
    static PlayerInfo* Player();
    void StartPressTween(ButtonIndex button);
    void EndPressTween(ButtonIndex button);
    void OpenSettingPopup();
    void RefreshPromotionPercent(float percent);
    void ShowMoney(int money);
    void CountUpMoney(float frame);
    void RefreshLowHP(const PlayerInfo& player);

    GameEndCallback m_gameEndCallback;
};
