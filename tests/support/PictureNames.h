#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

#include <string>
#include <vector>

// Every sprite name an object and its children ask for: their sprites' pictures and both faces
// of their buttons (an empty name asks for nothing and is left out).
inline std::vector<std::string> PictureNames(const engine::GameObject& root)
{
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name)
    {
        if (!name.empty())
            names.push_back(name);
    };
    std::vector<engine::UISprite*> sprites;
    root.GetComponentsInChildren(sprites);
    for (const engine::UISprite* sprite : sprites)
        add(sprite->SpriteName());
    std::vector<engine::UIButton*> buttons;
    root.GetComponentsInChildren(buttons);
    for (const engine::UIButton* button : buttons)
    {
        add(button->NormalSprite());
        add(button->PressedSprite());
    }
    return names;
}
