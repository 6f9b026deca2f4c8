/*
 * Builds a thank-you popup with three link buttons and a close button, and opens a web page for
 * each link. The static registration ties the builder to its path before any popup is opened; a
 * copy's labels are filled in Show, and the click handlers share OpenPage, which plays the confirm
 * sound before it opens the address. Following a link leaves the popup open.
 */
#include "ui/ZorvanePopup.h"

#include "BuildSettings.h"
#include "engine/app/Application.h"
#include "engine/scene/TemplateRegistry.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "ui/ButtonBinding.h"
#include "ui/PopupLayout.h"

#include <string>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/ZorvanePopup", &ZorvanePopup::BuildTemplate);

constexpr int kPanelHeight = 760;
constexpr int kButtonWidth = 440;
constexpr int kButtonHeight = 90;

void OpenPage(std::string_view url)
{
    OfficeSound::PlayEffect(eEffectSoundType::ButtonOk);
    engine::Application::OpenUrl(std::string(url));
}
} // namespace

void ZorvanePopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<ZorvanePopup>();
    AddDim(root);
    popup.m_title = &AddPanel(root, kPanelWidth, kPanelHeight);
    popup.m_text = &AddLabel(root, "m_text", kTextSize, kInk, { 0.0f, 170.0f, 0.0f }, kPanelWidth - 100);

    // One helper serves the three links, which differ in name, sprite, height and handler. It
    // returns the button's label, not the button, because Show only has to set the text.
    const auto addLink = [&](const char* name, const char* sprite, float y, void (ZorvanePopup::*handler)())
    {
        engine::UIButton& button = AddButton(root, name, sprite, kButtonWidth, kButtonHeight, { 0.0f, y, 0.0f });
        BindClick(button, popup, handler);
        return &ButtonLabel(button);
    };
    popup.m_btnDontPendrake = addLink("btnPendrake", "Btn_Confirm", 30.0f, &ZorvanePopup::OnClickBtnPendrake);
    popup.m_btnVellacourt = addLink("btnVellacourt", "Btn_Pink", -90.0f, &ZorvanePopup::OnClickBtnVellacourt);
    popup.m_btnZorvaneLabel = addLink("btnZorvane", "Btn_Ok", -250.0f, &ZorvanePopup::OnClickBtnZorvane);
    // The cast gives the popup the same class as the member pointer &UIBase::Close.
    BindClick(AddCloseButton(root, kPanelWidth, kPanelHeight), static_cast<UIBase&>(popup), &UIBase::Close);
}

// Run by PopupManager::Register on each opening, so the texts are looked up anew for each copy.
void ZorvanePopup::Show()
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    m_title->SetText(texts.Get("ZorvaneGames"));
    m_btnDontPendrake->SetText(texts.Get("ZorvanePendrake"));
    m_btnVellacourt->SetText(texts.Get("ZorvaneVellacourt"));
    m_btnZorvaneLabel->SetText(texts.Get("ZorvaneNext"));
    m_text->SetText(texts.Get("ZorvaneThankYou"));
}

void ZorvanePopup::OnClickBtnZorvane()
{
    OpenPage(BuildSettings::kMakerDeveloperUrl);
}

void ZorvanePopup::OnClickBtnPendrake()
{
    OpenPage(BuildSettings::kPendrakeStoreUrl);
}

void ZorvanePopup::OnClickBtnVellacourt()
{
    OpenPage(BuildSettings::kVellacourtStoreUrl);
}
