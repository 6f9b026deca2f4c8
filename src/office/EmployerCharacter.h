#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "office/IUpdateable.h"

#include <functional>

namespace engine
{
class GameObject;
class TweenAlpha;
class TweenPosition;
class UILabel;
class UISprite;
} // namespace engine
class KwSpriteAnimation;

// The boss of fever time: walks in from the left, says one line, walks out again. The end of
// the walk-out is the end of fever time.
class EmployerCharacter : public engine::Component, public IUpdateable
{
public:
    enum class eState : int
    {
        None = 0,
        WalkIn = 1,
        StandBy = 2,
        WalkOut = 3,
        Count = 4,
    };
    using FinishAction = std::function<void()>;

    // Seconds between movement steps.
    static constexpr float ANI_TAB = 0.01f;
    // Seconds that the boss stands and speaks.
    static constexpr float FEVER_TIME = 2.0f;

    // The boss under parent, made from "Prefabs/EmployerCharacter", hidden.
    static EmployerCharacter& Create(engine::GameObject& parent);

    // Set in the scene.
    engine::ObjectRef<engine::UISprite> m_sprite;
    engine::ObjectRef<engine::UILabel> m_text;
    engine::ObjectRef<KwSpriteAnimation> m_ani;
    // Turning point of the walk; only its x is used.
    engine::Vec3 m_toPos { 10, 150, 0 };
    // Called once when the walk-out ends.
    FinishAction m_finishAction;

    void StartWalkIn() { ChangeState(eState::WalkIn); }
    void SetFinishAction(FinishAction action) { m_finishAction = std::move(action); }
    void ChangeState(eState state);
    void Kw_OnUpdate() override;

    void Awake() override;

    eState state() const { return m_state; }
    engine::Vec3 fromPos() const { return m_fromPos; }

    static void BuildTemplate(engine::GameObject& root);

private:
    void StartStep();
    // One step towards the target x, every other frame at most.
    void Step(float direction);
    void Face(bool right);

    eState m_state = eState::None;
    float m_movePos = 200.0f;
    float m_time = 0.0f;
    float m_passTime = 0.0f;
    engine::Vec3 m_fromPos;
    engine::ObjectRef<engine::TweenPosition> m_tp;
    engine::ObjectRef<engine::TweenAlpha> m_ta;
};
