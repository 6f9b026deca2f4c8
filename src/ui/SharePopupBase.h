#pragma once

#include "core/Defines.h"
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/services/JpegFile.h"
#include "engine/tween/TweenAlpha.h"
#include "uikit/UIBase.h"

#include <optional>

// A popup that offers to share a picture of the screen: a share button takes the picture and
// opens a small panel of share targets over the popup; a target closes the panel and hands the
// picture to the platform. The popup stays open.
class SharePopupBase : public UIBase
{
public:
    enum class eShareTarget : int
    {
        Twitter,
        FaceBook,
        Instagram,
        WhatsApp,
        Etc,
    };

    void OnClickShare();
    void OnClickShareClose();
    void OnClickTwitter() { ShareTo(eShareTarget::Twitter); }
    void OnClickFaceBook() { ShareTo(eShareTarget::FaceBook); }
    void OnClickInstagram() { ShareTo(eShareTarget::Instagram); }
    void OnClickWhatsApp() { ShareTo(eShareTarget::WhatsApp); }
    void OnClickEtc() { ShareTo(eShareTarget::Etc); }

    bool isSharing() const { return m_isSharing; }

    engine::ObjectRef<engine::GameObject> m_sharePopup;
    engine::ObjectRef<engine::TweenAlpha> m_sharePopupTA;

protected:
    // The share button at that place and the (hidden) share panel on top of everything else
    // of the popup: build it last.
    void BuildShare(engine::GameObject& root, engine::Vec3 shareButtonPosition);
    void HideSharePopup();

    bool m_isSharing = false;

private:
    void ShareTo(eShareTarget target);

    // Taken as the panel opens: the last frame drawn is the popup without it.
    std::optional<engine::services::SharePicture> m_picture;
};
