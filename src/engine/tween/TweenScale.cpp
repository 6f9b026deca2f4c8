/*
 * Blends all three axes by the same already eased t.
 */
#include "engine/tween/TweenScale.h"

#include "engine/scene/Transform.h"

namespace engine
{

void TweenScale::Apply(float t, bool /*finished*/)
{
    GetTransform().SetLocalScale(Vec3::Lerp(m_from, m_to, t));
}

} // namespace engine
