/*
 * Places the object on the straight line between both ends.
 */
#include "engine/tween/TweenPosition.h"

#include "engine/scene/Transform.h"

namespace engine
{

void TweenPosition::Apply(float t, bool /*finished*/)
{
    GetTransform().SetLocalPosition(Vec3::Lerp(m_from, m_to, t));
}

} // namespace engine
