/*
 * Builds a dimmed popup with a single label, fills in the localized loading text and hands the
 * caller's time-out action to StartWait.
 */
#include "ui/LoadingPopup.h"

#include "engine/scene/TemplateRegistry.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/LoadingPopup", &LoadingPopup::BuildTemplate);
} // namespace

void LoadingPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    // Comes before AddDim, which registers the dim only with a popup component already on the
    // root.
    auto& popup = root.AddComponent<LoadingPopup>();
    AddDim(root);
    AddSliced(root, "panel", "PopupPanel", 400, 120, {});
    popup.m_text = &AddLabel(root, "text", kTextSize, kInk, {}, 360);
}

void LoadingPopup::Init(TimeOutAction timeOutAction)
{
    m_text->SetText(LocalizeManager::Instance().Get("Loading_LoadData"));
    StartWait(std::move(timeOutAction));
}
