/*
 * Walks the world's object tree to collect draw commands, to find the topmost collider under a
 * point and to list the buttons key focus can reach. Traverse hands a DrawState from parent to
 * child, so matrix, alpha and clip build up on the way down; TopHit makes the same walk in reverse
 * with only the matrix and the clip. FocusTargets uses both: it gathers candidates with Traverse,
 * then drops those HitTest cannot reach. BuildDrawList sets the view, lets the widgets emit their
 * commands and adds the focus frame last.
 */
#include "engine/scene/Camera.h"
#include "engine/scene/DrawState.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace engine
{

namespace
{
// The axis-aligned box around the transformed rect. All four corners are needed, since a rotation
// or a negative scale can make any of them the extreme one. For a turned rect the box is larger
// than the shape: a 2 by 2 square turned by 45 degrees gives about 2.83 by 2.83.
RectF WorldRect(const Affine2& m, const RectF& local)
{
    const Vec2 corners[] = { m.Apply({ local.x, local.y }), m.Apply({ local.x + local.w, local.y }),
        m.Apply({ local.x, local.y + local.h }), m.Apply({ local.x + local.w, local.y + local.h }) };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners)
    {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return { minX, minY, maxX - minX, maxY - minY };
}

// Rects that do not meet give a zero width or height, never a negative one: x from 0 to 10 against
// x from 15 to 20 gives x0 = 15, x1 = 10 and so w = 0. Callers test for w and h above zero.
RectF Intersect(const RectF& a, const RectF& b)
{
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w);
    const float y1 = std::min(a.y + a.h, b.y + b.h);
    return { x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0) };
}

// The search begins with the object itself, so a caller that wants only the ancestors passes
// Parent(). A disabled scroll view is passed over and the search goes on above it; null in gives
// null out.
UIScrollView* ScrollViewAbove(GameObject* object)
{
    for (; object; object = object->Parent())
        if (auto* scroll = object->GetComponent<UIScrollView>(); scroll && scroll->IsActiveAndEnabled())
            return scroll;
    return nullptr;
}

// The clip an object's panel adds to its parent's, at the object's world matrix.
void ClipBelow(const GameObject& object, const Affine2& matrix, std::optional<RectF>& clip)
{
    const UIPanel* panel = object.Panel();
    if (!panel || !panel->IsActiveAndEnabled() || !panel->Clipping())
        return;
    const RectF own = WorldRect(matrix, panel->LocalClipRect());
    // An empty optional means that nothing clips yet, which is not the same as a clip of zero
    // size. Once there is a clip, nested panels can only narrow it.
    clip = clip ? Intersect(*clip, own) : own;
}

DrawState ChildState(const DrawState& parent, const GameObject& object)
{
    const Transform& t = object.GetTransform();
    DrawState state;
    // The same product as in TopHit; the two must stay alike, or taps would land beside what is
    // drawn.
    state.matrix = parent.matrix * t.LocalMatrix();
    state.rotation = parent.rotation + t.LocalRotation();
    state.scaleX = parent.scaleX * t.LocalScale().x;
    state.scaleY = parent.scaleY * t.LocalScale().y;
    state.alpha = parent.alpha;
    state.clip = parent.clip;
    // The panel's alpha and clip go into the state its own object is visited with, not just its
    // children's. Alphas multiply: a panel of 0.5 inside another of 0.5 draws at 0.25.
    if (const UIPanel* panel = object.Panel(); panel && panel->IsActiveAndEnabled())
        state.alpha *= panel->Alpha();
    ClipBelow(object, state.matrix, state.clip);
    return state;
}

