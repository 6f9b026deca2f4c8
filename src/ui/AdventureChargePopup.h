#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/IUpdateable.h"
#include "ui/ChargeCountdown.h"
#include "ui/UIBase.h"

#include <functional>
#include <string>
#include <string_view>

class KwButtonAnimation;

// Opens when no adventure is left: the countdown to the next free one, and a button that
// charges one at once, at most once an hour.
class AdventureChargePopup : public UIBase, public IUpdateable
{
public:
    static constexpr std::string_view kPopupName = "AdventureChargePopup";
    using ClickADAction = std::function<void()>;
    using UIBottomRefreshCallback = std::function<void()>;

    void Init(const std::string& title, ClickADAction clickADAction, UIBottomRefreshCallback uiBottomRefreshCallback);
    void OnClickAD();
    // Closes as every popup does; a countdown that ran out lets the bar credit the charge.
    void Close() override;

    void Kw_OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void BuildTemplate(engine::GameObject& root);

    const ChargeCountdown& countdown() const { return m_countdown; }

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> subDescLabel;
    engine::ObjectRef<engine::UILabel> ADLabel;
    engine::ObjectRef<engine::UILabel> ADChargeLabel;
    engine::ObjectRef<engine::UIButton> btnAD;
    engine::ObjectRef<engine::UISprite> btnADSprite;
    engine::ObjectRef<engine::BoxCollider> btnADBC;
    engine::ObjectRef<KwButtonAnimation> m_butnADAni;

private:
    ChargeCountdown m_countdown;
    ClickADAction m_clickADAction;
    UIBottomRefreshCallback m_uiBottomRefreshCallback;
};
