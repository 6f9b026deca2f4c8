#pragma once

#include "core/Defines.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "uikit/UIBase.h"

#include <functional>
#include <string_view>
#include <vector>

class KwSpriteAnimation;

// The player's record: this career at a glance (rank, class of property, what event
// stories gave), and the doors to the grade and retirement collections.
class CollectionPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "CollectionPopup";
    using UIBottomRefreshCallback = std::function<void()>;

    void OnClickProperty();
    void OnClickGrade() { OpenList(eCollectionButtonType::Grade); }
    void OnClickRetirement() { OpenList(eCollectionButtonType::Retirement); }
    void RefreshNewIcons();

    void Start() override;

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<KwSpriteAnimation> characterAni;
    engine::ObjectRef<engine::UISprite> carIcon;
    engine::ObjectRef<engine::UISprite> marryIcon;
    engine::ObjectRef<engine::UISprite> houseIcon;
    engine::ObjectRef<engine::UISprite> newIcon01;
    engine::ObjectRef<engine::UISprite> newIcon02;
    std::vector<engine::ObjectRef<engine::UISprite>> goodIconList;
    engine::ObjectRef<engine::UILabel> infoLabel;
    engine::ObjectRef<engine::UILabel> titleLable;
    engine::ObjectRef<engine::UILabel> btnGradeLabel;
    engine::ObjectRef<engine::UILabel> btnRetirementLable;
    // Set by the bottom bar to its badge refresh.
    UIBottomRefreshCallback m_UIBottomRefreshCallback;

private:
    void OpenList(eCollectionButtonType type);
    void ShowInfo();
    static void ReportAchievements();
};
