#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "office/IUpdateable.h"
#include "ui/SharePopupBase.h"

#include <string>
#include <string_view>

// The good news of a promotion (or of a hidden title): rays, a ring, then the panel with the
// new rank's figure, what changes and a share button. It stays until the player closes it.
class PromotionSuccessPopup : public SharePopupBase, public IUpdateable
{
public:
    static constexpr std::string_view kPopupName = "PromotionSuccessPopup";
    static constexpr float CHARACTER_FRAME_TIME = 0.4f;
    static constexpr float SCREEN_EFFECT02_TIME = 1.0f;
    static constexpr float RESULT_TIME = 2.2f;

    // imgPath is the figure's name format; its one argument is "01".
    void Init(
        const std::string& title, const std::string& desc, const std::string& charInfo, const std::string& imgPath);

    void ShowScreenEffect02();
    void OnFinishedScreenEffect02();

    void Kw_OnUpdate() override;
    void OnDestroy() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> descLabel;
    engine::ObjectRef<engine::UILabel> charInfoLabel;
    engine::ObjectRef<engine::UISprite> character;
    engine::ObjectRef<engine::UISprite> screenEffect01;
    engine::ObjectRef<engine::UISprite> screenEffect02;
    engine::ObjectRef<engine::GameObject> popupGroup;

    const std::string& characterImgPath() const { return m_characterImgPath; }

private:
    int m_characterImgIndex = 1;
    float m_characterTime = 0.0f;
    float m_characterPassTime = 0.0f;
    std::string m_characterImgPath;
};
