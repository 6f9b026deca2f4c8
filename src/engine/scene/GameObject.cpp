/*
 * Keeps the tree of game objects: who owns whom, the depth order of siblings, which objects are
 * active, and quick access to widgets, panel and collider. An object is owned by its parent's
 * child list or by the world's container of roots, and SetParent moves that ownership between
 * them. Activity is first settled for a whole subtree and then reported to the world in one list.
 * Attach and Forget keep the shortcuts and the collider tallies of all ancestors in step with the
 * components.
 */
#include "engine/scene/GameObject.h"

#include "engine/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace engine
{

namespace
{
using Children = std::vector<std::unique_ptr<GameObject>>;

// Moves the child's ownership out before erasing its slot, so the object survives the removal;
// nullptr if it is not in the list.
std::unique_ptr<GameObject> Take(Children& children, GameObject& child)
{
    const auto it = std::find_if(
        children.begin(), children.end(), [&](const std::unique_ptr<GameObject>& c) { return c.get() == &child; });
    if (it == children.end())
        return nullptr;
    auto owned = std::move(*it);
    children.erase(it);
    return owned;
}
} // namespace

// Children stay sorted by depth; equal depths keep the order they came in.
void GameObject::InsertByDepth(Children& children, std::unique_ptr<GameObject> child)
{
    const int depth = child->GetTransform().Depth();
    // Finds the first sibling with a greater depth: among 0, 5, 5, 9 a new 5 goes to index 3. This
    // relies on the list being sorted already.
    const auto at = std::upper_bound(children.begin(), children.end(), depth,
        [](int d, const std::unique_ptr<GameObject>& other) { return d < other->GetTransform().Depth(); });
    children.insert(at, std::move(child));
}

void GameObject::SortByDepth(Children& children)
{
    std::stable_sort(children.begin(), children.end(),
        [](const auto& a, const auto& b) { return a->GetTransform().Depth() < b->GetTransform().Depth(); });
}

GameObject::GameObject(World& world, std::string name)
    : m_world(world)
    , m_name(std::move(name))
    , m_transform(*this)
{
}

GameObject::~GameObject()
{
    // Children and components go while this object is still whole.
    m_children.clear();
    // The shortcuts are cleared first, so none points at a freed component while the components
    // are destroyed.
    m_widgets.clear();
    m_panel = nullptr;
    m_collider = nullptr;
    for (auto& component : m_components)
        m_world.Unlist(*component); // even one added while the object was going
    m_components.clear();
}

std::string GameObject::Path() const
{
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void GameObject::SetActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    m_world.NotePictureChange();
    // The world is told only after every flag below is settled, so it never sees a half-updated
    // subtree.
    std::vector<GameObject*> changed;
    RefreshActiveInHierarchy(changed);
    m_world.OnActiveChanged(changed);
}

void GameObject::RefreshActiveInHierarchy(std::vector<GameObject*>& changed)
{
    const bool now = m_active && (!m_parent || m_parent->m_activeInHierarchy);
    // Descendants depend on what is above them only through this flag, so if it is unchanged the
    // walk can stop here.
    if (now == m_activeInHierarchy)
        return;
    m_activeInHierarchy = now;
    // Parents enter the list before their children.
    changed.push_back(this);
    for (auto& child : m_children)
        child->RefreshActiveInHierarchy(changed);
}

void GameObject::CountColliders(int count)
{
    if (count == 0)
        return;
    // Starts at this object itself; a negative count takes colliders away.
    for (GameObject* at = this; at; at = at->m_parent)
        at->m_colliders += count;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    // The object does not count as its own child, which is why SetParent tests for that case
    // separately.
    for (const GameObject* p = m_parent; p; p = p->m_parent)
        if (p == &ancestor)
            return true;
    return false;
}

void GameObject::SetParent(GameObject* parent)
{
    if (parent == m_parent)
        return;
    // A cycle would cut the subtree off from the world and make the walks up through m_parent
    // endless.
    if (parent && (parent == this || parent->IsChildOf(*this)))
    {
        Log::Warning("GameObject:: SetParent - parent is the object or below it. name: " + m_name);
        return;
    }
    m_world.NotePictureChange();
    // Must run while m_parent still names the old container. Until InsertByDepth, self is the
    // object's only owner.
    auto self = Take(m_world.Container(m_parent), *this);
    // The whole subtree's tally moves along: with 3 colliders in it, the old ancestors lose 3 and
    // the new ones gain 3, while this object's own count stays.
    if (m_parent)
        m_parent->CountColliders(-m_colliders);
    m_parent = parent;
    if (parent)
        parent->CountColliders(m_colliders);
    if (parent)
        m_keepAcrossScenes = false;
    InsertByDepth(m_world.Container(parent), std::move(self));
    std::vector<GameObject*> changed;
    // Needs the new m_parent, since moving under an inactive parent, or out from under one, can
    // change the whole subtree.
    RefreshActiveInHierarchy(changed);
    m_world.OnActiveChanged(changed);
}

GameObject& GameObject::AddChild(std::string name)
{
    return m_world.CreateObject(std::move(name), this);
}

void GameObject::InsertChild(std::unique_ptr<GameObject> child)
{
    child->m_parent = this;
    InsertByDepth(m_children, std::move(child));
}

std::unique_ptr<GameObject> GameObject::TakeChild(GameObject& child)
{
    return Take(m_children, child);
}

void GameObject::SortChildren()
{
    m_world.NotePictureChange();
    SortByDepth(m_children);
}

GameObject* GameObject::FindChild(std::string_view name) const
{
    for (const auto& child : m_children)
        if (child->m_name == name)
            return child.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* at = this;
    // Takes one name per turn: "A/B" looks up "A", then "B", then the path is empty. A missing
    // name makes at null and ends the loop.
    while (at && !path.empty())
    {
        const auto slash = path.find('/');
        at = at->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and gives nullptr, not the object itself.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

GameObject* GameObject::FindInChildren(std::string_view name) const
{
    for (const auto& child : m_children)
    {
        // Each child is tested before its descendants, and those before the next sibling.
        if (child->m_name == name)
            return child.get();
        if (GameObject* found = child->FindInChildren(name))
            return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    // The reference stays valid after the move into m_components, since only the pointer moves.
    Component& c = *component;
    c.m_gameObject = this;
    c.m_world = &m_world;
    if (auto* widget = dynamic_cast<UIWidget*>(&c))
        m_widgets.push_back(widget);
    // The first panel stays the shortcut; later ones only wait in m_components.
    if (auto* panel = dynamic_cast<UIPanel*>(&c); panel && !m_panel)
        m_panel = panel;
    if (auto* collider = dynamic_cast<BoxCollider*>(&c))
    {
        // Every collider is tallied, even when another one already is the shortcut.
        CountColliders(1);
        if (!m_collider)
            m_collider = collider;
    }
    m_components.push_back(std::move(component));
    m_world.NotePictureChange();
    // Comes last, when the back pointers, shortcuts and ownership are all in place.
    m_world.OnAttached(c);
}

void GameObject::Forget(Component& component)
{
    m_world.NotePictureChange();
    m_widgets.erase(std::remove(m_widgets.begin(), m_widgets.end(), &component), m_widgets.end());
    if (m_panel == &component)
        m_panel = nullptr;
    if (m_collider == &component)
        m_collider = nullptr;
    // The cast needs a living component, so Forget has to run before it is destroyed.
    if (dynamic_cast<BoxCollider*>(&component))
        CountColliders(-1);
    // Another panel or collider of the object takes over.
    for (const auto& other : m_components)
    {
        // The component is still in the list at this point, so it is skipped by address, and
        // retired ones may not take over either.
        if (other.get() == &component || other->m_retired)
            continue;
        if (!m_panel)
            m_panel = dynamic_cast<UIPanel*>(other.get());
        if (!m_collider)
            m_collider = dynamic_cast<BoxCollider*>(other.get());
    }
}

std::unique_ptr<Component> GameObject::Detach(Component& component)
{
    // Shortcuts and tallies go first; then ownership passes to the caller, who decides how long
    // the component lives.
    Forget(component);
    const auto it = std::find_if(m_components.begin(), m_components.end(),
        [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it == m_components.end())
        return nullptr;
    auto owned = std::move(*it);
    m_components.erase(it);
    return owned;
}

} // namespace engine
