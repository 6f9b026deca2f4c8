#pragma once

#include "engine/math/Vec2.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace engine
{

// The hit area of its object. A press goes to the topmost enabled collider under the
// pointer: the one drawn last. Until a size is set it follows the size of a widget on the
// same object (auto size).
class BoxCollider : public Component
{
public:
    Vec2 Center() const { return m_center; }
    void SetCenter(Vec2 center)
    {
        m_center = center;
        NotePictureChange();
    }
    // Switches auto size off.
    void SetSize(float width, float height);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize)
    {
        m_autoSize = autoSize;
        NotePictureChange();
    }

    // Local rectangle, lower-left corner and size.
    RectF LocalRect() const;

private:
    Vec2 m_center;
    Vec2 m_size;
    bool m_autoSize = true;
};

} // namespace engine