// The topmost collider under the point in this subtree: what is drawn last is on top, so the
// drawing order is walked backwards (children from the last, each before its parent) and the
// first hit ends the search. Only the matrix and the clip matter here.
GameObject* TopHit(GameObject& object, const Affine2& parentMatrix, std::optional<RectF> clip, float x, float y)
{
    // The count has to include the object's own collider, because that one is looked at only after
    // this early return.
    if (!object.ActiveInHierarchy() || object.CollidersBelow() == 0)
        return nullptr;
    const Affine2 matrix = parentMatrix * object.GetTransform().LocalMatrix();
    // The clip is passed by value, so narrowing it here affects this object and its children but
    // not its siblings.
    ClipBelow(object, matrix, clip);
    for (std::size_t i = object.ChildCount(); i-- > 0;)
        if (GameObject* hit = TopHit(object.Child(i), matrix, clip, x, y))
            return hit;
    const BoxCollider* collider = object.Collider();
    if (!collider || !collider->IsActiveAndEnabled())
        return nullptr;
    // Tested only after the children, which have already checked the point against their own,
    // possibly narrower, clips.
    if (clip && !clip->Contains(x, y))
        return nullptr;
    // The point is taken back into local space, so a rotated collider is tested by its true shape
    // and not by its bounding box.
    const Vec2 local = matrix.Inverse().Apply({ x, y });
    return collider->LocalRect().Contains(local.x, local.y) ? &object : nullptr;
}
} // namespace

// Visits the parent before its children, and the children in order. With CollidersOnly a branch
// that holds no collider is skipped whole, so such a visitor never sees objects without a collider
// at or below them.
template <bool CollidersOnly, typename Visit>
void World::TraverseObject(GameObject& object, const DrawState& parent, Visit& visit)
{
    if (!object.ActiveInHierarchy())
        return;
    if constexpr (CollidersOnly)
        if (object.m_colliders == 0)
            return;
    const DrawState state = ChildState(parent, object);
    visit(object, state);
    for (const auto& child : object.m_children)
        TraverseObject<CollidersOnly>(*child, state, visit);
}

template <bool CollidersOnly, typename Visit> void World::Traverse(Visit&& visit)
{
    const DrawState top;
    for (const auto& root : m_roots)
        TraverseObject<CollidersOnly>(*root, top, visit);
}

// The roots are tried from the last to the first, the reverse of Traverse, so that the root drawn
// on top wins.
GameObject* World::HitTest(float x, float y)
{
    for (auto root = m_roots.rbegin(); root != m_roots.rend(); ++root)
        if (GameObject* hit = TopHit(**root, Affine2 {}, std::nullopt, x, y))
            return hit;
    return nullptr;
}

Camera* World::MainCamera() const
{
    return m_cameras.empty() ? nullptr : m_cameras.front();
}

float World::ViewHeight(float outputAspect) const
{
    const Camera* camera = MainCamera();
    return camera ? camera->ViewHeight(outputAspect) : Camera::FrameRuleViewHeight(outputAspect);
}

// The view values set first are the ones used when the world has no camera: centred on the origin,
// with an opaque black background.
void World::BuildDrawList(DrawList& list, float outputAspect)
{
    list.Clear();
    list.viewHeight = ViewHeight(outputAspect);
    list.viewCenterX = 0.0f;
    list.viewCenterY = 0.0f;
    list.clearColor = { 0.0f, 0.0f, 0.0f, 1.0f };
    if (const Camera* camera = MainCamera())
    {
        const Vec3 at = camera->GetTransform().WorldPosition();
        list.viewCenterX = at.x;
        list.viewCenterY = at.y;
        list.clearColor = camera->ClearColor();
    }
    Traverse(
        [&](GameObject& object, const DrawState& state)
        {
            for (UIWidget* widget : object.Widgets())
                if (widget->IsActiveAndEnabled())
                    widget->Emit(list, state);
        });
    EmitFocus(list);
}

Picture World::CaptureScreen() const
{
    Picture picture { m_renderer->OutputWidth(), m_renderer->OutputHeight(), m_renderer->ReadPixels() };
    if (picture.Empty())
        return {};
    return picture;
}

