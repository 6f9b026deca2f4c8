/*
 * Takes a picture of the screen, previews it and offers it to several share services. Show does
 * the capture and keeps the result in m_texture2D, which the preview and the share buttons both
 * use. Each button's handler goes through SharePicture, which checks the network and the picture
 * before the handler's own lambda converts the pixels and calls PluginManager. Init only changes
 * the title, so it is optional.
 */
#include "ui/ScreenShotPopup.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UISprite.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "ui/ButtonBinding.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/ScreenShotPopup", &ScreenShotPopup::BuildTemplate);

constexpr int kPanelHeight = 980;
constexpr float kPreviewX = -80.0f;
constexpr float kPreviewY = -60.0f;
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 90;
constexpr float kButtonX = 215.0f;
constexpr int kFrameMargin = 30;

// The share services take RGBA bytes.
PluginManager::Texture ToShareTexture(const engine::Picture& picture)
{
    // Each pixel is one 32-bit ARGB value, and the shifts 16, 8, 0, 24 pick out red, green, blue
    // and then alpha. The pixel 0xFF102030 thus becomes the bytes 10, 20, 30, FF in hexadecimal.
    // Working with shifts keeps the result independent of the machine's byte order.
    PluginManager::Texture texture;
    texture.width = picture.width;
    texture.height = picture.height;
    texture.rgba.reserve(picture.argb.size() * 4);
    for (const std::uint32_t pixel : picture.argb)
        for (const int shift : { 16, 8, 0, 24 })
            texture.rgba.push_back(static_cast<std::uint8_t>(pixel >> shift));
    return texture;
}

// One row per share button; textKey is a key for LocalizeManager and not the caption itself.
struct ShareButton
{
    const char* name;
    const char* sprite;
    const char* textKey;
    void (ScreenShotPopup::*handler)();
};
// The order of the rows is the order of the buttons from top to bottom.
constexpr ShareButton kShareButtons[] = {
    { "btnTwitter", "Btn_Confirm", "Twitter", &ScreenShotPopup::OnClickTwitter },
    { "btnFaceBook", "Btn_Confirm", "Facebook", &ScreenShotPopup::OnClickFaceBook },
    { "btnInstagram", "Btn_Pink", "Instagram", &ScreenShotPopup::OnClickInstagram },
    { "btnWhatsApp", "Btn_Ok", "WhatsApp", &ScreenShotPopup::OnClickWhatsApp },
    { "btnEtc", "Btn_Yellow", "ShareEtc", &ScreenShotPopup::OnClickEtc },
};
} // namespace

void ScreenShotPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<ScreenShotPopup>();
    AddDim(root);
    popup.m_title = &AddPanel(root, kPanelWidth, kPanelHeight);
    popup.m_desc
        = &AddLabel(root, "m_desc", kTextSize, kInk, { 0.0f, kPanelHeight * 0.5f - 140.0f, 0.0f }, kPanelWidth - 80);
    AddSliced(root, "frame", "PictureFrame", kMaxPreviewWidth + kFrameMargin, kMaxPreviewHeight + kFrameMargin,
        { kPreviewX, kPreviewY, 0.0f });
    engine::GameObject& preview = root.AddChild("m_texture");
    preview.GetTransform().SetLocalPosition({ kPreviewX, kPreviewY, 0.0f });
    popup.m_texture = &preview.AddComponent<engine::UITexture>();

    const LocalizeManager& texts = LocalizeManager::Instance();
    // The buttons stand 120 units apart, at 180, 60, -60, -180 and -300, so the middle one is
    // level with the preview. The factor 2 fits a column of five; another row count needs another
    // factor to stay centred.
    float y = kPreviewY + 2.0f * (kButtonHeight + 30.0f);
    for (const ShareButton& share : kShareButtons)
    {
        engine::UIButton& button
            = AddButton(root, share.name, share.sprite, kButtonWidth, kButtonHeight, { kButtonX, y, 0.0f });
        ButtonLabel(button).SetText(texts.Get(share.textKey));
        BindClick(button, popup, share.handler);
        y -= kButtonHeight + 30.0f;
    }
    BindClick(AddCloseButton(root, kPanelWidth, kPanelHeight), static_cast<UIBase&>(popup), &UIBase::Close);
}

