/*
 * Shows one upgrade family as a scrolling list and takes a purchase from the click to the save.
 * Init has to come before any click: it sets the family, builds the rows from UpgradeLadder and
 * marks them by the bought count. A click compares the price with the player's money and opens
 * either the shortage notice or the purchase question. Buy leaves the purchase itself to
 * UpgradeLadder, then shows a notice, runs the refresh action, saves and marks the rows again.
 * m_selectedIndex carries the clicked row from the question to Buy.
 */
#include "ui/UpgradeViewPopup.h"

#include "core/GameManager.h"
#include "core/UpgradeLadder.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "ui/CommonPopup.h"
#include "ui/PopupLayout.h"
#include "ui/ScrollListLayout.h"
#include "ui/UpgradeViewItem.h"
#include "uikit/PopupManager.h"

#include <map>

namespace
{
const engine::TemplateRegistration s_template("Prefabs/UpgradeViewPopup", &UpgradeViewPopup::BuildTemplate);

constexpr int kPanelHeight = 1040;
constexpr int kListHeight = 790;

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

// The key naming a row's type, for its title and its purchase question; "" for other types.
std::string RowTypeKey(eUpgradeButtonType family, int rowType)
{
    // Row types count from 1, so a key's place in its list is the type minus 1: Work type 2 gives
    // "UpgradeTouchWorkAbility". The order must therefore follow the type numbers. Adventure has
    // no entry because its titles go by row index.
    static const std::map<eUpgradeButtonType, std::vector<const char*>> keys = {
        { eUpgradeButtonType::Work, { "UpgradeWorkAbility", "UpgradeTouchWorkAbility", "ReducedHelpMaxTime" } },
        { eUpgradeButtonType::Talking,
            { "UpgradePromotionPercent", "UpgradeAddSalary", "UpgradeAddExp", "UpgradeLowRankWorkAbility" } },
        { eUpgradeButtonType::Health, { "UpgradeHP", "UpgradeHPChargeQuantity" } },
        { eUpgradeButtonType::LeaderShip, { "UpgradeHP", "UpgradeLowRankMoney", "UpgradeLowRankExp" } },
    };
    const auto found = keys.find(family);
    // Keeps the lookup below inside the list: type 0 would read before its start, and Health type
    // 3 past its two keys.
    if (found == keys.end() || rowType < 1 || rowType > static_cast<int>(found->second.size()))
        return {};
    return found->second[rowType - 1];
}

// What the row adds, under the purchase question; empty for rows that say it in their name.
std::string PurchaseDesc(eUpgradeButtonType family, int index, const std::string& text)
{
    const GameManager& gm = GameManager::Instance();
    // A player is required here. OnClickUpgradeViewItem sends a missing one to the shortage
    // notice, so the question is not built without it.
    const PlayerInfo& player = *gm.myPlayerInfo;
    switch (family)
    {
    case eUpgradeButtonType::Talking:
    {
        // The result is dereferenced at once, so the index must belong to an existing row of this
        // family. The same holds for the health and leadership cases below.
        const UpgradeTalkingData& row = *gm.GetUpgradeTalkingData(index);
        switch (static_cast<eUpgradeTalkingType>(row.type()))
        {
        case eUpgradeTalkingType::UpgradePromotionPercent:
            return engine::Format("{0}\n(+{1}%)", text, row.upgradePromotionPercent());
        case eUpgradeTalkingType::UpgradeAddSalary:
            return engine::Format("{0}\n(+{1})", text, engine::GroupedNumber(row.upgradeAddMoney()));
        case eUpgradeTalkingType::UpgradeAddExp:
            return engine::Format("{0}\n(+{1})", text, row.upgradeAddExp());
        case eUpgradeTalkingType::UpgradeLowRankWorkAbility:
            return text;
        default:
            return {};
        }
    }
    case eUpgradeButtonType::Health:
    {
        const UpgradeHPData& row = *gm.GetUpgradeHPData(index);
        // Shows the value before and after: a maximum of 100 and a row worth 20 give "(100 →
        // ((120)))" under the question.
        if (row.type() == static_cast<int>(eUpgradeHPType::UpgradeHP))
            return engine::Format("{0}\n({1} → (({2})))", text, player.maxHP(), player.maxHP() + row.upgradeHP());
        if (row.type() == static_cast<int>(eUpgradeHPType::UpgradeHPChargeQuantity))
            return engine::Format("{0}\n({1} → (({2})))", text, player.hpChargeQuantity(),
                player.hpChargeQuantity() + row.upgradeHPChargeQuantity());
        return {};
    }
    case eUpgradeButtonType::LeaderShip:
    {
        const UpgradeLeaderShipData& row = *gm.GetUpgradeLeaderShipData(index);
        // The order matches row types 1, 2 and 3, so type 2 picks the money value. The type is
        // checked before it is used as an index.
        const int values[] = { row.upgradeLeaderShipHP(), row.upgradeLeaderShipMoney(), row.upgradeLeaderShipExp() };
        if (row.type() < 1 || row.type() > 3)
            return {};
        return engine::Format("{0}\n(+{1})", text, values[row.type() - 1]);
    }
    // Adventure and work rows add no figure, so the question stands alone.
    default:
        return text;
    }
}
} // namespace

