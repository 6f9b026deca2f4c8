#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <string>

// One line of the credits: a plain line of text, or a group's title on a coloured band between
// two icons.
class SettingDetailItem : public engine::Component
{
public:
    static constexpr const char* kTemplatePath = "Prefabs/SettingDetailItem";
    static constexpr float kRowHeight = 70.0f;

    // A title's text is a localisation key; a plain line is shown as it stands.
    void Init(const std::string& text, bool isTitle, int groupNum);

    static void BuildTemplate(engine::GameObject& root);

    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UISprite> backSprite;
    engine::ObjectRef<engine::UISprite> goldIcon1;
    engine::ObjectRef<engine::UISprite> goldIcon2;
    engine::ObjectRef<engine::GameObject> goldIcon;
};
