#pragma once

#include "engine/math/Vec3.h"
#include "engine/tween/UITweener.h"

namespace engine
{

// A tween between two vectors; each kind says what it moves.
class TweenVec3 : public UITweener
{
public:
    TweenVec3() = default;
    TweenVec3(const Vec3& from, const Vec3& to)
        : m_from(from)
        , m_to(to)
    {
    }

    const Vec3& From() const { return m_from; }
    const Vec3& To() const { return m_to; }
    void SetFrom(const Vec3& value) { m_from = value; }
    void SetTo(const Vec3& value) { m_to = value; }

protected:
    Vec3 m_from;
    Vec3 m_to;
};

} // namespace engine
