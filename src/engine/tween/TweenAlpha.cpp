/*
 * Mixes the two alphas linearly, since t arrives already eased; an object with neither a panel nor
 * a widget is left alone.
 */
#include "engine/tween/TweenAlpha.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine
{

void TweenAlpha::Apply(float t, bool /*finished*/)
{
    const float alpha = m_from + (m_to - m_from) * t;
    GameObject& object = GetGameObject();
    if (UIPanel* panel = object.Panel())
        panel->SetAlpha(alpha);
    else if (!object.Widgets().empty())
        object.Widgets().front()->SetAlpha(alpha);
}

} // namespace engine
