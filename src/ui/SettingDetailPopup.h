#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "uikit/UIBase.h"

#include <string>
#include <string_view>

// The credits: every line of the licence table, titles on coloured bands, in a scrolling list.
class SettingDetailPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "SettingDetailPopup";

    void Show() override;
    void AddItems();
    void SetScrollViewSize();

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UIGrid> grid;
    engine::ObjectRef<engine::UIPanel> scrollViewPanel;
    engine::ObjectRef<engine::UIScrollView> scrollView;
    engine::ObjectRef<engine::UILabel> titleLabel;
    // The row template.
    std::string scrollViewItem = "Prefabs/SettingDetailItem";
};
