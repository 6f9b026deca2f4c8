#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UISprite.h"
#include "uikit/UIBase.h"

#include <string_view>

// The boss is coming: the fever-time lettering slides in, the boss's entrance sounds, the
// fever music starts, the lettering slides out to the left and the popup closes itself.
// It runs on its own from the moment it is made.
class FeverTimePopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "FeverTimePopup";
    static constexpr float IMG_MAX_WIDTH = 700.0f;
    static constexpr float TWEEN_START_X = 1000.0f;

    void ShowScreenEffect02();
    void PlayEmployeeApperEffect();
    void OnFinishedScreenEffect();
    void ReverseTweenPosition();

    void Awake() override;
    void Start() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UISprite> screenEffect01;
    engine::ObjectRef<engine::UISprite> screenEffect02;
    engine::ObjectRef<engine::UISprite> m_blackBack;
    engine::ObjectRef<engine::UISprite> m_img;
    engine::ObjectRef<engine::TweenPosition> m_tp;
};
