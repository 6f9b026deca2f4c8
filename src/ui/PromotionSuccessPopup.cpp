/*
 * Builds and runs the popup for a successful promotion: a first effect, a second one, then a panel
 * with an animated figure, two texts, an OK button and a share button. Init fills in the contents,
 * joins UpdateManager's list and starts a chain of two delays, so the panel shows 1.0 + 2.2 = 3.2
 * seconds later. Kw_OnUpdate animates the figure from the path Init stored, and OnDestroy takes
 * the popup off the list again.
 */
#include "ui/PromotionSuccessPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "office/OfficeSound.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupEffects.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/PromotionSuccessPopup", &PromotionSuccessPopup::BuildTemplate);

constexpr int kPanelHeight = 860;
constexpr float kFigureY = 215.0f;
constexpr int kFrameHeight = 260;
constexpr int kTextWidth = 560;
constexpr float kButtonY = -340.0f;
constexpr int kButtonHeight = 90;
// The texts' room: under the picture's frame, over the buttons.
constexpr float kTextTop = kFigureY - kFrameHeight * 0.5f - 15.0f;
// With the values above the top is 215 - 130 - 15 = 70 and the bottom is -340 + 45 + 15 = -280,
// which leaves the two texts 350 units. Moving the frame or the buttons moves these limits along.
constexpr float kTextBottom = kButtonY + kButtonHeight * 0.5f + 15.0f;
constexpr float kTextGap = 30.0f;
} // namespace

void PromotionSuccessPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<PromotionSuccessPopup>();
    AddDim(root);
    popup.screenEffect01 = &PopupEffects::AddScreenEffect01(root, { 0.0f, 100.0f, 0.0f });
    popup.screenEffect01->GetGameObject().SetActive(false);
    popup.screenEffect02 = &PopupEffects::AddScreenEffect02(root, { 0.0f, 100.0f, 0.0f });

    engine::GameObject& group = root.AddChild("popupGroup");
    popup.titleLabel = &AddPanel(group, kPanelWidth, kPanelHeight);
    AddSliced(group, "pictureFrame", "PictureFrame", 300, kFrameHeight, { 0.0f, kFigureY, 0.0f });
    // The figure is shown at its picture's size, twice: its parent makes that pixel art.
    engine::GameObject& figure = group.AddChild("figure");
    figure.GetTransform().SetLocalPosition({ 0.0f, kFigureY, 0.0f });
    figure.GetTransform().SetLocalScale({ kPixelScale, kPixelScale, 1.0f });
    // No sprite name is set here, as the figure depends on the rank; Kw_OnUpdate supplies it once
    // Init has stored the path.
    popup.character = &figure.AddChild("character").AddComponent<engine::UISprite>();
    // The heights given to these two labels are only provisional: Init stacks them again once
    // their texts are known.
    popup.descLabel = &AddLabel(group, "descLabel", kTextSize, kWhite, { 0.0f, 10.0f, 0.0f }, kTextWidth);
    popup.charInfoLabel = &AddLabel(group, "charInfoLabel", kTextSize, kInk, { 0.0f, -150.0f, 0.0f }, kTextWidth);

    // The click handler tests this reference before using it, so it does nothing if the popup no
    // longer exists.
    const engine::ObjectRef<PromotionSuccessPopup> self(&popup);
    engine::UIButton& ok = AddButton(group, "btnOk", "Btn_Ok", 240, kButtonHeight, { -60.0f, kButtonY, 0.0f });
    ButtonLabel(ok).SetText(LocalizeManager::Instance().Get("Confirm"));
    ok.SetOnClick(
        [self]
        {
            if (self)
                self->Close();
        });
    popup.BuildShare(group, { 160.0f, kButtonY, 0.0f });
    popup.popupGroup = &group;
    // Hides the panel, both buttons included, until OnFinishedScreenEffect02 shows it.
    group.SetActive(false);
}

void PromotionSuccessPopup::Init(
    const std::string& title, const std::string& desc, const std::string& charInfo, const std::string& imgPath)
{
    titleLabel->SetText(title);
    descLabel->SetColor(PopupLayout::kWhite);
    // The description may carry highlight markup, which is converted before it reaches the label;
    // charInfo is shown as it comes.
    descLabel->SetText(GameManager::ConvertTextToColor(desc));
    charInfoLabel->SetText(charInfo);
    // A title's rewards run to six lines, a promotion's to two.
    PopupLayout::StackLabels({ &*descLabel, &*charInfoLabel }, kTextTop, kTextBottom, kTextGap);
    // A format such as "Figure_{0}" becomes "Figure_01", and Kw_OnUpdate then adds the frame
    // number to get "Figure_01_1" or "Figure_01_2".
    m_characterImgPath = engine::Format(imgPath, "01");
    screenEffect01->GetGameObject().SetActive(true);
    HideSharePopup();
    // Joins the update list only after the path is stored, so that no update builds a sprite name
    // from an empty path.
    UpdateManager::Instance().AddUpdateableObject(this);
    Invoke([this] { ShowScreenEffect02(); }, SCREEN_EFFECT02_TIME, "ShowScreenEffect02");
}

void PromotionSuccessPopup::ShowScreenEffect02()
{
    screenEffect02->GetGameObject().SetActive(true);
    // The second delay starts here, so RESULT_TIME is the time the second effect stays up and not
    // a time since Init.
    Invoke([this] { OnFinishedScreenEffect02(); }, RESULT_TIME, "OnFinishedScreenEffect02");
}

void PromotionSuccessPopup::OnFinishedScreenEffect02()
{
    screenEffect02->GetGameObject().SetActive(false);
    popupGroup->SetActive(true);
    OfficeSound::PlayEffect(eEffectSoundType::PromotionSuccess);
}

void PromotionSuccessPopup::Kw_OnUpdate()
{
    const float dt = GetWorld().GetTime().DeltaTime();
    // The first update finds 0 > 0 false and only adds its time; the next one sets frame 1. After
    // that the frames alternate a little over 0.4 seconds apart. This goes on while the panel is
    // hidden, so the figure already has its picture when the panel appears.
    if (m_characterTime > m_characterPassTime)
    {
        character->SetSpriteName(engine::Format("{0}_{1}", m_characterImgPath, m_characterImgIndex));
        character->MakePixelPerfect();
        // This scale multiplies with the kPixelScale that BuildTemplate put on the parent.
        character->GetTransform().SetLocalScale({ 2.0f, 2.0f, 2.0f });
        m_characterImgIndex = m_characterImgIndex == 1 ? 2 : 1;
        m_characterTime = dt;
        m_characterPassTime = dt + CHARACTER_FRAME_TIME;
    }
    else
        m_characterTime += dt;
}

void PromotionSuccessPopup::OnDestroy()
{
    // Pairs with the registration in Init; a destroyed popup must not stay on the update list.
    UpdateManager::Instance().RemoveUpdateableObject(this);
}
