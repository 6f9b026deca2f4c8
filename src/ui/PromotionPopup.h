#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/IUpdateable.h"
#include "uikit/UIBase.h"

#include <functional>
#include <string>
#include <string_view>

// The promotion screening: the boss figure thinks it over while a bar fills, then the opener
// is told the screening is over and shows the verdict on top; the popup closes itself.
class PromotionPopup : public UIBase, public IUpdateable
{
public:
    static constexpr std::string_view kPopupName = "PromotionPopup";
    static constexpr float CHARACTER_FRAME_TIME = 0.4f;
    static constexpr float STAND_BY_TIME = 0.8f;
    static constexpr float END_EFFECT_TIME = 3.0f;
    static constexpr float CLOSE_TIME = 5.5f;

    using EndEffectPromotionPopupCallback = std::function<void()>;

    void Init(const std::string& title, EndEffectPromotionPopupCallback callback);

    void OnFinishedScreenEffect01();
    void EndEffectCallback();

    void Kw_OnUpdate() override;
    void OnDestroy() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> standByLabel;
    engine::ObjectRef<engine::UISprite> screenEffect01;
    engine::ObjectRef<engine::UISprite> character;
    engine::ObjectRef<engine::GameObject> standByObj;
    engine::ObjectRef<engine::UISprite> m_progressFill;

    int characterImgIndex() const { return m_characterImgIndex; }

private:
    EndEffectPromotionPopupCallback m_endEffectCallback;
    int m_characterImgIndex = 1;
    float m_characterTime = 0.0f;
    float m_characterPassTime = 0.0f;
    float m_standByTime = 0.0f;
};
