#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "uikit/UIBase.h"

#include <string>
#include <string_view>

// The bad news of a promotion review, on the same timeline as the good news; it stays until
// the player closes it.
class PromotionFailPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "PromotionFailPopup";
    static constexpr float SCREEN_EFFECT02_TIME = 1.0f;
    static constexpr float RESULT_TIME = 2.2f;

    // imgPath is taken for the opener's convenience and not shown.
    void Init(const std::string& title, const std::string& desc, const std::string& imgPath);

    void ShowScreenEffect02();
    void OnFinishedScreenEffect02();

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> descLabel;
    engine::ObjectRef<engine::UISprite> screenEffect01;
    engine::ObjectRef<engine::UISprite> screenEffect02;
    engine::ObjectRef<engine::GameObject> popupGroup;
};
