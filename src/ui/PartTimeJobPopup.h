#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/CountdownPopup.h"

#include <functional>
#include <string_view>

class KwSpriteAnimation;

// The part-time job offer with its pay range, or, while the five-minute cooldown runs, the
// countdown to the next one. The bottom bar pays the job and closes the popup.
class PartTimeJobPopup : public CountdownPopup
{
public:
    static constexpr std::string_view kPopupName = "PartTimeJobPopup";
    using ClickOkAction = std::function<void()>;

    void Init(ClickOkAction clickOkAction);
    void OnClickOk();

    void Start() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> descLabel;
    engine::ObjectRef<engine::UILabel> chargeLabel;
    engine::ObjectRef<engine::UISprite> btnOkSprie;
    engine::ObjectRef<KwSpriteAnimation> m_btnGoldAni;
    engine::ObjectRef<engine::UILabel> m_goldRangeDescLabel;

private:
    ClickOkAction m_clickOkAction;
};
