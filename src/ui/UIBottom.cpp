/*
 * Builds the office's bottom button bar and keeps its badges up to date. BuildTemplate lays out
 * the filler, the back and the four buttons and stores references to them in the component; Start
 * uses those references without checking most of them, so the template has to be built first.
 * RefreshButtonNewImg decides which badges show: Start calls it once, and OnMessage calls it again
 * for a Refresh message. The counts and flags behind the badges live in GameManager and
 * PlayerInfo, and the bar holds no copy of them.
 */
#include "ui/UIBottom.h"

#include "core/GameManager.h"
#include "core/PlayerInfo.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "office/MessageManager.h"
#include "platform/LocalizeManager.h"
#include "ui/PopupLayout.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/UIBottom", &UIBottom::BuildTemplate);

constexpr int kBarWidth = 740;
constexpr int kBarHeight = 180;
// Four buttons of 170 (the art's 34 pixels) with 10 between them.
constexpr float kButtonSpacing = 180.0f;
constexpr float kButtonY = 5.0f;
// Below the frame's bottom edge, for the tallest screens.
constexpr int kFillerHeight = 400;

struct Button
{
    engine::UIButton* button;
    engine::UILabel* label;
};

// Makes one button at x from the bar's centre, its icon above the middle and its caption below.
// The returned pointers are for wiring only: the components belong to the object tree under
// parent.
Button AddBarButton(engine::GameObject& parent, const std::string& name, const std::string& icon, float x)
{
    using namespace PopupLayout;
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition({ x, kButtonY, 0.0f });
    auto& face = object.AddComponent<engine::UISprite>();
    face.SetSpriteName("BottomButton");
    face.SizeToPicture(kPixelScale);
    object.AddComponent<engine::BoxCollider>();
    auto& button = object.AddComponent<engine::UIButton>();
    button.SetNormalSprite("BottomButton");
    button.SetPressedSprite("BottomButtonPress");

    engine::GameObject& picture = object.AddChild("icon");
    picture.GetTransform().SetLocalPosition({ 0.0f, 20.0f, 0.0f });
    auto& iconSprite = picture.AddComponent<engine::UISprite>();
    iconSprite.SetSpriteName(icon);
    iconSprite.SizeToPicture(kPixelScale);
    engine::UILabel& label = AddLabel(object, "label", kTextSize, kWhite, { 0.0f, -35.0f, 0.0f });
    label.SetOutline(true);
    label.SetEffectColor(kInk);
    return { &button, &label };
}

// A badge at the button's top right corner, hidden until the badges are counted.
engine::UISprite& AddBadge(engine::UIButton& button, const std::string& name, const std::string& sprite)
{
    engine::GameObject& object = button.GetGameObject().AddChild(name);
    object.GetTransform().SetLocalPosition({ 65.0f, 45.0f, 0.0f });
    auto& badge = object.AddComponent<engine::UISprite>();
    badge.SetSpriteName(sprite);
    badge.SizeToPicture(PopupLayout::kPixelScale);
    // The object is switched off, not the sprite, so RefreshButtonNewImg shows a badge by
    // activating its object.
    object.SetActive(false);
    return badge;
}
} // namespace

