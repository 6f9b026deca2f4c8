#pragma once

#include "core/Defines.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "uikit/UIBase.h"

#include <functional>
#include <string_view>

// The upgrade menu: one button per family, each opening its list while the menu waits
// hidden in the history. Leadership opens only for those who have been deputy general
// manager or higher.
class UpgradePopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "UpgradePopup";
    // The best rank ever that opens the leadership list must be above this.
    static constexpr int LEADERSHIP_GRADE = 5;

    void OnClickAdventure() { OpenList(eUpgradeButtonType::Adventure); }
    void OnClickWork() { OpenList(eUpgradeButtonType::Work); }
    void OnClickTalking() { OpenList(eUpgradeButtonType::Talking); }
    void OnClickHealth() { OpenList(eUpgradeButtonType::Health); }
    void OnClickLeaderShip();

    void Start() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> btnAdventureLabel;
    engine::ObjectRef<engine::UILabel> btnWorkLabel;
    engine::ObjectRef<engine::UILabel> btnTalkingLabel;
    engine::ObjectRef<engine::UILabel> btnHealthLabel;
    engine::ObjectRef<engine::UILabel> btnLeaderShipLabel;
    // Set by the bottom bar: the office redraws the top bar and checks for a promotion.
    std::function<void()> m_refreshAction;

private:
    void OpenList(eUpgradeButtonType type);
};