// These are the same keys the upgrade menu puts on its buttons, so a list's title matches the
// button that opened it. Change both together.
std::string UpgradeViewPopup::FamilyCaptionKey(eUpgradeButtonType type)
{
    switch (type)
    {
    case eUpgradeButtonType::Adventure:
        return "UpgradeAdventure";
    case eUpgradeButtonType::Work:
        return "UpgradeWork";
    case eUpgradeButtonType::Talking:
        return "UpgradeTalking";
    case eUpgradeButtonType::Health:
        return "HP";
    case eUpgradeButtonType::LeaderShip:
        return "UpgradeLeaderShip";
    default:
        return {};
    }
}

void UpgradeViewPopup::BuildTemplate(engine::GameObject& root)
{
    using namespace PopupLayout;
    auto& popup = root.AddComponent<UpgradeViewPopup>();
    AddDim(root);
    popup.titleLabel = AddPanel(root, kPanelWidth, kPanelHeight);
    engine::GameObject& money = root.AddChild("money");
    money.GetTransform().SetLocalPosition({ 0.0f, 395.0f, 0.0f });
    AddSliced(money, "back", "ProgressBack", 300, 60, {});
    auto& coin = money.AddChild("icon").AddComponent<engine::UISprite>();
    coin.SetSpriteName("GoldIcon_1");
    // The size comes from the picture, so the sprite name has to be set first.
    coin.SizeToPicture(kPixelScale);
    coin.GetTransform().SetLocalPosition({ -110.0f, 0.0f, 0.0f });
    popup.moneyLabel = AddLabel(money, "moneyLabel", kTextSize, kWhite, { 20.0f, 2.0f, 0.0f });
    popup.moneyLabel->SetOutline(true);
    popup.moneyLabel->SetEffectColor(kInk);

    // Rows are spaced 130 apart: the row's own height of 120 and a gap of 10.
    const ScrollListLayout::List list = ScrollListLayout::AddList(root, UpgradeViewItem::kWidth, kListHeight,
        { 0.0f, -60.0f, 0.0f }, static_cast<float>(UpgradeViewItem::kWidth), UpgradeViewItem::kHeight + 10.0f, 1);
    popup.scrollViewPanel = list.scrollViewPanel;
    popup.scrollView = list.scrollView;
    popup.grid = list.grid;
    AddCloseButton(root, kPanelWidth, kPanelHeight).SetOnClick([&popup] { popup.Close(); });
}

void UpgradeViewPopup::Init(eUpgradeButtonType type, RefreshAction refreshAction)
{
    m_type = type;
    m_refreshAction = std::move(refreshAction);
    // No row is chosen yet. A click sets this before any question is shown.
    m_selectedIndex = 0;
    m_itemList.clear();
    RefreshMoneyLabel();
    titleLabel->SetText(Text(FamilyCaptionKey(type)));
    BuildItems();
    const engine::ClipRegion region = scrollViewPanel->GetClipRegion();
    // Puts the clip region's origin back to zero and keeps its size, so a list does not start from
    // an earlier scroll offset.
    scrollViewPanel->SetClipRegion({ 0.0f, 0.0f, region.width, region.height });
    // Comes after BuildItems, because the rows must already be under the grid to be laid out.
    ScrollListLayout::Refresh({ scrollViewPanel.Get(), scrollView.Get(), grid.Get() });
}