void UIBottom::BuildTemplate(engine::GameObject& root)
{
    auto& bar = root.AddComponent<UIBottom>();
    // The position is that of the filler's centre: -90 - 200 + 5 = -285. It reaches from -485 up
    // to -85 and so overlaps the bar's lower edge at -90 by 5, leaving no gap between them.
    const float fillerY = -kBarHeight * 0.5f - kFillerHeight * 0.5f + 5.0f;
    engine::GameObject& fill = root.AddChild("filler");
    fill.GetTransform().SetLocalPosition({ 0.0f, fillerY, 0.0f });
    fill.AddComponent<engine::UISprite>().SetSpriteName("BottomFiller");
    fill.GetComponent<engine::UISprite>()->SetSize(kBarWidth, kFillerHeight);
    bar.filler = fill;
    PopupLayout::AddSliced(root, "back", "BottomBarBack", kBarWidth, kBarHeight, {});

    // The factors centre the row on the bar: x is -270, -90, 90 and 270.
    const Button adventure = AddBarButton(root, "btnAdventure", "IconAdventure", -1.5f * kButtonSpacing);
    const Button upgrade = AddBarButton(root, "btnUpgrade", "IconUpgrade", -0.5f * kButtonSpacing);
    const Button collection = AddBarButton(root, "btnCollection", "IconCollection", 0.5f * kButtonSpacing);
    const Button partTime = AddBarButton(root, "btnPartTimeJob", "IconPartTime", 1.5f * kButtonSpacing);
    // The handlers hold the bar by plain reference, so they must not outlive it; the buttons sit
    // under the bar's own root.
    adventure.button->SetOnClick([&bar] { bar.OnClickAdventure(); });
    upgrade.button->SetOnClick([&bar] { bar.OnClickUpgrade(); });
    collection.button->SetOnClick([&bar] { bar.OnClickCollection(); });
    partTime.button->SetOnClick([&bar] { bar.OnClickPartTimeJob(); });
    bar.btnAdventure = adventure.button;
    bar.btnAdventureLabel = adventure.label;
    bar.btnUpgrade = upgrade.button;
    bar.btnUpgradeLabel = upgrade.label;
    bar.btnCollection = collection.button;
    bar.btnCollectionLabel = collection.label;
    bar.btnPartTimeJob = partTime.button;
    bar.btnPartTimeJobLabel = partTime.label;
    bar.m_btnCountImg = &AddBadge(*adventure.button, "countImg", "BtnCount00");
    bar.m_btnCollectionNewImg = &AddBadge(*collection.button, "newImg", "NewIcon");
    bar.m_btnPartTimeJopNewImg = &AddBadge(*partTime.button, "newImg", "NewIcon");
}

void UIBottom::Start()
{
    const LocalizeManager& texts = LocalizeManager::Instance();
    btnPartTimeJobLabel->SetText(texts.Get("PartTimeWork"));
    btnAdventureLabel->SetText(texts.Get("Adventure"));
    btnCollectionLabel->SetText(texts.Get("Collection"));
    btnUpgradeLabel->SetText(texts.Get("Upgrade"));
    RefreshButtonNewImg();
    GetTransform().SetLocalPosition({ 0.0f, kBarY, 0.0f });
    // Set both ways, so it does not matter whether the template left the filler active.
    if (filler)
        filler->SetActive(GameManager::Instance().GetScreenRationType() == eScreenRatioType::Long);
    MessageManager::Instance().AttachListener(eMessageReceiver::UIBottom, this);
}

void UIBottom::OnMessage(eMessageType msgType, const std::string& /*msgValue*/)
{
    if (msgType == eMessageType::Refresh)
        RefreshButtonNewImg();
}

void UIBottom::RefreshButtonNewImg()
{
    GameManager& registry = GameManager::Instance();
    const PlayerInfo* player = registry.myPlayerInfo.get();
    // With the career over or no player, the badges keep their last state.
    if (registry.isGameEnd() || !player)
        return;
    // Credit comes before the count, so an adventure that has just fallen due is in the number
    // shown.
    registry.CheckAdventureChargeTime();
    const int count = player->numOfPossibleAdventure();
    // At 0 the badge is hidden and its sprite left alone; a count of 3 picks BtnCount03.
    m_btnCountImg->GetGameObject().SetActive(count > 0);
    if (count > 0)
        m_btnCountImg->SetSpriteName(engine::Format("BtnCount{0:00}", count));
    m_btnCollectionNewImg->GetGameObject().SetActive(registry.IsExistMyRetirementNew());
    registry.CheckPartTimeJobChargeTime();
    // The mark shows while the flag is false. A paid job sets the flag to true, which hides the
    // mark until the charge check clears it.
    m_btnPartTimeJopNewImg->GetGameObject().SetActive(!registry.isCheckPartTimeJobTime());
}
