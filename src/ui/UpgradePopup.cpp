/*
 * Builds the menu of the five upgrade families and sends a click on to the family's list.
 * BuildTemplate makes the widgets and ties each button to its handler, and Start fills in the
 * captions. Four of the handlers go straight to OpenList, while leadership first compares the
 * player's best grade with a limit. OpenList puts the menu in the popup history, hides it and
 * shows the list, passing on the refresh action stored in the menu.
 */
#include "ui/UpgradePopup.h"

#include "core/GameManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "ui/CommonPopup.h"
#include "ui/PopupLayout.h"
#include "ui/UpgradeViewPopup.h"
#include "uikit/PopupManager.h"

namespace
{
const engine::TemplateRegistration s_template("Prefabs/UpgradePopup", &UpgradePopup::BuildTemplate);

constexpr int kPanelHeight = 840;
constexpr int kButtonWidth = 460;
constexpr int kButtonHeight = 100;
constexpr float kButtonStep = 125.0f;

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}
} // namespace

void UpgradePopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<UpgradePopup>();
    AddDim(root);
    popup.titleLabel = AddPanel(root, kPanelWidth, kPanelHeight);
    struct Entry
    {
        const char* name;
        const char* sprite;
        engine::ObjectRef<engine::UILabel>* label;
        void (UpgradePopup::*handler)();
    };
    // The order here is the order on the panel, top to bottom. Each entry keeps the label member
    // beside the handler, so a caption and its click cannot drift apart.
    const Entry entries[] = {
        { "btnAdventure", "Btn_Ok", &popup.btnAdventureLabel, &UpgradePopup::OnClickAdventure },
        { "btnWork", "Btn_Confirm", &popup.btnWorkLabel, &UpgradePopup::OnClickWork },
        { "btnTalking", "Btn_Pink", &popup.btnTalkingLabel, &UpgradePopup::OnClickTalking },
        { "btnHealth", "Btn_Cancel", &popup.btnHealthLabel, &UpgradePopup::OnClickHealth },
        { "btnLeaderShip", "Btn_Yellow", &popup.btnLeaderShipLabel, &UpgradePopup::OnClickLeaderShip },
    };
    // With a step of 125 the first button sits at 210 and the fifth at -290, so the column is
    // centred on -40, a little below the panel's middle.
    float y = 2.0f * kButtonStep - 40.0f;
    for (const Entry& entry : entries)
    {
        engine::UIButton& button
            = AddButton(root, entry.name, entry.sprite, kButtonWidth, kButtonHeight, { 0.0f, y, 0.0f });
        // Copied out of the entry because the table is a local array, gone by the time a click
        // arrives.
        const auto handler = entry.handler;
        button.SetOnClick([&popup, handler] { (popup.*handler)(); });
        *entry.label = ButtonLabel(button);
        y -= kButtonStep;
    }
    AddCloseButton(root, kPanelWidth, kPanelHeight).SetOnClick([&popup] { popup.Close(); });
}

void UpgradePopup::Start()
{
    PlaySound(PopupSound::Open);
    titleLabel->SetText(Text("Upgrade"));
    btnAdventureLabel->SetText(Text("UpgradeAdventure"));
    btnWorkLabel->SetText(Text("UpgradeWork"));
    btnTalkingLabel->SetText(Text("UpgradeTalking"));
    btnHealthLabel->SetText(Text("HP"));
    btnLeaderShipLabel->SetText(Text("UpgradeLeaderShip"));
}

void UpgradePopup::OnClickLeaderShip()
{
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    // A missing player counts as locked. The comparison is strict: with the limit at 5, a best
    // grade of 5 gets the notice and 6 opens the list.
    if (player && player->highScoreGrade() > LEADERSHIP_GRADE)
    {
        // With the back key, as the other lists: without it the key would reach past the list
        // to the hidden menu, whose close resumes the office under the open list.
        OpenList(eUpgradeButtonType::LeaderShip);
        return;
    }
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    if (CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(false))
        popup->Init(Text("UpgradeLeaderShipDisabledTitle"), Text("UpgradeLeaderShipDisabledDesc"));
}

void UpgradePopup::OpenList(eUpgradeButtonType type)
{
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    PopupManager& popups = PopupManager::Instance();
    // The history entry has to exist before Show can fail, since ShowHistoryPopup below is what
    // brings the hidden menu back.
    popups.AddHistoryPopup(&GetGameObject());
    Hide();
    UpgradeViewPopup* list = popups.Show<UpgradeViewPopup>(true);
    if (!list)
    {
        // No list to wait for: the menu comes back at once.
        popups.ShowHistoryPopup();
        return;
    }
    // The action is passed as a copy, so the menu still has it when it returns and another family
    // is opened.
    list->Init(type, m_refreshAction);
}