void UpgradeViewPopup::Start()
{
    PlaySound(PopupSound::Open);
    scrollView->ResetPosition();
}

// Adventure rows are named by index, padded to two digits, so index 3 reads the text
// "AdventureTitle03". Other families join the type's name, the short word for level and the level
// number. A type without a key gets an empty title.
std::string UpgradeViewPopup::RowTitle(int index, int rowType, int level) const
{
    if (m_type == eUpgradeButtonType::Adventure)
        return Text(engine::Format("AdventureTitle{0:00}", index));
    const std::string key = RowTypeKey(m_type, rowType);
    if (key.empty())
        return {};
    return engine::Format("{0} {1}{2}", Text(key), Text("LevelShort"), level);
}

void UpgradeViewPopup::BuildItems()
{
    // Drawn once for the whole list. Each row adds its own index to it, so rows with consecutive
    // indices get different looks while the starting look varies.
    const int backImgRandomNum = engine::Random::Instance().Range(0, 3);
    std::vector<int> indices;
    // Adventure takes whatever indices its data holds, while the other families count from 1. The
    // order collected here becomes the row order that RefreshUpgradeViewItems compares with the
    // bought count.
    if (m_type == eUpgradeButtonType::Adventure)
        for (const auto& [index, data] : GameManager::Instance().adventureDataList())
            indices.push_back(index);
    else
        for (int i = 1; i <= UpgradeLadder::RowCount(m_type); ++i)
            indices.push_back(i);

    std::map<int, int> levelOfType;
    for (const int index : indices)
    {
        const auto row = UpgradeLadder::GetRow(m_type, index);
        // A skipped index leaves no gap in m_itemList, so a row's place in the list may differ
        // from its index.
        if (!row)
            continue;
        engine::GameObject& copy
            = GetWorld().Instantiate(&UpgradeViewItem::BuildTemplate, "scrollViewItem", &grid->GetGameObject());
        copy.SetName(engine::Format("scrollViewItem{0:00}", index));
        copy.GetTransform().SetLocalScale({ 1.0f, 1.0f, 1.0f });
        auto* item = copy.GetComponent<UpgradeViewItem>();
        if (!item)
            continue;
        // Levels are counted per type, and a type's first row gets 1 because the map starts it at
        // 0. Rows of types 1, 2, 1 get levels 1, 1, 2.
        const int level = ++levelOfType[row->type];
        // The action keeps a plain pointer to this popup. The rows sit under the popup's own grid,
        // so they belong to the same object tree.
        item->Init(index, backImgRandomNum, m_type, RowTitle(index, row->type, level),
            engine::GroupedNumber(row->price), [this](int i, eUpgradeButtonType t) { OnClickUpgradeViewItem(i, t); });
        m_itemList.emplace_back(item);
    }
    RefreshUpgradeViewItems(UpgradeLadder::BoughtCount(m_type));
}

void UpgradeViewPopup::RefreshMoneyLabel()
{
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    moneyLabel->SetText(engine::GroupedNumber(player ? player->money() : 0));
}

// compareIndex is the number of rows bought, which is also the place of the next one to buy. With
// 2 bought, places 0 and 1 look bought, place 2 can be bought, and place 3 onwards is greyed out.
// Places count from 0, unlike the row indices.
void UpgradeViewPopup::RefreshUpgradeViewItems(int compareIndex)
{
    for (std::size_t i = 0; i < m_itemList.size(); ++i)
        if (UpgradeViewItem* item = m_itemList[i].Get())
        {
            const int position = static_cast<int>(i);
            item->SetEnable(position <= compareIndex);
            item->SetComplete(position < compareIndex);
        }
    RefreshMoneyLabel();
}

void UpgradeViewPopup::OnClickUpgradeViewItem(int index, eUpgradeButtonType type)
{
    // Kept for Buy, which runs later, once the question has been answered.
    m_selectedIndex = index;
    const auto row = UpgradeLadder::GetRow(type, index);
    if (!row)
    {
        engine::Log::Warning("UpgradeViewPopup:: OnClickAdventureItem - data is null.");
        return;
    }
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    // Having exactly the price is enough. Without a player the row counts as too expensive.
    if (!player || player->money() < row->price)
        ShowLackOfMoneyPopup(row->price);
    else
        ShowPurchasePopup(index, row->price);
}

