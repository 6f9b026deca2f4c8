/*
 * Builds and fills the popup that asks the player to confirm an adventure. The template holds two
 * alternative text groups under one title and one pair of buttons; Init writes the question to
 * both groups, then shows the one that fits the charging state. Confirming runs the caller's
 * action without closing the popup, while the cancel and close buttons close it.
 */
#include "ui/AdventureConfirmPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIButton.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/AdventureConfirmPopup", &AdventureConfirmPopup::BuildTemplate);

constexpr int kPanelHeight = 560;
constexpr int kTextWidth = 560;

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}
} // namespace

void AdventureConfirmPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<AdventureConfirmPopup>();
    AddDim(root);
    popup.titleLabel = AddPanel(root, kPanelWidth, kPanelHeight);
    engine::GameObject& one = root.AddChild("oneGroup");
    popup.oneGroup = one;
    popup.descLabel = AddLabel(one, "descLabel", kTextSize, kInk, { 0.0f, 40.0f, 0.0f }, kTextWidth);
    engine::GameObject& two = root.AddChild("twoGroup");
    popup.twoGroup = two;
    popup.descLable2 = AddLabel(two, "descLable2", kTextSize, kInk, { 0.0f, 70.0f, 0.0f }, kTextWidth);
    popup.subDescLabel
        = AddLabel(two, "subDescLabel", kTextSize, { 0.34f, 0.42f, 0.53f, 1.0f }, { 0.0f, -30.0f, 0.0f }, kTextWidth);

    engine::UIButton& ok = AddButton(root, "btnOk", "Btn_Ok", 250, 90, { -140.0f, -170.0f, 0.0f });
    ButtonLabel(ok).SetText(Text("Confirm"));
    ok.SetOnClick([&popup] { popup.OnClickOk(); });
    engine::UIButton& cancel = AddButton(root, "btnCancel", "Btn_Cancel", 250, 90, { 140.0f, -170.0f, 0.0f });
    ButtonLabel(cancel).SetText(Text("Cancel"));
    cancel.SetOnClick([&popup] { popup.Close(); });
    AddCloseButton(root, kPanelWidth, kPanelHeight).SetOnClick([&popup] { popup.Close(); });
}

void AdventureConfirmPopup::Init(const std::string& title, ClickOkAction clickOkAction)
{
    PlaySound(PopupSound::Open);
    m_clickOkAction = std::move(clickOkAction);
    GameManager& gm = GameManager::Instance();
    // Without a player the count falls back to 0, so the question can still be built.
    const int count = gm.myPlayerInfo ? gm.myPlayerInfo->numOfPossibleAdventure() : 0;
    const std::string desc
        = engine::Format("{0}\n({1} {2})", Text("DoYouWantToStartAdventure"), Text("RemainCount"), count);
    // Both labels get the same text, so the choice of group below affects layout and countdown but
    // not the question.
    descLabel->SetText(desc);
    descLable2->SetText(desc);
    titleLabel->SetText(title);
    // Both groups go off first, so exactly one is on whichever way the branch goes.
    oneGroup->SetActive(false);
    twoGroup->SetActive(false);
    if (!gm.isCheckAdventureTime())
    {
        // No charge is being timed here, so the countdown is never started on this path.
        oneGroup->SetActive(true);
        return;
    }
    twoGroup->SetActive(true);
    StartCountdown(subDescLabel.Get(), Text("NextToCharging"), gm.adventureChargeTime());
}

void AdventureConfirmPopup::OnClickOk()
{
    OfficeSound::PlayEffect(eEffectSoundType::ButtonOk);
    // The action may be empty, and calling an empty std::function would throw.
    if (m_clickOkAction)
        m_clickOkAction();
}
