#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace engine
{
class GameObject;
}
class KwSpriteAnimation;
class KwTweenAnimation;

// One coin of a character's money pool: it spins, rises and fades, then hides itself.
class CharacterMoney : public engine::Component
{
public:
    // A coin object under parent, hidden.
    static CharacterMoney& Create(engine::GameObject& parent, int number);

    void PlayAnimation();

    engine::ObjectRef<KwTweenAnimation> m_ta;
    engine::ObjectRef<KwTweenAnimation> m_iconTW;
    engine::ObjectRef<KwSpriteAnimation> m_iconAni;
};
