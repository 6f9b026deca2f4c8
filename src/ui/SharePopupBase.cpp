/*
 * Builds the share button with its hidden panel of targets, and carries one picture of the screen
 * from the share click to the chosen target. OnClickShare captures the last frame into m_picture,
 * then shows and fades in the panel; each target button goes through ShareTo, which checks the
 * network, closes the panel and passes the picture to PluginManager. m_isSharing is set on opening
 * and cleared by OnClickShareClose, and the picture outlives that close. BuildShare must have run
 * first, since it fills the references to the panel and its fade.
 */
#include "ui/SharePopupBase.h"

#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "engine/services/JpegFile.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "ui/PopupEffects.h"
#include "ui/PopupLayout.h"

#include <array>

namespace
{
constexpr int kShareWidth = 560;
constexpr int kShareHeight = 600;
constexpr int kTargetWidth = 400;
constexpr int kTargetHeight = 80;
constexpr float kAppearSeconds = 0.25f;

struct ShareTargetButton
{
    const char* name;
    // The networks' own names, the same in every language.
    const char* caption;
    const char* sprite;
};
// In the same order as the handlers array in BuildShare: the two are paired by index alone, so a
// target added, removed or moved here needs the same change there.
constexpr std::array<ShareTargetButton, 5> kTargets { {
    { "btnTwitter", "Twitter", "Btn_Confirm" },
    { "btnFaceBook", "Facebook", "Btn_Confirm" },
    { "btnInstagram", "Instagram", "Btn_Pink" },
    { "btnWhatsApp", "WhatsApp", "Btn_Ok" },
    { "btnEtc", "...", "Btn_Grey" },
} };

// The last drawn frame; none when the renderer keeps no picture.
std::optional<engine::services::SharePicture> CaptureScreen(engine::World& world)
{
    engine::IRenderer& renderer = world.Renderer();
    const std::vector<std::uint32_t> pixels = renderer.ReadPixels();
    const int width = renderer.OutputWidth();
    const int height = renderer.OutputHeight();
    // The pixel count must match the output size exactly, or the row width would be wrong for the
    // picture. Widening width to size_t first keeps the product out of int arithmetic.
    if (pixels.empty() || width <= 0 || pixels.size() != static_cast<std::size_t>(width) * height)
        return std::nullopt;
    engine::services::SharePicture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.reserve(pixels.size() * 4);
    // Each pixel is unpacked from a packed ARGB word into bytes in R, G, B, A order, whatever the
    // machine's byte order: 0xFF102030 becomes 10, 20, 30, FF.
    for (const std::uint32_t argb : pixels)
    {
        picture.rgba.push_back(static_cast<std::uint8_t>(argb >> 16));
        picture.rgba.push_back(static_cast<std::uint8_t>(argb >> 8));
        picture.rgba.push_back(static_cast<std::uint8_t>(argb));
        picture.rgba.push_back(static_cast<std::uint8_t>(argb >> 24));
    }
    return picture;
}
} // namespace

