/*
 * Builds the career record popup and fills it from the player's data. BuildTemplate lays out the
 * widgets, with possessions in the shadow colour, and ties the buttons to the popup's handlers.
 * Start then lights what is owned, writes the info text, reports achievements and sets the new
 * marks; it checks the player record once, and the helpers it calls rely on that check. Both door
 * buttons end in OpenList, which hides this popup, passes the list its type and the bottom refresh
 * callback, and has the marks refreshed when the list closes.
 */
#include "ui/CollectionPopup.h"

#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "office/KwSpriteAnimation.h"
#include "office/MyCharacter.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "ui/CollectionViewPopup.h"
#include "ui/CommonPopup.h"
#include "ui/PopupLayout.h"
#include "uikit/PopupManager.h"

namespace
{
// A namespace-scope object, so the path is tied to BuildTemplate during static initialisation.
const engine::TemplateRegistration s_template("Prefabs/CollectionPopup", &CollectionPopup::BuildTemplate);

constexpr int kPanelHeight = 960;
constexpr int kGoodIcons = 3;
// Possessions not owned yet show as shadows.
constexpr engine::Color kNotOwned { 0.2f, 0.2f, 0.3f, 0.35f };
constexpr engine::Color kOwned { 1.0f, 1.0f, 1.0f, 1.0f };

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

// The default colour is the shadow, so Start only has to recolour what the player owns. The sprite
// name is set before SizeToPicture because the size comes from the picture.
engine::UISprite& AddIcon(engine::GameObject& parent, const std::string& name, const std::string& sprite, float x,
    float y, const engine::Color& color = kNotOwned)
{
    engine::GameObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition({ x, y, 0.0f });
    auto& icon = object.AddComponent<engine::UISprite>();
    icon.SetSpriteName(sprite);
    icon.SizeToPicture(PopupLayout::kPixelScale);
    icon.SetColor(color);
    return icon;
}
} // namespace

void CollectionPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<CollectionPopup>();
    AddDim(root);
    popup.titleLable = AddPanel(root, kPanelWidth, kPanelHeight);

    AddSliced(root, "characterBack", "PictureFrame", 200, 240, { -190.0f, 220.0f, 0.0f });
    engine::GameObject& figure = root.AddChild("character");
    figure.GetTransform().SetLocalPosition({ -190.0f, 220.0f, 0.0f });
    figure.AddComponent<engine::UISprite>();
    popup.characterAni = figure.AddComponent<KwSpriteAnimation>();
    engine::UILabel& info = AddLabel(root, "infoLabel", kTextSize, kWhite, { 100.0f, 220.0f, 0.0f }, 360);
    info.SetAlignment(engine::TextAlign::Left);
    info.SetLineSpacing(6.0f);
    popup.infoLabel = info;

    // The possessions and good icons sit on one shelf that explains the classes when tapped.
    engine::UIButton& shelf = AddButton(root, "btnProperty", "UpgradeBack02", 560, 130, { 0.0f, 10.0f, 0.0f });
    // The shelf shows icons instead of a caption, so the button's own label is switched off.
    ButtonLabel(shelf).GetGameObject().SetActive(false);
    shelf.SetOnClick([&popup] { popup.OnClickProperty(); });
    engine::GameObject& icons = shelf.GetGameObject();
    popup.carIcon = AddIcon(icons, "carIcon", "CarIcon", -215.0f, 0.0f);
    popup.marryIcon = AddIcon(icons, "marryIcon", "MarryIcon", -125.0f, 0.0f);
    popup.houseIcon = AddIcon(icons, "houseIcon", "HouseIcon", -35.0f, 0.0f);
    // Slots stand 75 apart, at x = 75, 150 and 225, and the list keeps that order, so Start lights
    // them from left to right.
    for (int i = 0; i < kGoodIcons; ++i)
        popup.goodIconList.emplace_back(
            AddIcon(icons, engine::Format("goodIcon{0:00}", i + 1), "GoodIcon", 75.0f + i * 75.0f, 0.0f));

    // Each entry points at the popup's own fields, so the loop can store the label and mark it
    // makes straight into them.
    struct Door
    {
        const char* name;
        const char* sprite;
        float y;
        engine::ObjectRef<engine::UILabel>* label;
        engine::ObjectRef<engine::UISprite>* mark;
        void (CollectionPopup::*handler)();
    };
    const Door doors[] = {
        { "btnGrade", "Btn_Confirm", -170.0f, &popup.btnGradeLabel, &popup.newIcon01, &CollectionPopup::OnClickGrade },
        { "btnRetirement", "Btn_Pink", -310.0f, &popup.btnRetirementLable, &popup.newIcon02,
            &CollectionPopup::OnClickRetirement },
    };
    for (const Door& door : doors)
    {
        engine::UIButton& button = AddButton(root, door.name, door.sprite, 460, 110, { 0.0f, door.y, 0.0f });
        // Copied out of the table because doors is local to BuildTemplate: the click comes after
        // the array is gone, so the lambda must not refer to door.
        const auto handler = door.handler;
        button.SetOnClick([&popup, handler] { (popup.*handler)(); });
        *door.label = ButtonLabel(button);
        *door.mark = AddIcon(button.GetGameObject(), "newIcon", "NewIcon", 215.0f, 40.0f, kOwned);
    }
    AddCloseButton(root, kPanelWidth, kPanelHeight).SetOnClick([&popup] { popup.Close(); });
}

