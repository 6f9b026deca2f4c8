#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/services/GameServiceTypes.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

// One row of the leaderboards view: the board, the player's best score of all time and when
// it was set, or a note that there is no score yet.
class LeaderboardViewItem : public engine::Component
{
public:
    static constexpr int kRowHeight = 240;

    void Init(const engine::services::Leaderboard& board);

    // The localised name of the board, and its score as players read it (money in won,
    // retirements as a count); a board the game does not define keeps the services' title.
    static std::string NameOf(const engine::services::Leaderboard& board);
    static std::string ScoreOf(const engine::services::Leaderboard& board);

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UISprite> iconSprite;
    engine::ObjectRef<engine::UILabel> nameLabel;
    engine::ObjectRef<engine::UILabel> scoreLabel;
    engine::ObjectRef<engine::UILabel> dateLabel;
};
