#pragma once

#include "engine/math/Vec3.h"
#include "engine/tween/UITweener.h"

namespace engine
{

// Tweens the local position of its object.
class TweenPosition : public UITweener
{
public:
    const Vec3& From() const { return m_from; }
    const Vec3& To() const { return m_to; }
    void SetFrom(const Vec3& value) { m_from = value; }
    void SetTo(const Vec3& value) { m_to = value; }

protected:
    void Apply(float t, bool finished) override;

private:
    Vec3 m_from;
    Vec3 m_to;
};

} // namespace engine
