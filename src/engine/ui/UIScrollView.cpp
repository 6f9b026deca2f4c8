/*
 * Scrolls by moving the object and shifting the panel's clip offset the opposite way, both in
 * MoveRelative, which the other methods use for every move. Overshoot compares the clip rectangle
 * with the bounds of the widgets below and says how far the window is off; its callers negate that
 * and scale it into a move of the content. A drag clears the spring target, EndDrag sets a new
 * one, and Update eases towards it until it snaps.
 */
#include "engine/ui/UIScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
// Springing: the share of the remaining way covered per second, and where it snaps.
constexpr float kSpringStrength = 13.0f;
constexpr float kSpringSnap = 0.5f;

void Grow(std::optional<RectF>& bounds, const RectF& r)
{
    if (!bounds)
    {
        bounds = r;
        return;
    }
    const float x0 = std::min(bounds->x, r.x);
    const float y0 = std::min(bounds->y, r.y);
    const float x1 = std::max(bounds->x + bounds->w, r.x + r.w);
    const float y1 = std::max(bounds->y + bounds->h, r.y + r.h);
    bounds = RectF { x0, y0, x1 - x0, y1 - y0 };
}

// Recurses with the matrix built up from the scroll object, so the results are in that object's
// local units. Only descendants count: a widget on the scroll object itself adds nothing, and an
// inactive child is skipped with all below it.
void AddBounds(const GameObject& object, const Affine2& m, std::optional<RectF>& bounds)
{
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
    {
        const GameObject& child = object.Child(i);
        if (!child.ActiveInHierarchy())
            continue;
        const Affine2 cm = m * child.GetTransform().LocalMatrix();
        for (const UIWidget* widget : child.Widgets())
        {
            const RectF r = widget->LocalRect();
            const Vec2 a = cm.Apply({ r.x, r.y });
            const Vec2 b = cm.Apply({ r.x + r.w, r.y + r.h });
            // A negative scale swaps the corners; taking the minimum and the absolute difference
            // keeps width and height positive.
            Grow(bounds, { std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y) });
        }
        AddBounds(child, cm, bounds);
    }
}

// The shift of [lo, hi] that brings it inside [contentLo, contentHi]; a window larger than
// the content (or alignStart) puts its start edge on the content's start edge.
float Shift(float lo, float hi, float contentLo, float contentHi, bool startIsHigh, bool alignStart)
{
    // For a window 0..100 over content 0..60, a low start edge gives 0 and a high one gives 60 -
    // 100 = -40, which lines up the tops.
    if (alignStart || hi - lo >= contentHi - contentLo)
        return startIsHigh ? contentHi - hi : contentLo - lo;
    if (lo < contentLo)
        return contentLo - lo;
    if (hi > contentHi)
        return contentHi - hi;
    return 0.0f;
}
} // namespace

UIPanel* UIScrollView::Panel() const
{
    return GetGameObject().GetComponent<UIPanel>();
}

std::optional<RectF> UIScrollView::ContentBounds() const
{
    std::optional<RectF> bounds;
    AddBounds(GetGameObject(), Affine2 {}, bounds);
    return bounds;
}

void UIScrollView::MoveRelative(Vec2 delta)
{
    if (m_movement == ScrollMovement::Horizontal)
        delta.y = 0.0f;
    else if (m_movement == ScrollMovement::Vertical)
        delta.x = 0.0f;
    Transform& t = GetTransform();
    const Vec3 p = t.LocalPosition();
    t.SetLocalPosition({ p.x + delta.x, p.y + delta.y, p.z });
    if (UIPanel* panel = Panel())
    {
        const Vec3 s = t.LocalScale();
        const Vec2 offset = panel->ClipOffset();
        // The delta is in the parent's units but the clip offset is in local ones, hence the
        // division: a move of 10 at scale 2 shifts the offset by -5. A scale of 0 counts as 1 to
        // avoid dividing by zero.
        const float sx = s.x == 0.0f ? 1.0f : s.x;
        const float sy = s.y == 0.0f ? 1.0f : s.y;
        panel->SetClipOffset({ offset.x - delta.x / sx, offset.y - delta.y / sy });
    }
}

Vec2 UIScrollView::Overshoot(bool alignStart) const
{
    const UIPanel* panel = Panel();
    const auto content = ContentBounds();
    if (!panel || !content)
        return {};
    const RectF clip = panel->LocalClipRect();
    Vec2 shift;
    if (m_movement != ScrollMovement::Vertical)
        shift.x = Shift(clip.x, clip.x + clip.w, content->x, content->x + content->w, false, alignStart);
    if (m_movement != ScrollMovement::Horizontal)
        shift.y = Shift(clip.y, clip.y + clip.h, content->y, content->y + content->h, true, alignStart);
    return shift;
}

void UIScrollView::ResetPosition()
{
    // A target left over from an earlier release would pull the content away again at the next
    // Update.
    m_springTo.reset();
    const Vec2 shift = Overshoot(true);
    const Vec3 s = GetTransform().LocalScale();
    MoveRelative({ -shift.x * s.x, -shift.y * s.y });
}

void UIScrollView::RestrictWithinBounds(bool instant)
{
    const Vec2 shift = Overshoot(false);
    const Vec3 s = GetTransform().LocalScale();
    // The window cannot move on screen, so the content moves the other way: a window top at 100
    // over content ending at 50 gives a shift of -50, and the object goes up by 50 at scale 1.
    const Vec2 delta { -shift.x * s.x, -shift.y * s.y };
    if (instant)
    {
        m_springTo.reset();
        MoveRelative(delta);
        return;
    }
    const Vec3 p = GetTransform().LocalPosition();
    // With nothing to correct, the target is the current position, and the next Update outside a
    // drag clears it.
    m_springTo = Vec2 { p.x + delta.x, p.y + delta.y };
}

void UIScrollView::BeginDrag()
{
    m_dragging = true;
    m_springTo.reset();
}

void UIScrollView::Drag(Vec2 worldDelta)
{
    const Transform* parent = GetTransform().Parent();
    // The delta is a direction, so it is converted as a vector, without the parent's translation,
    // into the units MoveRelative expects.
    const Vec2 local = parent ? parent->WorldMatrix().Inverse().ApplyVector(worldDelta) : worldDelta;
    MoveRelative(local);
}

void UIScrollView::EndDrag()
{
    m_dragging = false;
    RestrictWithinBounds(false);
}

void UIScrollView::Update()
{
    if (!m_springTo || m_dragging)
        return;
    const Vec3 p = GetTransform().LocalPosition();
    Vec2 delta { m_springTo->x - p.x, m_springTo->y - p.y };
    if (std::hypot(delta.x, delta.y) > kSpringSnap)
    {
        // Exponential easing makes the pace independent of the frame rate: two short steps leave
        // the same rest as one long step. At 1/60 s the share is about 0.195.
        const float share = 1.0f - std::exp(-kSpringStrength * GetWorld().GetTime().UnscaledDeltaTime());
        delta = delta * share;
    }
    else
        m_springTo.reset();
    // On the snapping frame delta is still the whole remaining way, so the object ends on the
    // target.
    MoveRelative(delta);
}

} // namespace engine
