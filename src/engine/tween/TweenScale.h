#pragma once

#include "engine/tween/TweenVec3.h"

namespace engine
{

// Tweens the local scale of its object; it starts at the natural size.
class TweenScale : public TweenVec3
{
public:
    TweenScale()
        : TweenVec3({ 1.0f, 1.0f, 1.0f }, { 1.0f, 1.0f, 1.0f })
    {
    }

protected:
    void Apply(float t, bool finished) override;
};

} // namespace engine
