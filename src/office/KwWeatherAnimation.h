#pragma once

#include "core/Defines.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "office/IUpdateable.h"

namespace engine
{
class UISprite;
}

// One falling weather particle: rain drops straight down, the others sway from side to side
// as they fall, and every particle starts again at the top once it has fallen out.
// Ticked through UpdateManager from the moment it first becomes active.
class KwWeatherAnimation : public engine::Component, public IUpdateable
{
public:
    enum class eDirectionType : int
    {
        None = 0,
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4,
        Count = 5,
    };

    static constexpr float CHECK_TIME = 0.01f;
    static constexpr float INIT_POS_X_MIN = -300.0f;
    static constexpr float INIT_POS_X_MAX = 300.0f;
    static constexpr float INIT_POS_Y = 320.0f;
    static constexpr float END_POS_Y = -280.0f;
    static constexpr float MOVE_WIDTH_MIN = 30.0f;
    static constexpr float MOVE_WIDTH_MAX = 50.0f;
    static constexpr float MOVE_POS_X_MIN = 0.0f;
    static constexpr float MOVE_POS_X_MAX = 1.0f;
    static constexpr float MOVE_POS_Y_MIN = 0.5f;
    static constexpr float MOVE_POS_Y_MAX = 1.0f;

    // The particle's sprite; by default the one on this object.
    void SetSprite(engine::UISprite* sprite) { m_sprite = sprite; }
    engine::UISprite* Sprite() const;

    // Takes up this weather from where the particle stands; seq picks one of three looks.
    void Init(eWeatherType type, int seq);
    void ResetPosition();

    void OnEnable() override;
    void OnDestroy() override;
    void Kw_OnUpdate() override;

    eDirectionType directionType() const { return m_directionType; }
    eWeatherType weatherType() const { return m_weatherType; }
    const engine::Vec3& pos() const { return m_pos; }
    float movePosX() const { return m_movePosX; }
    float movePosY() const { return m_movePosY; }
    float endPosLeft() const { return m_endPosLeft; }
    float endPosRight() const { return m_endPosRight; }

private:
    void Move();

    mutable engine::ObjectRef<engine::UISprite> m_sprite; // set, or the one on this object once found
    eDirectionType m_directionType = eDirectionType::None;
    eWeatherType m_weatherType = eWeatherType::None;
    engine::Vec3 m_pos { 0.0f, 0.0f, 0.0f };
    int m_seq = 0;
    float m_time = 0.0f;
    float m_passTime = 0.0f;
    float m_movePosX = 0.0f;
    float m_movePosY = 0.0f;
    float m_endPosRight = 0.0f;
    float m_endPosLeft = 0.0f;
    bool m_registered = false;
};
