#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine
{
class GameObject;
class UILabel;
class UISprite;
} // namespace engine
class KwSpriteAnimation;

// The secretary by the door, who announces the boss at the start of fever time.
class SecretaryCharacter : public engine::Component
{
public:
    // Seconds that the announcement shows.
    static constexpr float SHOW_TEXT_TIME = 3.0f;

    // The secretary under parent, made from "Prefabs/SecretaryCharacter".
    static SecretaryCharacter& Create(engine::GameObject& parent);

    // Set in the scene.
    engine::ObjectRef<engine::UISprite> m_sprite;
    engine::ObjectRef<engine::UILabel> m_text;
    engine::ObjectRef<KwSpriteAnimation> m_ani;

    void ShowText();
    void ResetText();

    void Start() override;

    static void BuildTemplate(engine::GameObject& root);
};
