#pragma once

#include "core/Defines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "uikit/UIBase.h"

#include <string>
#include <string_view>

// One rank, title or ending of the collection: its picture, its text and, where there is
// one, a line under it (severance pay, a title's rewards, the chance to escape an ending).
class CollectionDetailPopup : public UIBase
{
public:
    static constexpr std::string_view kPopupName = "CollectionDetailPopup";

    void Init(eCollectionButtonType type, int index, const std::string& title, const std::string& desc,
        const std::string& subDusc);

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::GameObject> oneGroup;
    engine::ObjectRef<engine::GameObject> twoGroup;
    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> descriptionLabel;
    engine::ObjectRef<engine::UILabel> descriptionLabel2;
    engine::ObjectRef<engine::UILabel> subDescLabel;
    engine::ObjectRef<engine::UISprite> character;
    engine::ObjectRef<engine::UISprite> endingImg;
};
