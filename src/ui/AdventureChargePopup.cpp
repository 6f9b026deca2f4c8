/*
 * Builds and drives the popup that offers an extra adventure charge. BuildTemplate creates the
 * widgets and keeps references to them on the component, so it must have run before Init, which
 * fills the texts, starts the countdown and decides whether the charge button can be pressed. A
 * tap locks the button and then runs the caller's action, while the second callback waits for
 * Close and depends on the countdown's state at that moment.
 */
#include "ui/AdventureChargePopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "office/KwButtonAnimation.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/AdventureChargePopup", &AdventureChargePopup::BuildTemplate);

constexpr int kPanelHeight = 600;
constexpr engine::Color kGrey { 0.5f, 0.5f, 0.5f, 1.0f };
constexpr engine::Color kSlate { 0.34f, 0.42f, 0.53f, 1.0f };

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}
} // namespace

void AdventureChargePopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<AdventureChargePopup>();
    AddDim(root);
    popup.titleLabel = AddPanel(root, kPanelWidth, kPanelHeight);
    popup.subDescLabel = AddLabel(root, "subDescLabel", kTextSize, kSlate, { 0.0f, 130.0f, 0.0f }, 560);

    engine::UIButton& charge = AddButton(root, "btnAD", "Btn_Yellow", 300, 130, { 0.0f, -20.0f, 0.0f });
    // The handler holds the component by reference, which works because the button is built under
    // the same root that owns the component.
    charge.SetOnClick([&popup] { popup.OnClickAD(); });
    engine::GameObject& face = charge.GetGameObject();
    popup.btnAD = charge;
    popup.btnADSprite = face.GetComponent<engine::UISprite>();
    popup.btnADBC = face.GetComponent<engine::BoxCollider>();
    engine::GameObject& icon = face.AddChild("icon");
    icon.GetTransform().SetLocalPosition({ -50.0f, 5.0f, 0.0f });
    auto& iconSprite = icon.AddComponent<engine::UISprite>();
    iconSprite.SetSpriteName("IconAdventure");
    iconSprite.SizeToPicture(kPixelScale);
    engine::UILabel& caption = ButtonLabel(charge);
    caption.SetFontSize(kTitleSize);
    caption.GetTransform().SetLocalPosition({ 40.0f, 5.0f, 0.0f });
    popup.ADLabel = caption;
    auto& press = face.AddComponent<KwButtonAnimation>();
    // The icon and caption are separate widgets on top of the button's face, so the animation is
    // handed them as well as the face.
    press.SetSprites({ popup.btnADSprite.Get(), &iconSprite });
    press.SetLabels({ &caption });
    popup.m_butnADAni = press;
    popup.ADChargeLabel = AddLabel(root, "ADChargeLabel", kTextSize, kInk, { 0.0f, -140.0f, 0.0f }, 560);
    AddCloseButton(root, kPanelWidth, kPanelHeight).SetOnClick([&popup] { popup.Close(); });
}

void AdventureChargePopup::Init(
    const std::string& title, ClickADAction clickADAction, UIBottomRefreshCallback uiBottomRefreshCallback)
{
    PlaySound(PopupSound::Open);
    titleLabel->SetText(title);
    ADLabel->SetText("1");
    m_clickADAction = std::move(clickADAction);
    m_uiBottomRefreshCallback = std::move(uiBottomRefreshCallback);
    GameManager& gm = GameManager::Instance();
    StartCountdown(subDescLabel.Get(), Text("NextToCharging"), gm.adventureChargeTime());

    // Keep this ahead of the flag read below: the branch relies on the flag and the charge time as
    // they stand after the check.
    gm.CheckAdventureADChargeTime();
    if (!gm.isCheckAdventureADTime())
    {
        // The early return leaves the button with the colours and enabled state the template gave
        // it.
        ADChargeLabel->GetGameObject().SetActive(false);
        return;
    }
    // Charged within the hour: the button rests grey with the time it comes back.
    ADLabel->SetColor(kGrey);
    btnADSprite->SetColor(kGrey);
    btnAD->SetIsEnabled(false);
    m_butnADAni->SetEnabled(false);
    // Written once, not ticked like the line above. Whole hours drop out through % 60, so 754
    // seconds reads 12:34.
    const std::int64_t left = gm.adventureADChargeTime().SecondsSince(engine::Clock::Now());
    ADChargeLabel->GetGameObject().SetActive(true);
    ADChargeLabel->SetText(engine::Format("{0} {1:00}:{2:00}", Text("NextTo"), left / 60 % 60, left % 60));
}

void AdventureChargePopup::OnClickAD()
{
    OfficeSound::PlayEffect(eEffectSoundType::ButtonOk);
    // Once only.
    btnADSprite->SetColor(kGrey);
    // The button is locked before the action runs, so a second tap cannot start the action again
    // while the first is still in progress.
    btnAD->SetIsEnabled(false);
    btnADBC->SetEnabled(false);
    m_butnADAni->SetEnabled(false);
    if (m_clickADAction)
        m_clickADAction();
}

void AdventureChargePopup::Close()
{
    // A repeated call during destruction stops here; otherwise the refresh callback could run a
    // second time.
    if (GetGameObject().IsDestroying())
        return;
    // Members are still read after the base close, so the object has to outlive that call.
    UIBase::Close();
    if (!m_countdown.isCheckTime() && m_uiBottomRefreshCallback)
        m_uiBottomRefreshCallback();
}
