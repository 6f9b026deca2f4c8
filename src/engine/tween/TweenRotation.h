#pragma once

#include "engine/tween/UITweener.h"

namespace engine
{

// Tweens the local rotation of its object, in degrees (counter-clockwise).
class TweenRotation : public UITweener
{
public:
    float From() const { return m_from; }
    float To() const { return m_to; }
    void SetFrom(float degrees) { m_from = degrees; }
    void SetTo(float degrees) { m_to = degrees; }

protected:
    void Apply(float t, bool finished) override;

private:
    float m_from = 0.0f;
    float m_to = 0.0f;
};

} // namespace engine
