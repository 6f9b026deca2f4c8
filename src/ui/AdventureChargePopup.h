#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/CountdownPopup.h"

#include <functional>
#include <string>
#include <string_view>

class KwButtonAnimation;

// Opens when no adventure is left: the countdown to the next free one, and a button that
// charges one at once, at most once an hour.
class AdventureChargePopup : public CountdownPopup
{
public:
    static constexpr std::string_view kPopupName = "AdventureChargePopup";
    using ClickADAction = std::function<void()>;
    using UIBottomRefreshCallback = std::function<void()>;

    void Init(const std::string& title, ClickADAction clickADAction, UIBottomRefreshCallback uiBottomRefreshCallback);
    void OnClickAD();
    // Closes as every popup does; a countdown that ran out lets the bar credit the charge.
    void Close() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> subDescLabel;
    engine::ObjectRef<engine::UILabel> ADLabel;
    engine::ObjectRef<engine::UILabel> ADChargeLabel;
    engine::ObjectRef<engine::UIButton> btnAD;
    engine::ObjectRef<engine::UISprite> btnADSprite;
    engine::ObjectRef<engine::BoxCollider> btnADBC;
    engine::ObjectRef<KwButtonAnimation> m_butnADAni;

private:
    ClickADAction m_clickADAction;
    UIBottomRefreshCallback m_uiBottomRefreshCallback;
};