void UpgradeViewPopup::ShowPurchasePopup(int index, int price)
{
    // The click handler has already found this row, and row->type below relies on that.
    const auto row = UpgradeLadder::GetRow(m_type, index);
    // The question names the upgrade without the level that the list title shows.
    const std::string name = m_type == eUpgradeButtonType::Adventure
        ? Text(engine::Format("AdventureTitle{0:00}", index))
        : Text(RowTypeKey(m_type, row->type));
    const std::string text
        = engine::Format(Text("PurchaseDesc"), GameManager::InsertTextColor(name), GameManager::InsertTextColor(price));
    const bool isLeaderShip = m_type == eUpgradeButtonType::LeaderShip;
    // The leadership list stays out of the history until its first purchase.
    if (!isLeaderShip)
        PopupManager::Instance().AddHistoryPopup(&GetGameObject());
    CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(!isLeaderShip);
    if (!popup)
        return;
    // Copied when the question is asked, so the answer goes to the family the question was about.
    const eUpgradeButtonType type = m_type;
    popup->Init(
        Text("Purchase"), PurchaseDesc(m_type, index, text), engine::Format("{0} : {1}", Text("Price"), price),
        [this, type]
        {
            // The question goes first, so the success notice is the one the back key closes.
            PopupManager::Instance().Close<CommonPopup>();
            switch (type)
            {
            case eUpgradeButtonType::Adventure:
                return OnClickBuyAdventure();
            case eUpgradeButtonType::Work:
                return OnClickBuyWork();
            case eUpgradeButtonType::Talking:
                return OnClickBuyTalking();
            case eUpgradeButtonType::Health:
                return OnClickBuyHealth();
            default:
                return OnClickBuyLeaderShip();
            }
        },
        false, CommonPopup::ButtonType::Two);
}

// Buys the row kept in m_selectedIndex. The operation text is used only in the warning.
void UpgradeViewPopup::Buy(eUpgradeButtonType type, const char* operation)
{
    // The ladder decides afresh at this point, so a row that passed the money check at the click
    // can still be refused here for its order or for lack of money.
    const UpgradeLadder::BuyResult result = UpgradeLadder::Buy(type, m_selectedIndex);
    if (result != UpgradeLadder::BuyResult::Bought)
    {
        // Nothing was bought: no success notice and nothing to save.
        const char* why = result == UpgradeLadder::BuyResult::NoRow ? "data is null."
            : result == UpgradeLadder::BuyResult::LackOfMoney       ? "lack of money."
                                                                    : "not the next row.";
        engine::Log::Warning(
            engine::Format("UpgradeViewPopup:: {0} - {1} index: {2}", operation, why, m_selectedIndex));
        // Redraws from the ladder's current count, so after a refusal the rows and the money agree
        // with what the player really has.
        RefreshUpgradeViewItems(UpgradeLadder::BoughtCount(type));
        return;
    }
    PopupManager::Instance().AddHistoryPopup(&GetGameObject());
    if (CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true))
        popup->Init(Text("PurchaseSuccess"), Text("PurchaseSuccessDesc"));
    // Runs before SaveData, so any change the action makes to the game data is part of the same
    // save.
    if (m_refreshAction)
        m_refreshAction();
    SaveData();
    // The count is now one higher, so the row just bought takes the bought look and the one after
    // it opens.
    RefreshUpgradeViewItems(UpgradeLadder::BoughtCount(type));
}

void UpgradeViewPopup::ShowLackOfMoneyPopup(int price)
{
    const PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    // With a price of 500 and 320 in hand, 180 is missing. Without a player the whole price is.
    const int missing = price - (player ? player->money() : 0);
    PopupManager::Instance().AddHistoryPopup(&GetGameObject());
    if (CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true))
        popup->Init(Text("LackOfMoneyTitle"), Text("LackOfMoneyDesc"),
            engine::Format("{0} : (({1}))", Text("LackOfMoney"), engine::GroupedNumber(missing)), nullptr, false,
            CommonPopup::ButtonType::One);
}

// Buy calls this only after a successful purchase. The game data is saved first, and the server
// save follows it.
void UpgradeViewPopup::SaveData()
{
    GameManager::Instance().SaveGameData();
    PluginManager::Instance().SaveDataAtServer(nullptr, false);
}