void ScreenShotPopup::Show()
{
    // Openers that know the popup only by its name (the top bar) never call Init: the picture
    // is taken here, as the popup opens, under the camera's title.
    PlaySound(PopupSound::Open);
    m_title->SetText(LocalizeManager::Instance().Get("Camera"));
    m_desc->SetText(LocalizeManager::Instance().Get("YouWantToPost"));
    engine::Picture picture = GetWorld().CaptureScreen();
    // The size is copied first because the picture is moved from two lines below, while
    // SizePreview still needs it.
    const int width = picture.width;
    const int height = picture.height;
    // A failed capture is stored as null, which also drops the picture of an earlier opening;
    // SharePicture tests for this.
    m_texture2D = picture.Empty() ? nullptr : std::make_shared<const engine::Picture>(std::move(picture));
    m_texture->SetPicture(m_texture2D);
    SizePreview(*m_texture, width, height);
    // The frame hugs the picture.
    if (engine::GameObject* frame = GetGameObject().FindChild("frame"))
        if (auto* sprite = frame->GetComponent<engine::UISprite>())
            sprite->SetSize(m_texture->Width() + kFrameMargin, m_texture->Height() + kFrameMargin);
}

// Call it after Show, which sets the camera's title and would overwrite this one.
void ScreenShotPopup::Init(const std::string& title)
{
    m_title->SetText(title);
}

// Shrinks the preview to fit both limits and keeps its proportions; a smaller picture is not
// enlarged. With limits of, say, 400 by 600, a 1000 by 2000 screen first becomes 400 by 800 and
// then 300 by 600. The height is tested after the width step because it may still be too large
// then.
void ScreenShotPopup::SizePreview(engine::UIWidget& widget, int screenWidth, int screenHeight)
{
    // The aspect lock is off while the raw size goes in, so that both sides are taken as given;
    // each step below then locks the side it sets.
    widget.SetKeepAspectRatio(engine::AspectRatioSource::Free);
    widget.SetSize(screenWidth, screenHeight);
    if (widget.Width() > kMaxPreviewWidth)
    {
        widget.SetKeepAspectRatio(engine::AspectRatioSource::BasedOnWidth);
        widget.SetWidth(kMaxPreviewWidth);
    }
    if (widget.Height() > kMaxPreviewHeight)
    {
        widget.SetKeepAspectRatio(engine::AspectRatioSource::BasedOnHeight);
        widget.SetHeight(kMaxPreviewHeight);
    }
    widget.SetKeepAspectRatio(engine::AspectRatioSource::Free);
}

// The common path of the share buttons: sound, network check, picture check, then the service's
// own call. The operation name is used only in the warning.
void ScreenShotPopup::SharePicture(const char* operation, Share share)
{
    OfficeSound::PlayEffect(eEffectSoundType::ButtonOk);
    if (!GameManager::Instance().CheckNetwork(true))
        return;
    if (!m_texture2D)
    {
        engine::Log::Warning(std::string("ScreenShotPopup:: ") + operation + " - m_texture2D is null.");
        return;
    }
    share(*m_texture2D);
}

// This handler and the four below differ only in the plugin call. The conversion to bytes sits
// inside the lambda, so its cost is paid only once both checks have passed.
void ScreenShotPopup::OnClickTwitter()
{
    SharePicture("OnClickTwitter",
        [](const engine::Picture& p) { PluginManager::Instance().SNSShareTwitter(ToShareTexture(p)); });
}

void ScreenShotPopup::OnClickFaceBook()
{
    SharePicture("OnClickFaceBook",
        [](const engine::Picture& p) { PluginManager::Instance().SNSShareFaceBook(ToShareTexture(p)); });
}

void ScreenShotPopup::OnClickInstagram()
{
    SharePicture("OnClickInstagram",
        [](const engine::Picture& p) { PluginManager::Instance().SNSShareInstagram(ToShareTexture(p)); });
}

void ScreenShotPopup::OnClickWhatsApp()
{
    SharePicture("OnClickWhatsApp",
        [](const engine::Picture& p) { PluginManager::Instance().SNSShareWhatsApp(ToShareTexture(p)); });
}

void ScreenShotPopup::OnClickEtc()
{
    SharePicture(
        "OnClickEtc", [](const engine::Picture& p) { PluginManager::Instance().SNSShareEtc(ToShareTexture(p)); });
}
