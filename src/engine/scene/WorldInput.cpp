/*
 * Turns input events into presses, clicks, drags and focus moves. Pointer events share m_pointer,
 * which lives from PointerDown to PointerUp: a press either ends as a click on the object it began
 * on or turns into a drag of the scroll view above it. Other events go to KeyEvent, which tells
 * the listeners first and then moves or confirms the focus, or sends pause, resume and quit to the
 * components. Handlers may change the world while they run, so the senders work on lists of
 * ObjectRef and check each target again before the call.
 */
#include "engine/scene/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
// A press that moves this far (world units) inside a scroll view becomes a drag.
constexpr float kDragThreshold = 10.0f;

UIScrollView* ScrollViewAbove(GameObject* object)
{
    for (; object; object = object->Parent())
        if (auto* scroll = object->GetComponent<UIScrollView>(); scroll && scroll->IsActiveAndEnabled())
            return scroll;
    return nullptr;
}
} // namespace

// The references are collected before the first call, so a handler may add or remove components
// without upsetting the loop. The state is checked just before each call: a component that an
// earlier handler disabled is left out.
template <typename Fn> void World::SendToComponents(GameObject& object, Fn fn)
{
    std::vector<ObjectRef<Component>> targets;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        targets.emplace_back(object.ComponentAt(i));
    for (auto& ref : targets)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
            fn(*c);
}

// Unlike SendToComponents this also filters while collecting, so a component that a handler
// switches on during the round is not called in it. Entries of m_updateList may be null.
template <typename Fn> void World::SendToAll(Fn fn)
{
    std::vector<ObjectRef<Component>> targets;
    for (Component* c : m_updateList)
        if (c && c->IsActiveAndEnabled())
            targets.emplace_back(*c);
    for (auto& ref : targets)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
            fn(*c);
}

void World::HandleInput(const InputEvent& event)
{
    NotePictureChange(); // the focus frame may move, go or come
    switch (event.type)
    {
    case InputEvent::Type::PointerDown:
        PointerDown(event.x, event.y);
        break;
    case InputEvent::Type::PointerMove:
        PointerMove(event.x, event.y);
        break;
    case InputEvent::Type::PointerUp:
        PointerUp(event.x, event.y);
        break;
    default:
        KeyEvent(event.type);
        break;
    }
}

void World::PointerDown(float x, float y)
{
    // The old press is ended where the pointer was last seen, so its object still gets
    // OnPress(false) and a drag still gets EndDrag.
    if (m_pointer.down)
        PointerUp(m_pointer.lastX, m_pointer.lastY); // a lost release
    m_pointer = {};
    m_pointer.down = true;
    m_focus.Reset();
    m_pointer.startX = m_pointer.lastX = x;
    m_pointer.startY = m_pointer.lastY = y;
    // If nothing is hit the pointer still counts as down, but with no pressed object and no scroll
    // view, so later moves and the release have no effect on objects.
    GameObject* hit = HitTest(x, y);
    if (!hit)
        return;
    m_pointer.pressed = hit;
    m_pointer.scroll = ScrollViewAbove(hit);
    SendToComponents(*hit, [](Component& c) { c.OnPress(true); });
}

void World::PointerMove(float x, float y)
{
    if (!m_pointer.down)
        return;
    const float dx = x - m_pointer.lastX;
    const float dy = y - m_pointer.lastY;
    m_pointer.lastX = x;
    m_pointer.lastY = y;
    UIScrollView* scroll = m_pointer.scroll.Get();
    if (!scroll)
        return;
    if (!m_pointer.dragging)
    {
        // The distance is taken from the start of the press, so slow small moves add up. From
        // (100, 100) to (106, 108) it is exactly 10, which already starts the drag.
        if (std::hypot(x - m_pointer.startX, y - m_pointer.startY) < kDragThreshold)
            return;
        // The press turns into a drag: the button under it is let go without a click.
        m_pointer.dragging = true;
        if (GameObject* pressed = m_pointer.pressed.Get())
            SendToComponents(*pressed, [](Component& c) { c.OnPress(false); });
        m_pointer.pressed.Reset();
        scroll->BeginDrag();
        // The first step covers the whole way since the press, (6, 8) in that example, so the
        // content catches up with the pointer. Later steps pass only the change since the last
        // move.
        scroll->Drag({ x - m_pointer.startX, y - m_pointer.startY });
        return;
    }
    scroll->Drag({ dx, dy });
}

void World::PointerUp(float x, float y)
{
    if (!m_pointer.down)
        return;
    // The state is copied and cleared before any handler runs, so a handler that causes another
    // PointerUp finds no press to end.
    Pointer pointer = m_pointer;
    m_pointer = {};
    if (pointer.dragging)
    {
        if (UIScrollView* scroll = pointer.scroll.Get())
            scroll->EndDrag();
        return;
    }
    GameObject* pressed = pointer.pressed.Get();
    if (!pressed)
        return;
    SendToComponents(*pressed, [](Component& c) { c.OnPress(false); });
    // The hit test comes after the release was handled. Sliding off the object, or something now
    // covering it, means no click.
    if (HitTest(x, y) == pressed)
        SendToComponents(*pressed, [](Component& c) { c.OnClick(); });
}

