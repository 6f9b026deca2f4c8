/*
 * Draws one row of an upgrade list and reports its buy click. BuildTemplate makes the row's
 * objects and keeps references to them, and Init then fills in the texts and picks one of four
 * looks. The list calls SetEnable and SetComplete afterwards to show how far the player has
 * bought. The row makes no decision about a purchase: a click plays a sound and hands the row's
 * index and family to the action given in Init.
 */
#include "ui/UpgradeViewItem.h"

#include "engine/Format.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"
#include "uikit/UIBase.h"

namespace
{
constexpr engine::Color kGrey { 0.5f, 0.5f, 0.5f, 1.0f };
// The game's text highlight, for the bought mark.
// A bought row is good news: the money green, not the highlight red that reads as an error.
constexpr engine::Color kBought { 0x1e / 255.0f, 0x4d / 255.0f, 0x2b / 255.0f, 1.0f };

// A button picture and the row background that goes with it. Init adds "Press" to the button name
// for the pressed picture, so a new button name needs a sprite with that suffix too.
struct Look
{
    const char* button;
    const char* back;
};
constexpr Look kLooks[4] = {
    { "Btn_Pink", "UpgradeBack01" },
    { "Btn_Cancel", "UpgradeBack02" },
    { "Btn_Ok", "UpgradeBack03" },
    { "Btn_Confirm", "UpgradeBack04" },
};

constexpr engine::Vec3 kTitleAt { -70.0f, 22.0f, 0.0f };
constexpr int kTextWidth = 380;
} // namespace

void UpgradeViewItem::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& item = root.AddComponent<UpgradeViewItem>();
    engine::UISprite& back = AddSliced(root, "backSprite", "UpgradeBack01", kWidth, kHeight, {});
    // Drags that start on the row scroll the list.
    back.GetGameObject().AddComponent<engine::BoxCollider>();
    item.backSprite = back;

    engine::UILabel& title = AddLabel(root, "titleLabel", kTextSize, kInk, kTitleAt, kTextWidth);
    title.SetAlignment(engine::TextAlign::Left);
    item.titleLabel = title;

    // This group holds only the price. The buy button hangs directly from the root, which is why
    // SetComplete has to switch it separately.
    engine::GameObject& ready = root.AddChild("readyGroup");
    item.m_readyGroup = ready;
    engine::UILabel& price = AddLabel(ready, "priceLabel", kTextSize, kInk, { -70.0f, -22.0f, 0.0f }, kTextWidth);
    price.SetAlignment(engine::TextAlign::Left);
    item.priceLabel = price;

    engine::UIButton& buy = AddButton(root, "btnBuy", "Btn_Pink", 150, 80, { 200.0f, 0.0f, 0.0f });
    buy.SetOnClick([&item] { item.OnClickScrollViewItem(); });
    item.m_btnBuy = buy;
    item.m_btnBuySprite = buy.GetGameObject().GetComponent<engine::UISprite>();
    item.m_btnBuyBC = buy.GetGameObject().GetComponent<engine::BoxCollider>();
    item.buyLabel = ButtonLabel(buy);
    // Both members refer to the same label: Init writes the caption through buyLabel and SetEnable
    // changes the colour through this one.
    item.m_btnBuyLabel = ButtonLabel(buy);

    engine::GameObject& complete = root.AddChild("completeGroup");
    complete.GetTransform().SetLocalPosition({ 200.0f, 0.0f, 0.0f });
    item.m_completeGroup = complete;
    engine::UILabel& mark = AddLabel(complete, "completeLabel", kTextSize, kBought, {});
    mark.SetText(LocalizeManager::Instance().Get("PurchaseSuccess"));
}

void UpgradeViewItem::Init(int index, int backImgRandomNum, eUpgradeButtonType type, const std::string& title,
    const std::string& requireMoney, OnClickAction onClickAction)
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    m_index = index;
    m_type = type;
    m_onClickAction = std::move(onClickAction);
    titleLabel->SetText(title);
    buyLabel->SetText(texts.Get("Buy"));
    priceLabel->SetText(engine::Format("{0} : {1}", texts.Get("Price"), requireMoney));
    // The second modulo keeps the result within 0 to 3 even for a negative sum. Index 5 with
    // offset 2 gives 7 and look 3, and a sum of -1 also gives 3.
    const int look = ((index + backImgRandomNum) % 4 + 4) % 4;
    m_btnBuySprite->SetSpriteName(kLooks[look].button);
    // The button gets the same name as the sprite, so the template's Btn_Pink does not remain as
    // its normal picture.
    m_btnBuy->SetNormalSprite(kLooks[look].button);
    m_btnBuy->SetPressedSprite(std::string(kLooks[look].button) + "Press");
    backSprite->SetSpriteName(kLooks[look].back);
    m_readyGroup->SetActive(true);
    m_completeGroup->SetActive(false);
}

void UpgradeViewItem::OnClickScrollViewItem()
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    // Calling an empty std::function would throw, so a row without an action only plays the sound.
    if (m_onClickAction)
        m_onClickAction(m_index, m_type);
}

void UpgradeViewItem::SetComplete(bool isComplete)
{
    // Both groups go off first, so each branch has to turn on only what its state shows.
    m_readyGroup->SetActive(false);
    m_completeGroup->SetActive(false);
    engine::GameObject& buy = m_btnBuy->GetGameObject();
    if (isComplete)
    {
        priceLabel->GetGameObject().SetActive(false);
        buy.SetActive(false);
        m_completeGroup->SetActive(true);
        // The title takes the row's middle once there is no price under it.
        engine::Transform& at = titleLabel->GetTransform();
        at.SetLocalPosition({ -48.0f, 0.0f, at.LocalPosition().z });
        titleLabel->SetKeepAspectRatio(engine::AspectRatioSource::Free);
        titleLabel->SetSize(400, 80);
        titleLabel->SetWrapWidth(400.0f);
    }
    else
    {
        m_readyGroup->SetActive(true);
        priceLabel->GetGameObject().SetActive(true);
        buy.SetActive(true);
    }
}

void UpgradeViewItem::SetEnable(bool isEnable)
{
    m_btnBuy->SetIsEnabled(isEnable);
    // The button's collider goes off with it, so a locked row's button takes no click. The
    // collider on the row's background is left alone, so drags that start there still scroll the
    // list.
    m_btnBuyBC->SetEnabled(isEnable);
    m_btnBuyLabel->SetColor(isEnable ? PopupLayout::kWhite : kGrey);
}