std::vector<World::FocusTarget> World::FocusTargets()
{
    std::vector<FocusTarget> targets;
    Traverse<true>(
        [&](GameObject& object, const DrawState& state)
        {
            const BoxCollider* collider = object.Collider();
            const UIButton* button = object.GetComponent<UIButton>();
            if (!collider || !collider->IsActiveAndEnabled() || !button || !button->IsActiveAndEnabled()
                || !button->IsEnabled())
                return;
            const RectF rect = WorldRect(state.matrix, collider->LocalRect());
            UIScrollView* scroll = ScrollViewAbove(object.Parent());
            // Without a clip the window is the button's own rect, so the button counts as fully in
            // sight and ScrollIntoView later finds nothing to move.
            const RectF window = state.clip ? *state.clip : rect;
            const RectF visible = Intersect(rect, window);
            // A row scrolled out of its list's window is still on the path; anything else clipped away is not.
            if ((visible.w > 0.0f && visible.h > 0.0f) || scroll)
                targets.push_back({ &object, rect, scroll, window });
        });
    // Only what a tap could reach: nothing covered by a dim layer or a popup. A row out of
    // sight counts when its list's window can be reached.
    std::erase_if(targets,
        [this](const FocusTarget& t)
        {
            const RectF visible = Intersect(t.rect, t.window);
            const bool inSight = visible.w > 0.0f && visible.h > 0.0f;
            const RectF& probe = inSight ? visible : t.window;
            // The middle of the visible part is probed, not of the whole button: for a button from
            // x = 0 to 100 in a window from 60 to 200 that is x = 80, while its own middle at 50
            // is clipped and HitTest would miss it.
            GameObject* hit = HitTest(probe.x + probe.w * 0.5f, probe.y + probe.h * 0.5f);
            if (hit == t.object)
                return false;
            if (!t.scroll || !hit)
                return true;
            GameObject& list = t.scroll->GetGameObject();
            // For a button in a scroll view, a hit on the list or on something inside it is
            // enough. This also keeps a row that another part of the same list covers.
            return !(hit == &list || hit->IsChildOf(list));
        });
    // Reading order: rows from the top (a few units of slack for uneven rows), left to right.
    std::stable_sort(targets.begin(), targets.end(),
        [](const FocusTarget& a, const FocusTarget& b)
        {
            const float ay = a.rect.y + a.rect.h * 0.5f;
            const float by = b.rect.y + b.rect.h * 0.5f;
            if (std::abs(ay - by) > 10.0f)
                return ay > by;
            return a.rect.x < b.rect.x;
        });
    return targets;
}

void World::EmitFocus(DrawList& list)
{
    GameObject* focused = m_focus.Get();
    if (!focused || !focused->ActiveInHierarchy())
        return;
    std::optional<RectF> rect;
    // The focused object's matrix is known only during the walk, so the tree is walked again to
    // find it. The rect stays unset, and no frame is drawn, if the object is not reached or has no
    // collider.
    Traverse<true>(
        [&](GameObject& object, const DrawState& state)
        {
            if (&object == focused && object.Collider())
                rect = WorldRect(state.matrix, object.Collider()->LocalRect());
        });
    if (!rect)
        return;
    // A frame of the palette's warm yellow, one art pixel wide, just outside the button.
    constexpr float kWidth = 5.0f;
    const Color color = Color::FromRgb(0xff, 0xcd, 0x75);
    // Grown by the bar width on each side: a 100 by 40 button at (0, 0) gives a 110 by 50 frame at
    // (-5, -5).
    const RectF r { rect->x - kWidth, rect->y - kWidth, rect->w + 2 * kWidth, rect->h + 2 * kWidth };
    const RectF bars[] = { { r.x, r.y, r.w, kWidth }, { r.x, r.y + r.h - kWidth, r.w, kWidth },
        { r.x, r.y, kWidth, r.h }, { r.x + r.w - kWidth, r.y, kWidth, r.h } };
    for (const RectF& bar : bars)
    {
        SpriteCommand command;
        command.texture = kWhiteTexture;
        // RectF holds its lowest corner but the command wants the centre: the bar at (-5, -5) of
        // 110 by 5 is centred on (50, -2.5).
        command.centerX = bar.x + bar.w * 0.5f;
        command.centerY = bar.y + bar.h * 0.5f;
        command.width = bar.w;
        command.height = bar.h;
        command.color = color;
        list.Add(command);
    }
}

} // namespace engine
