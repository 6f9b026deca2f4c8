#pragma once

#include "core/Defines.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "uikit/UIBase.h"

#include <functional>
#include <string_view>

class CollectionViewItem;

// The grade collection (every rank and title, the reached ones pictured) or the retirement
// collection (every ending but the hidden one, the reached ones numbered), with how much of
// it is complete. A reached cell opens its detail.
class CollectionViewPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "CollectionViewPopup";
    using UIBottomRefreshCallback = std::function<void()>;
    // The ending that has no cell in the list.
    static constexpr int HIDDEN_RETIREMENT_INDEX = 107;

    void Init(eCollectionButtonType type, UIBottomRefreshCallback uiBottomRefreshCallback);
    void OnClickGradeItem(int grade);
    void OnClickRetirementItem(int index);
    static bool CheckSubGradeSeveranceDouble();

    void Start() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UIGrid> grid;
    engine::ObjectRef<engine::UIPanel> scrollViewPanel;
    engine::ObjectRef<engine::UIScrollView> scrollView;
    engine::ObjectRef<engine::UIProgressBar> progressBar;
    engine::ObjectRef<engine::UILabel> percentLabel;
    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> subTitleLabel;
    engine::ObjectRef<engine::UILabel> bonusLabel;

private:
    CollectionViewItem* AddRow();
    void BuildRetirementItems();
    void BuildGradeItems();
    void SetProgress(float value);
    static std::string GradeSubDesc(int grade);

    eCollectionButtonType m_buttonType = eCollectionButtonType::None;
    UIBottomRefreshCallback m_UIBottomRefreshCallback;
    int m_rowCount = 0;
};
