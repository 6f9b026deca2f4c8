/*
 * Mixes the four channels separately by the already eased t, so alpha fades along with the colour;
 * an object without widgets is skipped.
 */
#include "engine/tween/TweenColor.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine
{

void TweenColor::Apply(float t, bool /*finished*/)
{
    const auto& widgets = GetGameObject().Widgets();
    if (widgets.empty())
        return;
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    widgets.front()->SetColor(
        { mix(m_from.r, m_to.r), mix(m_from.g, m_to.g), mix(m_from.b, m_to.b), mix(m_from.a, m_to.a) });
}

} // namespace engine
