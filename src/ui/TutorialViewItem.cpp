/*
 * Builds a list row and fills it with a title, a colour and a callback. BuildTemplate lays out the
 * parts and binds the button; Init stores the index, which OnClickScrollViewItem later hands back
 * to the list's owner.
 */
#include "ui/TutorialViewItem.h"

#include "engine/scene/TemplateRegistry.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "ui/ButtonBinding.h"
#include "ui/PopupLayout.h"
#include "ui/ScrollListLayout.h"
#include "uikit/UIBase.h"

namespace
{
const engine::TemplateRegistration s_template(TutorialViewItem::kTemplatePath, &TutorialViewItem::BuildTemplate);

constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 70;

struct RowLook
{
    const char* button;
    const char* back;
};
// By (index + random) mod 4: neighbouring rows cycle through the four colours.
constexpr RowLook kRowLooks[] = {
    { "Btn_Pink", "UpgradeBack01" },
    { "Btn_Cancel", "UpgradeBack02" },
    { "Btn_Ok", "UpgradeBack03" },
    { "Btn_Confirm", "UpgradeBack04" },
};
} // namespace

void TutorialViewItem::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& item = root.AddComponent<TutorialViewItem>();
    const int width = ScrollListLayout::kRowWidth;
    // 15 less than the row's 120, so that a gap stays between the backs of neighbouring rows.
    item.backSprite = &AddSliced(root, "backSprite", "UpgradeBack01", width, static_cast<int>(kRowHeight) - 15, {});
    item.titleLabel = &AddLabel(root, "titleLabel", kTextSize, kWhite, { -80.0f, 0.0f, 0.0f }, width - 220);
    item.titleLabel->SetOutline(true);
    item.titleLabel->SetEffectColor(kInk);
    item.titleLabel->SetAlignment(engine::TextAlign::Left);
    // Placed by its centre: half the row, less half the button, less a margin of 20 from the right
    // edge.
    engine::UIButton& open = AddButton(root, "btnOpen", "Btn_Pink", kButtonWidth, kButtonHeight,
        { width * 0.5f - kButtonWidth * 0.5f - 20.0f, 0.0f, 0.0f });
    item.btnOpen = &open;
    item.btnOpenLabel = &ButtonLabel(open);
    BindClick(open, item, &TutorialViewItem::OnClickScrollViewItem);
}

void TutorialViewItem::Init(int index, int backImgRandomNum, const std::string& title, OnClickOpenCallback callback)
{
    m_index = index;
    titleLabel->SetText(title);
    btnOpenLabel->SetText(LocalizeManager::Instance().Get("View"));
    m_onClickOpenCallback = std::move(callback);
    const int sum = index + backImgRandomNum;
    // In C++ a negative sum can give a negative remainder and so an index before the table; such a
    // row keeps its template colours.
    if (sum < 0)
        return;
    // Index 5 with a shift of 2 gives 7 % 4 = 3, the Btn_Confirm look.
    const RowLook& look = kRowLooks[sum % 4];
    if (engine::UISprite* face = btnOpen->Target())
        face->SetSpriteName(look.button);
    btnOpen->SetNormalSprite(look.button);
    // The pressed picture is found by name: Btn_Ok needs a Btn_OkPress beside it.
    btnOpen->SetPressedSprite(std::string(look.button) + "Press");
    backSprite->SetSpriteName(look.back);
}

void TutorialViewItem::OnClickScrollViewItem()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    if (m_onClickOpenCallback)
        m_onClickOpenCallback(m_index);
}
