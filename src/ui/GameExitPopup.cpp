/*
 * Builds the question about leaving the game and acts on the answer. The template creates the
 * panel, the text and two buttons and stores references to their labels; Awake later writes the
 * localised texts through those references, so the template must have set them first. Confirming
 * sends the world a quit event, while cancelling only closes the popup.
 */
#include "ui/GameExitPopup.h"

#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/GameExitPopup", &GameExitPopup::BuildTemplate);

constexpr int kPanelHeight = 440;
constexpr int kButtonWidth = 240;
constexpr int kButtonHeight = 90;
// Measured from the panel's centre: the lower edge is at -220, so buttons 90 high end at -165, 55
// above it.
constexpr float kButtonY = -120.0f;
} // namespace

void GameExitPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<GameExitPopup>();
    AddDim(root);
    popup.m_title = &AddPanel(root, kPanelWidth, kPanelHeight);
    popup.m_desc = &AddLabel(root, "m_desc", kTextSize, kInk, { 0.0f, 30.0f, 0.0f }, kPanelWidth - 100);

    // The click handlers hold a checked reference, so a click that arrives after the popup is gone
    // does nothing.
    const engine::ObjectRef<GameExitPopup> self(&popup);
    engine::UIButton& confirm
        = AddButton(root, "btnConfirm", "Btn_Ok", kButtonWidth, kButtonHeight, { -140.0f, kButtonY, 0.0f });
    confirm.SetOnClick(
        [self]
        {
            if (self)
                self->OnClickConfirm();
        });
    popup.m_btnConfirm = &ButtonLabel(confirm);
    engine::UIButton& cancel
        = AddButton(root, "btnCancel", "Btn_Cancel", kButtonWidth, kButtonHeight, { 140.0f, kButtonY, 0.0f });
    cancel.SetOnClick(
        [self]
        {
            if (self)
                self->Close();
        });
    popup.m_btnCancel = &ButtonLabel(cancel);
}

void GameExitPopup::Awake()
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    m_title->SetText(texts.Get("GoHome"));
    m_desc->SetText(texts.Get("YouWantToGoHome"));
    m_btnConfirm->SetText(texts.Get("Confirm"));
    m_btnCancel->SetText(texts.Get("Cancel"));
}

void GameExitPopup::OnClickConfirm()
{
    // As closing the window does, so that everything still saves on its way out.
    engine::InputEvent quit;
    quit.type = engine::InputEvent::Type::Quit;
    GetWorld().HandleInput(quit);
}
