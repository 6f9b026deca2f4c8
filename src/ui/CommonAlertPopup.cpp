/*
 * Builds and fills a message popup that shows its description through one of two label groups.
 * BuildTemplate, registered under the prefab name during static initialisation, stores both
 * groups. Init then turns on the one-text or the two-text group, depending on whether subDesc is
 * empty, and stores the OK action that ClickOk runs before closing.
 */
#include "ui/CommonAlertPopup.h"

#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UILabel.h"
#include "ui/PopupLayout.h"

#include <initializer_list>
#include <vector>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/CommonAlertPopup", &CommonAlertPopup::BuildTemplate);

// Callers use the result by position: index 0 takes the description and index 1 the
// sub-description, so the order of labels in a group matters.
std::vector<engine::UILabel*> LabelsOf(engine::GameObject& group)
{
    std::vector<engine::UILabel*> labels;
    group.GetComponentsInChildren(labels);
    return labels;
}
} // namespace

void CommonAlertPopup::BuildTemplate(engine::GameObject& root)
{
    auto& popup = root.AddComponent<CommonAlertPopup>();
    const Layout layout = popup.BuildLayout(root);
    popup.descOne = layout.descOne;
    popup.descTwo = layout.descTwo;
    // Its texts carry no colour markup of their own: ink on the light panel.
    for (engine::GameObject* group : { layout.descOne, layout.descTwo })
        for (engine::UILabel* label : LabelsOf(*group))
            label->SetColor(PopupLayout::kInk);
}

void CommonAlertPopup::Init(const std::string& title, const std::string& desc, const std::string& subDesc,
    ClickOkCallback clickOkCallback, ButtonType buttonType)
{
    Init(title, desc, subDesc, std::move(clickOkCallback), true, buttonType);
}

void CommonAlertPopup::Init(const std::string& title, const std::string& desc, const std::string& subDesc,
    ClickOkCallback clickOkCallback, bool closeBtnEnable, ButtonType buttonType)
{
    PlaySound(PopupSound::Open);
    InitFrame(title);
    m_clickOkCallback = std::move(clickOkCallback);
    // Both groups go off first, so a repeated Init cannot leave the previous layout showing beside
    // the new one.
    descOne->SetActive(false);
    descTwo->SetActive(false);
    if (subDesc.empty())
    {
        descOne->SetActive(true);
        if (const auto labels = LabelsOf(*descOne); !labels.empty())
            labels[0]->SetText(desc);
    }
    else
    {
        descTwo->SetActive(true);
        const auto labels = LabelsOf(*descTwo);
        if (!labels.empty())
            labels[0]->SetText(desc);
        if (labels.size() > 1)
            labels[1]->SetText(subDesc);
    }
    ShowButtons(closeBtnEnable, buttonType);
}

void CommonAlertPopup::ClickOk()
{
    // Calling an empty std::function throws, so without an action the button just closes.
    if (m_clickOkCallback)
        m_clickOkCallback();
    Close();
}
