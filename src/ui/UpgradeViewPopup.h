#pragma once

#include "core/Defines.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "uikit/UIBase.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class UpgradeViewItem;

// The rows of one upgrade family, bought strictly in table order: the bought ones marked,
// the next one for sale, the later ones greyed out. Buying asks first, then takes the money,
// applies the row and saves the game.
class UpgradeViewPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "UpgradeViewPopup";
    using RefreshAction = std::function<void()>;

    void Init(eUpgradeButtonType type, RefreshAction refreshAction);
    void RefreshMoneyLabel();
    void RefreshUpgradeViewItems(int compareIndex);
    void OnClickUpgradeViewItem(int index, eUpgradeButtonType type);
    void OnClickBuyAdventure() { Buy(eUpgradeButtonType::Adventure, "OnClickBuyAdventure"); }
    void OnClickBuyWork() { Buy(eUpgradeButtonType::Work, "OnClickBuyWork"); }
    void OnClickBuyTalking() { Buy(eUpgradeButtonType::Talking, "OnClickBuyTalking"); }
    void OnClickBuyHealth() { Buy(eUpgradeButtonType::Health, "OnClickBuyHealth"); }
    void OnClickBuyLeaderShip() { Buy(eUpgradeButtonType::LeaderShip, "OnClickBuyLeaderShip"); }
    void ShowLackOfMoneyPopup(int price);
    void SaveData();

    void Start() override;

    // The caption of a family, shared with the upgrade menu's buttons.
    static std::string FamilyCaptionKey(eUpgradeButtonType type);

    static void BuildTemplate(engine::GameObject& root);

    int selectedIndex() const { return m_selectedIndex; }
    const std::vector<engine::ObjectRef<UpgradeViewItem>>& itemList() const { return m_itemList; }

    engine::ObjectRef<engine::UIGrid> grid;
    engine::ObjectRef<engine::UIPanel> scrollViewPanel;
    engine::ObjectRef<engine::UIScrollView> scrollView;
    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> moneyLabel;

private:
    void BuildItems();
    std::string RowTitle(int index, int rowType, int level) const;
    void ShowPurchasePopup(int index, int price);
    void Buy(eUpgradeButtonType type, const char* operation);

    eUpgradeButtonType m_type = eUpgradeButtonType::None;
    int m_selectedIndex = 0;
    RefreshAction m_refreshAction;
    std::vector<engine::ObjectRef<UpgradeViewItem>> m_itemList;
};
