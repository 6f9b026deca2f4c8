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

// The list of every tutorial, from which each can be seen again.
class TutorialViewPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "TutorialViewPopup";

    void Show() override;
    void AddItems();
    void SetScrollViewSize();
    // Hides the list (it waits in the history) and opens the tutorial over it; seeing a
    // tutorial again leaves its check as it is.
    void OnClickPopupItem(int index);

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UIGrid> grid;
    engine::ObjectRef<engine::UIPanel> scrollViewPanel;
    engine::ObjectRef<engine::UIScrollView> scrollView;
    // The row template.
    std::string scrollViewItem = "Prefabs/TutorialViewItem";
};
