#pragma once

#include "engine/math/Vec2.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine
{

class UIPanel;

enum class ScrollMovement
{
    Horizontal,
    Vertical,
    Unrestricted,
};

// Scrolls the content under its object inside the clip region of the clipping UIPanel on the
// same object. The world drags it when a press on a collider below it moves; moving the
// object shifts the panel's clip offset back, so the visible window stays where it is. On
// release the content springs back inside the window.
class UIScrollView : public Component
{
public:
    ScrollMovement Movement() const { return m_movement; }
    void SetMovement(ScrollMovement movement) { m_movement = movement; }
    UIPanel* Panel() const;

    // The content's top (vertical) or left (horizontal) edge to the window's edge, at once.
    void ResetPosition();
    // Moves the content by a delta in the parent's units, keeping the window in place.
    void MoveRelative(Vec2 delta);
    // Brings the content back inside the window, at once or springing.
    void RestrictWithinBounds(bool instant);
    // Bounds of the widgets below, in the object's local units; none without widgets.
    std::optional<RectF> ContentBounds() const;

    bool IsDragging() const { return m_dragging; }
    void BeginDrag();
    // A pointer move in world units.
    void Drag(Vec2 worldDelta);
    void EndDrag();

    void Update() override;

private:
    // How far the window must move (local units) to lie within the content.
    Vec2 Overshoot(bool alignStart) const;

    ScrollMovement m_movement = ScrollMovement::Vertical;
    bool m_dragging = false;
    std::optional<Vec2> m_springTo; // local position the content springs to
};

} // namespace engine
