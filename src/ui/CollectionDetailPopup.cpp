/*
 * Shows one collection entry in detail, with a picture, a title and one or two texts. The template
 * stacks an ending picture and a character figure in the same frame and holds two text layouts;
 * Init hides what does not apply and fills the rest. The entry's type chooses the picture, and
 * whether a second text was given chooses the layout.
 */
#include "ui/CollectionDetailPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIButton.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/CollectionDetailPopup", &CollectionDetailPopup::BuildTemplate);

constexpr int kPanelHeight = 900;
constexpr int kTextWidth = 560;
// The ending pictures are drawn at twice their size, the figures at ten times.
constexpr float kEndingScale = 2.0f;
constexpr float kFigureScale = 10.0f;

// No sprite name is set here, as the picture depends on the entry; Init supplies it and then sizes
// the widget.
engine::UISprite& AddPicture(engine::GameObject& parent, const std::string& name, engine::Vec3 position, float scale)
{
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale({ scale, scale, 1.0f });
    return object.AddComponent<engine::UISprite>();
}
} // namespace

void CollectionDetailPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<CollectionDetailPopup>();
    AddDim(root);
    popup.titleLabel = AddPanel(root, kPanelWidth, kPanelHeight);
    AddSliced(root, "frame", "PictureFrame", 510, 350, { 0.0f, 165.0f, 0.0f });
    popup.endingImg = AddPicture(root, "endingImg", { 0.0f, 165.0f, 0.0f }, kEndingScale);
    popup.character = AddPicture(root, "character", { 0.0f, 165.0f, 0.0f }, kFigureScale);

    engine::GameObject& one = root.AddChild("oneGroup");
    popup.oneGroup = one;
    popup.descriptionLabel = AddLabel(one, "descriptionLabel", kTextSize, kWhite, { 0.0f, -160.0f, 0.0f }, kTextWidth);
    engine::GameObject& two = root.AddChild("twoGroup");
    popup.twoGroup = two;
    // This text sits higher than its counterpart in the other group, at -110 instead of -160,
    // which leaves room for the second text at -300.
    popup.descriptionLabel2
        = AddLabel(two, "descriptionLabel2", kTextSize, kWhite, { 0.0f, -110.0f, 0.0f }, kTextWidth);
    popup.subDescLabel = AddLabel(two, "subDescLabel", kTextSize, kWhite, { 0.0f, -300.0f, 0.0f }, kTextWidth);
    AddCloseButton(root, kPanelWidth, kPanelHeight).SetOnClick([&popup] { popup.Close(); });
}

void CollectionDetailPopup::Init(eCollectionButtonType type, int index, const std::string& title,
    const std::string& desc, const std::string& subDusc)
{
    PlaySound(PopupSound::Open);
    // Both pictures go off first, so a type matched by neither branch leaves the frame without
    // one.
    character->GetGameObject().SetActive(false);
    endingImg->GetGameObject().SetActive(false);
    titleLabel->SetText(title);
    if (type == eCollectionButtonType::Retirement)
    {
        endingImg->GetGameObject().SetActive(true);
        // The ending's sprite is named by its bare number, so index 4 looks up "4". The name comes
        // before the sizing, which depends on the picture.
        endingImg->SetSpriteName(engine::ToText(index));
        endingImg->MakePixelPerfect();
    }
    else if (type == eCollectionButtonType::Grade)
    {
        character->GetGameObject().SetActive(true);
        // The figure's name is the path for this grade with "_1" added; the second argument is
        // fixed at 0.
        character->SetSpriteName(engine::Format("{0}_1", GameManager::Instance().GetCharacterImgPath(index, 0)));
        character->MakePixelPerfect();
    }
    // An empty second text selects the single layout, and exactly one group is active afterwards.
    const bool one = subDusc.empty();
    oneGroup->SetActive(one);
    twoGroup->SetActive(!one);
    if (one)
    {
        descriptionLabel->SetText(GameManager::ConvertTextToColor(desc));
        subDescLabel->GetGameObject().SetActive(false);
        return;
    }
    descriptionLabel2->SetText(GameManager::ConvertTextToColor(desc));
    // Switched on explicitly, because the single layout turns this label off and activating its
    // group would not undo that.
    subDescLabel->GetGameObject().SetActive(true);
    subDescLabel->SetText(GameManager::ConvertTextToColor(subDusc));
}
