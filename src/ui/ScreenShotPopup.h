#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "uikit/UIBase.h"

#include <memory>
#include <string>
#include <string_view>

// A picture of the screen as it was when the popup opened, and the ways to share it.
class ScreenShotPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "ScreenShotPopup";
    // The preview's largest size in the frame.
    static constexpr int kMaxPreviewWidth = 420;
    static constexpr int kMaxPreviewHeight = 720;

    // Captures the screen once, as the popup opens; every share sends this same picture.
    void Show() override;
    // The opener's title.
    void Init(const std::string& title);
    void OnClickTwitter();
    void OnClickFaceBook();
    void OnClickInstagram();
    void OnClickWhatsApp();
    void OnClickEtc();

    // The preview's size for a screen of that many pixels (free aspect at the end).
    static void SizePreview(engine::UIWidget& widget, int screenWidth, int screenHeight);

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> m_title;
    engine::ObjectRef<engine::UILabel> m_desc;
    engine::ObjectRef<engine::UITexture> m_texture;
    std::shared_ptr<const engine::Picture> m_texture2D;

private:
    using Share = void (*)(const engine::Picture& picture);
    // The checks every share button makes before it hands the picture on.
    void SharePicture(const char* operation, Share share);
};