void World::KeyEvent(InputEvent::Type type)
{
    // The enum value is used as a bit number, so it must stay below the number of bits in
    // unsigned.
    m_keys |= 1u << static_cast<unsigned>(type);
    std::erase_if(m_listeners, [](const Listener& l) { return !l.owner; });
    // A copy, because a listener may add or remove listeners. One removed during the round is
    // still called if its owner is alive and active.
    const auto listeners = m_listeners;
    for (const auto& listener : listeners)
        if (Component* owner = listener.owner.Get(); owner && owner->IsActiveAndEnabled())
            listener.fn(type);
    switch (type)
    {
    case InputEvent::Type::NextFocus:
        MoveFocus();
        break;
    case InputEvent::Type::Confirm:
        ConfirmFocus();
        break;
    case InputEvent::Type::Pause:
        SendToAll([](Component& c) { c.OnApplicationPause(true); });
        break;
    case InputEvent::Type::Resume:
        SendToAll([](Component& c) { c.OnApplicationPause(false); });
        break;
    case InputEvent::Type::Quit:
        SendToAll([](Component& c) { c.OnApplicationQuit(); });
        m_wantsQuit = true;
        break;
    default:
        break;
    }
}

void World::MoveFocus()
{
    const auto targets = FocusTargets();
    if (targets.empty())
    {
        m_focus.Reset();
        return;
    }
    const auto current = std::find_if(
        targets.begin(), targets.end(), [this](const FocusTarget& t) { return t.object == m_focus.Get(); });
    // Goes round: after the last target comes the first, which is also taken when nothing is
    // focused or the focused object is no longer a target.
    const auto next = current == targets.end() || current + 1 == targets.end() ? targets.begin() : current + 1;
    m_focus = next->object;
    ScrollIntoView(*next);
}

void World::ScrollIntoView(const FocusTarget& target)
{
    if (!target.scroll)
        return;
    const RectF& r = target.rect;
    const RectF& w = target.window;
    float dy = 0.0f;
    // Y grows upwards, so r.y + r.h is the top edge. A row from -40 to -10 in a window from 0 to
    // 200 gets dy = 40 and ends at 0 to 30. The top is checked first, so a row that sticks out on
    // both sides is aligned by its top.
    if (r.y + r.h > w.y + w.h)
        dy = (w.y + w.h) - (r.y + r.h);
    else if (r.y < w.y)
        dy = w.y - r.y;
    float dx = 0.0f;
    if (r.x + r.w > w.x + w.w)
        dx = (w.x + w.w) - (r.x + r.w);
    else if (r.x < w.x)
        dx = w.x - r.x;
    if (dx == 0.0f && dy == 0.0f)
        return;
    // The list moves in its parent's units.
    float sx = 1.0f, sy = 1.0f;
    if (const GameObject* parent = target.scroll->GetGameObject().Parent())
    {
        const Affine2 m = parent->GetTransform().WorldMatrix();
        const Vec2 o = m.Apply({ 0.0f, 0.0f });
        // The length of one parent unit in world space along each axis. With a parent scale of 2,
        // a world shift of 40 becomes 20; a zero length is not divided by.
        sx = std::hypot(m.Apply({ 1.0f, 0.0f }).x - o.x, m.Apply({ 1.0f, 0.0f }).y - o.y);
        sy = std::hypot(m.Apply({ 0.0f, 1.0f }).x - o.x, m.Apply({ 0.0f, 1.0f }).y - o.y);
    }
    target.scroll->MoveRelative({ sx > 0.0f ? dx / sx : dx, sy > 0.0f ? dy / sy : dy });
}

void World::ConfirmFocus()
{
    const auto targets = FocusTargets();
    auto chosen = std::find_if(
        targets.begin(), targets.end(), [this](const FocusTarget& t) { return t.object == m_focus.Get(); });
    // Without a reachable focused button, the first default button in reading order is taken. The
    // UIButton is known to be there, since FocusTargets lists no object without one.
    if (chosen == targets.end())
        chosen = std::find_if(targets.begin(), targets.end(),
            [](const FocusTarget& t) { return t.object->GetComponent<UIButton>()->IsDefault(); });
    if (chosen == targets.end())
        return;
    // The same as a tap: press, release, click.
    GameObject& object = *chosen->object;
    m_focus.Reset();
    SendToComponents(object, [](Component& c) { c.OnPress(true); });
    SendToComponents(object, [](Component& c) { c.OnPress(false); });
    SendToComponents(object, [](Component& c) { c.OnClick(); });
}

} // namespace engine
