/*
 * Builds one row of the credits list and dresses it as either a plain line or a group title. The
 * template holds the widgets for both looks, and Init picks one by switching the band and the
 * icons on or off and restyling the shared label. The template is registered at static
 * initialisation, under the path by which rows are instantiated.
 */
#include "ui/SettingDetailItem.h"

#include "core/LicenceTextData.h"
#include "engine/scene/TemplateRegistry.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"
#include "ui/ScrollListLayout.h"

namespace
{
const engine::TemplateRegistration s_template(SettingDetailItem::kTemplatePath, &SettingDetailItem::BuildTemplate);

constexpr int kTitleWidth = 300;
constexpr float kIconX = 230.0f;
// The icons are drawn at 3x so that they fit the band.
constexpr float kIconScale = 3.0f;

struct GroupLook
{
    const char* back;
    const char* icon;
};
// By group number mod 4.
constexpr GroupLook kGroupLooks[] = {
    { "UpgradeBack04", "PartTimeJobIcon_1" },
    { "UpgradeBack01", "MarryIcon" },
    { "UpgradeBack02", "PartTimeJobIcon_1" },
    { "UpgradeBack03", "HouseIcon" },
};

engine::UISprite& AddIcon(engine::GameObject& parent, const char* name, float x)
{
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition({ x, 0.0f, 0.0f });
    return object.AddComponent<engine::UISprite>();
}
} // namespace

void SettingDetailItem::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& item = root.AddComponent<SettingDetailItem>();
    // The band is 60 high in a row of 70, which leaves a gap of 10 between neighbouring bands.
    item.backSprite = &AddSliced(
        root, "backSprite", "UpgradeBack01", ScrollListLayout::kRowWidth, static_cast<int>(kRowHeight) - 10, {});
    engine::GameObject& icons = root.AddChild("goldIcon");
    item.goldIcon = &icons;
    item.goldIcon1 = &AddIcon(icons, "goldIcon1", -kIconX);
    item.goldIcon2 = &AddIcon(icons, "goldIcon2", kIconX);
    item.titleLabel = &AddLabel(root, "titleLabel", kTextSize, kInk, {}, ScrollListLayout::kRowWidth - 40);
}

void SettingDetailItem::Init(const std::string& text, bool isTitle, int groupNum)
{
    if (!isTitle)
    {
        backSprite->GetGameObject().SetActive(false);
        // Both icons are children of this object, so one call hides the pair.
        goldIcon->SetActive(false);
        titleLabel->SetColor(PopupLayout::kInk);
        // A plain line may hold a text key too: a key is looked up, and other text is shown
        // literally.
        titleLabel->SetText(LicenceTextData::IsTextKey(text) ? LocalizeManager::Instance().Get(text) : text);
        return;
    }
    backSprite->GetGameObject().SetActive(true);
    goldIcon->SetActive(true);
    // A negative number keeps the sprites already set, because in C++ -1 % 4 is -1 and would index
    // before the table. Group 5 gives 1: UpgradeBack01 with MarryIcon.
    if (groupNum >= 0)
    {
        const GroupLook& look = kGroupLooks[groupNum % 4];
        backSprite->SetSpriteName(look.back);
        goldIcon1->SetSpriteName(look.icon);
        goldIcon2->SetSpriteName(look.icon);
    }
    goldIcon1->SizeToPicture(kIconScale);
    goldIcon2->SizeToPicture(kIconScale);
    // The ratio is freed while the width changes, so that the height does not dictate it, and is
    // then locked again. A centred width of 300 reaches 150 to each side, short of the icon
    // centres at 230.
    titleLabel->SetKeepAspectRatio(engine::AspectRatioSource::Free);
    titleLabel->SetWidth(kTitleWidth);
    titleLabel->SetKeepAspectRatio(engine::AspectRatioSource::BasedOnHeight);
    titleLabel->SetColor(PopupLayout::kWhite);
    titleLabel->SetOutline(true);
    titleLabel->SetEffectColor(PopupLayout::kInk);
    titleLabel->SetText(LocalizeManager::Instance().Get(text));
}
