#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/services/GameServiceTypes.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

// One row of the achievements view: the achievement's picture, its name and what it asks,
// and when it was earned; an achievement not earned yet is greyed.
class AchievementViewItem : public engine::Component
{
public:
    static constexpr int kRowHeight = 200;

    void Init(const engine::services::AchievementRow& row);

    // The localised name and request of an achievement the game services know by its id;
    // an id the table lacks keeps the services' title and no request.
    static std::string NameOf(const engine::services::AchievementRow& row);
    static std::string DescOf(const engine::services::AchievementRow& row);

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UISprite> backSprite;
    engine::ObjectRef<engine::UISprite> iconSprite;
    engine::ObjectRef<engine::UILabel> nameLabel;
    engine::ObjectRef<engine::UILabel> descLabel;
    engine::ObjectRef<engine::UILabel> dateLabel;
};
