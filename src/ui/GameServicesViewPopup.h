#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/services/GameServiceTypes.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "uikit/UIBase.h"

#include <string_view>
#include <vector>

// The desktop's stand-in for the platform's achievements and leaderboards views: an overlay
// listing every achievement (earned or not, with its date) or the two leaderboards' best
// scores, in a list that scrolls when long. The back key or the close button closes it.
class GameServicesViewPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "GameServicesViewPopup";

    // Fills the overlay from what the game services sent.
    void Init(const engine::services::GameViewRequest& request);
    engine::services::GameView view() const { return m_view; }
    int RowCount() const { return m_rowCount; }

    static void BuildTemplate(engine::GameObject& root);

    // What each view shows: its own panel, sized for its rows, with a title, a line under it,
    // the list and what it says when the list is empty.
    struct Frame
    {
        engine::ObjectRef<engine::GameObject> group;
        engine::ObjectRef<engine::UILabel> titleLabel;
        engine::ObjectRef<engine::UILabel> summaryLabel;
        engine::ObjectRef<engine::GameObject> emptyGroup;
        engine::ObjectRef<engine::UILabel> emptyLabel;
        engine::ObjectRef<engine::UIScrollView> scrollView;
        engine::ObjectRef<engine::UIGrid> grid;
    };
    Frame achievementFrame;
    Frame leaderboardFrame;

private:
    void BuildAchievementRows(const std::vector<engine::services::AchievementRow>& rows);
    void BuildLeaderboardRows(const std::vector<engine::services::Leaderboard>& boards);
    template <typename Item> Item& AddRow(engine::UIGrid& list);
    // Lists nothing but a note when there are no rows, then puts the first row on top.
    void FinishFrame(Frame& frame, std::string_view emptyKey);

    engine::services::GameView m_view = engine::services::GameView::Achievements;
    int m_rowCount = 0;
};
