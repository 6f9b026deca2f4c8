/*
 * Offers a job for pay or shows the time left until the next one. The button and the charge label
 * are built on the same spot, and Init shows one of them depending on the cooldown check, then
 * starts the countdown or the coin animation. Start fills in the pay range on its own, apart from
 * Init. A click runs the caller's action and then puts a connecting text in the button's place.
 */
#include "ui/PartTimeJobPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIButton.h"
#include "office/KwSpriteAnimation.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/PartTimeJobPopup", &PartTimeJobPopup::BuildTemplate);

constexpr int kPanelHeight = 640;
constexpr int kTextWidth = 560;
constexpr engine::Color kSlate { 0.34f, 0.42f, 0.53f, 1.0f };

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}
} // namespace

void PartTimeJobPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<PartTimeJobPopup>();
    AddDim(root);
    popup.titleLabel = AddPanel(root, kPanelWidth, kPanelHeight);
    popup.descLabel = AddLabel(root, "descLabel", kTextSize, kInk, { 0.0f, 130.0f, 0.0f }, kTextWidth);
    popup.m_goldRangeDescLabel
        = AddLabel(root, "goldRangeDescLabel", kTextSize, kSlate, { 0.0f, 30.0f, 0.0f }, kTextWidth);

    engine::UIButton& ok = AddButton(root, "btnOk", "Btn_Yellow", 320, 120, { 0.0f, -130.0f, 0.0f });
    // The handler holds a plain reference, so it relies on the popup living as long as this
    // button, which sits under the popup's own root.
    ok.SetOnClick([&popup] { popup.OnClickOk(); });
    // Init and OnClickOk use this sprite only to reach the button's object and show or hide it.
    popup.btnOkSprie = ok.GetGameObject().GetComponent<engine::UISprite>();
    engine::UILabel& caption = ButtonLabel(ok);
    caption.SetText(Text("PartTimeWork"));
    // Moved right of the centre to leave room for the coin on the left.
    caption.GetTransform().SetLocalPosition({ 35.0f, 5.0f, 0.0f });
    engine::GameObject& coin = ok.GetGameObject().AddChild("goldAni");
    coin.GetTransform().SetLocalPosition({ -100.0f, 5.0f, 0.0f });
    auto& coinSprite = coin.AddComponent<engine::UISprite>();
    coinSprite.SetSpriteName("PartTimeJobIcon_1");
    coinSprite.SizeToPicture(kPixelScale);
    popup.m_btnGoldAni = coin.AddComponent<KwSpriteAnimation>();

    popup.chargeLabel = AddLabel(root, "chargeLabel", kTextSize, kInk, { 0.0f, -130.0f, 0.0f }, kTextWidth);
    AddCloseButton(root, kPanelWidth, kPanelHeight).SetOnClick([&popup] { popup.Close(); });
}

void PartTimeJobPopup::Start()
{
    const EtcData* etc = GameManager::Instance().etcData().get();
    // Without this data the pay range label is left untouched.
    if (etc)
        m_goldRangeDescLabel->SetText(engine::Format("({0} : {1} ~ {2})", Text("Money"),
            engine::GroupedNumber(etc->partTimeJobRewardMin()), engine::GroupedNumber(etc->partTimeJobRewardMax())));
}

void PartTimeJobPopup::Init(ClickOkAction clickOkAction)
{
    PlaySound(PopupSound::Open);
    m_clickOkAction = std::move(clickOkAction);
    titleLabel->SetText(Text("PartTimeWork"));
    descLabel->SetText(Text("PartTimeWorkDesc"));
    const GameManager& gm = GameManager::Instance();
    engine::GameObject& ok = btnOkSprie->GetGameObject();
    if (gm.isCheckPartTimeJobTime())
    {
        // Both branches set both objects, so the outcome does not depend on what an earlier Init
        // or OnClickOk left visible.
        chargeLabel->GetGameObject().SetActive(true);
        ok.SetActive(false);
        StartCountdown(chargeLabel.Get(), Text("NextToPartTimeWork"), gm.partTimeJobChargeTime());
        return;
    }
    chargeLabel->GetGameObject().SetActive(false);
    ok.SetActive(true);
    m_btnGoldAni->PlaySpriteAnimation("PartTimeJobIcon", 4, 0.15f, true, 5.0f);
}

void PartTimeJobPopup::OnClickOk()
{
    // The action may be empty. It runs before the swap below, so it must not destroy this popup:
    // the lines after it still use the fields.
    if (m_clickOkAction)
        m_clickOkAction();
    btnOkSprie->GetGameObject().SetActive(false);
    // Until the bar has paid the job and closes this popup.
    chargeLabel->GetGameObject().SetActive(true);
    chargeLabel->SetText(Text("Connecting"));
}