void CollectionPopup::Start()
{
    PlaySound(PopupSound::Open);
    const GameManager& gm = GameManager::Instance();
    const PlayerInfo* player = gm.myPlayerInfo.get();
    // ShowInfo and ReportAchievements dereference myPlayerInfo without a check, so this return has
    // to stay ahead of them.
    if (!player)
        return;
    // The player's own face, as the avatar in the office shows it.
    if (const engine::UISprite* figure = characterAni->GetGameObject().GetComponent<engine::UISprite>())
        characterAni->PlaySpriteAnimation(MyCharacter::OwnPicture(*figure), 2, 0.4f, true, 10.0f);
    titleLable->SetText(Text("Collection"));
    if (gm.haveCar())
        carIcon->SetColor(kOwned);
    if (gm.getMarried())
        marryIcon->SetColor(kOwned);
    if (gm.haveHouse())
        houseIcon->SetColor(kOwned);
    // Bounded by the earned count and by the slots: a count of 2 lights the first two, a count of
    // 5 lights the three there are.
    for (int i = 0; i < gm.goodIconCount() && i < static_cast<int>(goodIconList.size()); ++i)
        goodIconList[i]->SetColor(kOwned);
    ShowInfo();
    btnGradeLabel->SetText(Text("Grade"));
    btnRetirementLable->SetText(Text("ReasonForRetirement"));
    ReportAchievements();
    RefreshNewIcons();
}

// Needs a player record; Start calls it only after checking for one.
void CollectionPopup::ShowInfo()
{
    const GameManager& gm = GameManager::Instance();
    const PlayerInfo& player = *gm.myPlayerInfo;
    infoLabel->SetColor(kOwned);
    const std::string bonus
        = engine::Format("({0} ((+{1}%)))", Text("PromotionPercentBonus"), gm.GetTotalAddPromotionPercentAtClassType());
    // The "Company" text is itself a pattern, filled with the player's level before it goes into
    // the outer one. The last line, with its arrow, points down at the shelf of possessions. The
    // whole text goes through ConvertTextToColor, doubled parentheses of the bonus included.
    infoLabel->SetText(GameManager::ConvertTextToColor(engine::Format("{0}\n{1} : {2}\n{3} : {4}\n{5}\n{6} ↓",
        engine::Format(Text("Company"), player.level()), Text("CurrentGrade"), player.GetMyGradeName(), Text("Rank"),
        gm.GetCharacterClassTypeStr(), bonus, Text("PropertyList"))));
}

// Runs on each Start that finds a player and keeps no note of what was sent, so an achievement
// still held is reported again at the next opening.
void CollectionPopup::ReportAchievements()
{
    const GameManager& gm = GameManager::Instance();
    const bool president = gm.myPlayerInfo->grade() == static_cast<int>(eGrade::President);
    // Pairs a condition with its achievement. The conditions are all read here, before the first
    // report goes out; a new achievement needs one more row.
    const std::pair<bool, eAchievementType> held[] = {
        { president, eAchievementType::ImEmployer },
        { gm.haveCar(), eAchievementType::Car },
        { gm.getMarried(), eAchievementType::Married },
        { gm.haveHouse(), eAchievementType::House },
        { gm.winLotto(), eAchievementType::Lotto },
        { gm.repayStudentLoan(), eAchievementType::StudentLoan },
        { gm.goodIconSNS(), eAchievementType::SNS },
        { gm.goodIconReview(), eAchievementType::Review },
        { gm.goodIconBonus(), eAchievementType::Bonus },
        { gm.checkCompanySecretSpillEvent(), eAchievementType::EmployerSecret },
    };
    for (const auto& [holds, type] : held)
        if (holds)
            PluginManager::Instance().ReportAchievement(type);
}

// The grade door never carries a mark, in line with the grade list, which passes no cell as new.
// The retirement mark follows the stored new flags, so it has to be read again after the list was
// open.
void CollectionPopup::RefreshNewIcons()
{
    newIcon01->GetGameObject().SetActive(false);
    newIcon02->GetGameObject().SetActive(GameManager::Instance().IsExistMyRetirementNew());
}

void CollectionPopup::OnClickProperty()
{
    CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true);
    if (!popup)
        return;
    popup->Init(Text("PropertyList"),
        engine::Format("{0}\n\n({1}→{2}→{3}→{4}→{5})", Text("PropertyListDesc"), Text("Slave"), Text("LowestClass"),
            Text("OrdinaryPeople"), Text("MiddleClass"), Text("UpperClass")));
}

// This popup goes into the history before it hides, so that there is something to return to if the
// list can't be shown.
void CollectionPopup::OpenList(eCollectionButtonType type)
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    PopupManager& popups = PopupManager::Instance();
    popups.AddHistoryPopup(&GetGameObject());
    Hide();
    CollectionViewPopup* list = popups.Show<CollectionViewPopup>(true);
    if (!list)
        return popups.ShowHistoryPopup();
    // Init takes the callback by value, so this popup keeps its own copy for the next list it
    // opens.
    list->Init(type, m_UIBottomRefreshCallback);
    // Tapping endings in the list clears their new flags, so the mark is worked out again on
    // closing. The lambda holds this, so the popup must still exist when the list closes.
    list->SetCloseCallback([this] { RefreshNewIcons(); });
}
