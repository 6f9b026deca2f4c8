/*
 * Declares a popup whose two buttons open the platform's ranking views. BuildTemplate creates the
 * widgets and fills the references, Show sets the texts, and the click handlers do the rest.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "uikit/UIBase.h"

#include <string_view>

// The way into the platform's leaderboards and achievements views.
class RankingPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "RankingPopup";

    void Show() override;
    void OnClickLeaderBoard();
    void OnClickAchievement();

    static void BuildTemplate(engine::GameObject& root);

    // Show writes through the three labels without testing them, so BuildTemplate must have set
    // them first.
    engine::ObjectRef<engine::UILabel> m_title;
    engine::ObjectRef<engine::UILabel> btnLeaderBoardLabel;
    engine::ObjectRef<engine::UILabel> btnAchievementLabel;
    engine::ObjectRef<engine::UIButton> m_btnLeaderBoard;
    engine::ObjectRef<engine::UIButton> m_btnAchievement;
};
