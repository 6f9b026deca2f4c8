/*
 * Shows a title and a description over a store button and a close button; confirming opens the
 * store page and then closes the popup.
 */
#include "ui/NotiPopup.h"

#include "engine/scene/TemplateRegistry.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/NotiPopup", &NotiPopup::BuildTemplate);
} // namespace

void NotiPopup::BuildTemplate(engine::GameObject& root)
{
    auto& popup = root.AddComponent<NotiPopup>();
    const Layout layout = popup.BuildLayout(root);
    // The shared layout brings both description groups, and this popup writes to descOne alone.
    layout.descTwo->SetActive(false);
    popup.descLabel = layout.descOne->FindChild("desc")->GetComponent<engine::UILabel>();
}

void NotiPopup::Init(const std::string& title, const std::string& desc)
{
    PlaySound(PopupSound::Open);
    InitFrame(title);
    descLabel->SetText(desc);
    const LocalizeManager& texts = LocalizeManager::Instance();
    // Must follow InitFrame, which has just put the general captions on these same two labels.
    okLabel2->SetText(texts.Get("NotiPopupGoToStore"));
    cancelLabel->SetText(texts.Get("NotiPopupClose"));
    ShowButtons(true, ButtonType::Two);
}

void NotiPopup::ClickOk()
{
    PluginManager::Instance().OpenAppStorePage_Vellacourt();
    Close();
}

void NotiPopup::ClickCancel()
{
    Close();
}
