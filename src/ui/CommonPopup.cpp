/*
 * Fills a message popup whose descriptions pass through GameManager's colour conversion.
 * BuildTemplate looks the labels up once by child name, and Init writes through those stored
 * references. Each button handler uses up its callback through RunOnce and then closes the popup.
 * Init replaces the confirm callback but leaves the cancel callback as it was.
 */
#include "ui/CommonPopup.h"

#include "core/GameManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/CommonPopup", &CommonPopup::BuildTemplate);

// Runs a stored one-shot callback and forgets it (the callback may store a new one).
void RunOnce(std::function<void()>& callback)
{
    if (!callback)
        return;
    // The callback moves to a local and the member is cleared before the call, so a callback
    // stored during the run survives and the running function is not overwritten. The explicit
    // nullptr is needed because a moved-from std::function has an unspecified value.
    const std::function<void()> run = std::move(callback);
    callback = nullptr;
    run();
}
} // namespace

void CommonPopup::BuildTemplate(engine::GameObject& root)
{
    auto& popup = root.AddComponent<CommonPopup>();
    const Layout layout = popup.BuildLayout(root);
    popup.m_descOneGroup = layout.descOne;
    // The child names must match those BuildLayout gives its labels, since the lookup result is
    // used directly.
    popup.m_descOne = layout.descOne->FindChild("desc")->GetComponent<engine::UILabel>();
    popup.m_descTwoGroup = layout.descTwo;
    popup.m_descTwo = layout.descTwo->FindChild("desc")->GetComponent<engine::UILabel>();
    popup.m_descTwoSub = layout.descTwo->FindChild("subDesc")->GetComponent<engine::UILabel>();
}

void CommonPopup::Init(const std::string& title, const std::string& desc, const std::string& subDesc,
    OnClickConfirmCallback callback, ButtonType buttonType)
{
    Init(title, desc, subDesc, std::move(callback), true, buttonType);
}

void CommonPopup::Init(const std::string& title, const std::string& desc, const std::string& subDesc,
    OnClickConfirmCallback callback, bool closeBtnEnable, ButtonType buttonType)
{
    InitFrame(title);
    m_onClickConfirmCallback = std::move(callback);
    m_descOneGroup->SetActive(false);
    m_descTwoGroup->SetActive(false);
    if (subDesc.empty())
    {
        m_descOneGroup->SetActive(true);
        m_descOne->SetColor(PopupLayout::kWhite);
        m_descOne->SetText(GameManager::ConvertTextToColor(desc));
    }
    else
    {
        m_descTwoGroup->SetActive(true);
        m_descTwo->SetColor(PopupLayout::kWhite);
        m_descTwoSub->SetColor(PopupLayout::kWhite);
        m_descTwo->SetText(GameManager::ConvertTextToColor(desc));
        m_descTwoSub->SetText(GameManager::ConvertTextToColorGray(subDesc));
    }
    ShowButtons(closeBtnEnable, buttonType);
}

void CommonPopup::ClickOk()
{
    RunOnce(m_onClickConfirmCallback);
    Close();
}

void CommonPopup::ClickCancel()
{
    RunOnce(m_onClickCancelCallback);
    Close();
}
