/*
 * Mixes the angles as plain numbers, so 350 to 10 turns back through 180.
 */
#include "engine/tween/TweenRotation.h"

#include "engine/scene/Transform.h"

namespace engine
{

void TweenRotation::Apply(float t, bool /*finished*/)
{
    GetTransform().SetLocalRotation(m_from + (m_to - m_from) * t);
}

} // namespace engine
