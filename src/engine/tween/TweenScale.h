#pragma once

#include "engine/math/Vec3.h"
#include "engine/tween/UITweener.h"

namespace engine
{

// Tweens the local scale of its object.
class TweenScale : public UITweener
{
public:
    const Vec3& From() const { return m_from; }
    const Vec3& To() const { return m_to; }
    void SetFrom(const Vec3& value) { m_from = value; }
    void SetTo(const Vec3& value) { m_to = value; }

protected:
    void Apply(float t, bool finished) override;

private:
    Vec3 m_from { 1.0f, 1.0f, 1.0f };
    Vec3 m_to { 1.0f, 1.0f, 1.0f };
};

} // namespace engine
