#pragma once

#include "engine/tween/TweenVec3.h"

namespace engine
{

// Tweens the local position of its object.
class TweenPosition : public TweenVec3
{
protected:
    void Apply(float t, bool finished) override;
};

} // namespace engine
