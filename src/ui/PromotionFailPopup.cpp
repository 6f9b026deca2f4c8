/*
 * Builds the popup that reports a failed promotion and plays its reveal in three steps.
 * BuildTemplate creates the widgets with the panel group hidden, Init fills in the texts and shows
 * the first effect, and two chained Invoke calls then bring on the second effect and finally the
 * panel. Each step schedules the next, so the panel appears 1.0 + 2.2 = 3.2 seconds after Init.
 */
#include "ui/PromotionFailPopup.h"

#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIButton.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupEffects.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/PromotionFailPopup", &PromotionFailPopup::BuildTemplate);

constexpr int kPanelHeight = 480;
} // namespace

void PromotionFailPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<PromotionFailPopup>();
    AddDim(root);
    popup.screenEffect01 = &PopupEffects::AddScreenEffect01(root, { 0.0f, 100.0f, 0.0f });
    popup.screenEffect01->GetGameObject().SetActive(false);
    popup.screenEffect02 = &PopupEffects::AddScreenEffect02(root, { 0.0f, 100.0f, 0.0f });

    engine::GameObject& group = root.AddChild("popupGroup");
    popup.titleLabel = &AddPanel(group, kPanelWidth, kPanelHeight);
    popup.descLabel = &AddLabel(group, "descLabel", kTextSize, kInk, { 0.0f, 20.0f, 0.0f }, 560);
    engine::UIButton& ok = AddButton(group, "btnOk", "Btn_Ok", 240, 90, { 0.0f, -150.0f, 0.0f });
    ButtonLabel(ok).SetText(LocalizeManager::Instance().Get("Confirm"));
    // The handler holds an ObjectRef rather than a bare pointer and tests it, so a click that
    // finds the popup gone does nothing.
    const engine::ObjectRef<PromotionFailPopup> self(&popup);
    ok.SetOnClick(
        [self]
        {
            if (self)
                self->Close();
        });
    popup.popupGroup = &group;
    // The OK button lives in this group, so it stays out of reach until OnFinishedScreenEffect02
    // shows the group.
    group.SetActive(false);
}

void PromotionFailPopup::Init(const std::string& title, const std::string& desc, const std::string& /*imgPath*/)
{
    PlaySound(PopupSound::Open);
    titleLabel->SetText(title);
    descLabel->SetText(desc);
    screenEffect01->GetGameObject().SetActive(true);
    // Only the first step is scheduled here; ShowScreenEffect02 starts the second delay itself, so
    // RESULT_TIME counts from that moment and not from Init.
    Invoke([this] { ShowScreenEffect02(); }, SCREEN_EFFECT02_TIME, "ShowScreenEffect02");
}

void PromotionFailPopup::ShowScreenEffect02()
{
    screenEffect02->GetGameObject().SetActive(true);
    Invoke([this] { OnFinishedScreenEffect02(); }, RESULT_TIME, "OnFinishedScreenEffect02");
}

void PromotionFailPopup::OnFinishedScreenEffect02()
{
    // The second effect goes off in the same call that shows the panel, while the first one is
    // left on behind it.
    screenEffect02->GetGameObject().SetActive(false);
    popupGroup->SetActive(true);
    OfficeSound::PlayEffect(eEffectSoundType::PromotionFail);
}
