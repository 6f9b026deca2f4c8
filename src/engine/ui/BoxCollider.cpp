/*
 * Gives the hit rectangle around the centre. While auto size is on, the size is read from the
 * front widget at each call, so nothing has to be stored when the widget is resized.
 */
#include "engine/ui/BoxCollider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine
{

void BoxCollider::SetSize(float width, float height)
{
    m_size = { width, height };
    m_autoSize = false;
    NotePictureChange();
}

RectF BoxCollider::LocalRect() const
{
    // The stored size stays in use when auto size finds no widget.
    Vec2 size = m_size;
    if (m_autoSize)
    {
        const auto& widgets = GetGameObject().Widgets();
        if (!widgets.empty())
            size = { static_cast<float>(widgets.front()->Width()), static_cast<float>(widgets.front()->Height()) };
    }
    return { m_center.x - size.x * 0.5f, m_center.y - size.y * 0.5f, size.x, size.y };
}

} // namespace engine
