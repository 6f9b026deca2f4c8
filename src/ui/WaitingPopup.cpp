/*
 * Builds the waiting notice in code as a registered template; Init then fills a copy's two labels
 * and passes the time-out action to the inherited StartWait.
 */
#include "ui/WaitingPopup.h"

#include "engine/scene/TemplateRegistry.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/WaitingPopup", &WaitingPopup::BuildTemplate);

constexpr int kPanelHeight = 360;
} // namespace

void WaitingPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<WaitingPopup>();
    AddDim(root);
    popup.titleLabel = &AddPanel(root, kPanelWidth, kPanelHeight);
    popup.descLabel = &AddLabel(root, "descLabel", kTextSize, kInk, { 0.0f, -30.0f, 0.0f }, kPanelWidth - 80);
}

void WaitingPopup::Init(const std::string& title, const std::string& desc, TimeOutAction timeOutAction)
{
    titleLabel->SetText(title);
    descLabel->SetText(desc);
    // Last, so that both texts are in place when the wait begins.
    StartWait(std::move(timeOutAction));
}