void SharePopupBase::BuildShare(engine::GameObject& root, engine::Vec3 shareButtonPosition)
{
    using namespace PopupLayout;
    const engine::ObjectRef<SharePopupBase> self(this);
    // Turns a member function into a click handler that holds only an ObjectRef, so a click that
    // arrives after the popup is gone does nothing.
    auto call = [self](void (SharePopupBase::*handler)())
    {
        return [self, handler]
        {
            if (self)
                (self.Get()->*handler)();
        };
    };

    engine::UIButton& share = AddButton(root, "btnShare", "Btn_Yellow", 100, 100, shareButtonPosition);
    share.SetOnClick(call(&SharePopupBase::OnClickShare));
    PopupEffects::AddPicture(share.GetGameObject(), "icon", "IconCamera", { 0.0f, 5.0f, 0.0f });

    engine::GameObject& panel = root.AddChild("sharePopup");
    panel.AddComponent<engine::UIPanel>();
    AddDim(panel);
    AddPanel(panel, kShareWidth, kShareHeight).SetText(LocalizeManager::Instance().Get("YouWantToPost"));
    // The first target sits at 600 / 2 - 170 = 130 and each next one 80 + 10 lower: 130, 40, -50,
    // -140, -230. The last one ends at -270, inside the panel's lower edge at -300; a sixth would
    // not fit.
    float y = kShareHeight * 0.5f - 170.0f;
    const std::array handlers { &SharePopupBase::OnClickTwitter, &SharePopupBase::OnClickFaceBook,
        &SharePopupBase::OnClickInstagram, &SharePopupBase::OnClickWhatsApp, &SharePopupBase::OnClickEtc };
    for (std::size_t i = 0; i < kTargets.size(); ++i)
    {
        engine::UIButton& target
            = AddButton(panel, kTargets[i].name, kTargets[i].sprite, kTargetWidth, kTargetHeight, { 0.0f, y, 0.0f });
        target.SetOnClick(call(handlers[i]));
        ButtonLabel(target).SetText(kTargets[i].caption);
        y -= kTargetHeight + 10.0f;
    }
    AddCloseButton(panel, kShareWidth, kShareHeight).SetOnClick(call(&SharePopupBase::OnClickShareClose));

    auto& appear = panel.AddComponent<engine::TweenAlpha>();
    appear.SetFrom(0.0f);
    appear.SetTo(1.0f);
    appear.SetDuration(kAppearSeconds);
    appear.SetMethod(engine::Ease::EaseOut);
    // Kept off until OnClickShare plays it, so that building the popup does not start the fade.
    appear.SetEnabled(false);
    m_sharePopup = &panel;
    m_sharePopupTA = &appear;
    panel.SetActive(false);
}

void SharePopupBase::HideSharePopup()
{
    // Hides the panel only; m_isSharing and the fade are left to OnClickShareClose.
    if (engine::GameObject* panel = m_sharePopup.Get())
        panel->SetActive(false);
}

void SharePopupBase::OnClickShare()
{
    // While the panel is open a second click is ignored; otherwise the new picture would show the
    // panel itself.
    if (m_isSharing)
        return;
    OfficeSound::PlayEffect(eEffectSoundType::ButtonOk);
    m_isSharing = true;
    // Before the panel is drawn: the picture is the popup and the screen under it.
    m_picture = CaptureScreen(GetWorld());
    if (engine::GameObject* panel = m_sharePopup.Get())
        panel->SetActive(true);
    if (engine::TweenAlpha* appear = m_sharePopupTA.Get())
        appear->PlayForward();
}

void SharePopupBase::OnClickShareClose()
{
    m_isSharing = false;
    HideSharePopup();
    // Rewound so that the next opening fades in from alpha 0 again.
    if (engine::TweenAlpha* appear = m_sharePopupTA.Get())
        appear->ResetToBeginning();
}

void SharePopupBase::ShareTo(eShareTarget target)
{
    // Checked before anything closes: without a network the panel stays open with its picture, and
    // the player can try again or pick another target.
    if (!GameManager::Instance().CheckNetwork(true))
        return;
    OnClickShareClose();
    OfficeSound::PlayEffect(eEffectSoundType::CameraClick);
    // The capture may have given nothing; the panel has closed by then and no target is called.
    if (!m_picture)
        return;
    PluginManager& plugin = PluginManager::Instance();
    switch (target)
    {
    case eShareTarget::Twitter:
        plugin.SNSShareTwitter(*m_picture);
        break;
    case eShareTarget::FaceBook:
        plugin.SNSShareFaceBook(*m_picture);
        break;
    case eShareTarget::Instagram:
        plugin.SNSShareInstagram(*m_picture);
        break;
    case eShareTarget::WhatsApp:
        plugin.SNSShareWhatsApp(*m_picture);
        break;
    case eShareTarget::Etc:
        plugin.SNSShareEtc(*m_picture);
        break;
    }
}
