#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/IUpdateable.h"
#include "ui/ChargeCountdown.h"
#include "ui/UIBase.h"

#include <functional>
#include <string_view>

class KwSpriteAnimation;

// The part-time job offer with its pay range, or, while the five-minute cooldown runs, the
// countdown to the next one. The bottom bar pays the job and closes the popup.
class PartTimeJobPopup : public UIBase, public IUpdateable
{
public:
    static constexpr std::string_view kPopupName = "PartTimeJobPopup";
    using ClickOkAction = std::function<void()>;

    void Init(ClickOkAction clickOkAction);
    void OnClickOk();

    void Start() override;
    void Kw_OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void BuildTemplate(engine::GameObject& root);

    const ChargeCountdown& countdown() const { return m_countdown; }

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> descLabel;
    engine::ObjectRef<engine::UILabel> chargeLabel;
    engine::ObjectRef<engine::UISprite> btnOkSprie;
    engine::ObjectRef<KwSpriteAnimation> m_btnGoldAni;
    engine::ObjectRef<engine::UILabel> m_goldRangeDescLabel;

private:
    ChargeCountdown m_countdown;
    ClickOkAction m_clickOkAction;
};
