#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine
{

class World;
class UIWidget;
class UIPanel;
class BoxCollider;

// A node of the scene: a name, an active switch, a transform, owned children and owned
// components. Create objects with World::CreateObject, GameObject::AddChild or from a
// template (World::Instantiate); free them with World::Destroy (end of the frame).
// Raw pointers are fine within a frame; keep an ObjectRef across frames.
class GameObject final : public Object
{
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // "UI Root/CommonPopup(Clone)/btnOk"
    std::string Path() const;

    bool ActiveSelf() const { return m_active; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    // Destroy was asked for; the object goes at the end of the frame.
    bool IsDestroying() const { return m_destroying; }
    // Survives scene loads (World::KeepAcrossScenes); only root objects carry it.
    bool KeptAcrossScenes() const { return m_keepAcrossScenes; }

    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    World& GetWorld() const { return m_world; }

    GameObject* Parent() const { return m_parent; }
    // Moves this object under parent (nullptr: a root of the world), keeping its local
    // transform. Refused (with a warning) for the object itself or one of its descendants.
    void SetParent(GameObject* parent);
    GameObject& AddChild(std::string name);
    std::size_t ChildCount() const { return m_children.size(); }
    GameObject& Child(std::size_t index) const { return *m_children[index]; }
    bool IsChildOf(const GameObject& ancestor) const;

    // A direct child by name, a path of names below this object ("A/B/C"), or the first
    // object of that name anywhere below (depth first). Inactive objects count.
    GameObject* FindChild(std::string_view name) const;
    GameObject* Find(std::string_view path) const;
    GameObject* FindInChildren(std::string_view name) const;

    template <typename T, typename... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <typename T> T* GetComponent() const
    {
        for (const auto& component : m_components)
        {
            if (component->m_retired)
                continue;
            // A class nothing derives from is matched by its type alone, without a cast's search.
            if constexpr (std::is_final_v<T>)
            {
                const Component& held = *component;
                if (typeid(held) == typeid(T))
                    return static_cast<T*>(component.get());
            }
            else if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first.
    template <typename T> T* GetComponentInChildren() const
    {
        if (T* found = GetComponent<T>())
            return found;
        for (const auto& child : m_children)
            if (T* found = child->GetComponentInChildren<T>())
                return found;
        return nullptr;
    }
    template <typename T> void GetComponentsInChildren(std::vector<T*>& out) const
    {
        for (const auto& component : m_components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->m_retired)
                out.push_back(found);
        for (const auto& child : m_children)
            child->GetComponentsInChildren(out);
    }
    std::size_t ComponentCount() const { return m_components.size(); }
    Component& ComponentAt(std::size_t index) const { return *m_components[index]; }

    // What drawing and hit-testing look at, kept as components come and go.
    const std::vector<UIWidget*>& Widgets() const { return m_widgets; }
    UIPanel* Panel() const { return m_panel; }
    BoxCollider* Collider() const { return m_collider; }
    // Colliders on this object and below it: hit-testing passes over subtrees without any.
    int CollidersBelow() const { return m_colliders; }

private:
    friend class World;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(Component& component);
    void Forget(Component& component);
    std::unique_ptr<GameObject> TakeChild(GameObject& child);
    void InsertChild(std::unique_ptr<GameObject> child);
    void SortChildren();
    static void InsertByDepth(std::vector<std::unique_ptr<GameObject>>& children, std::unique_ptr<GameObject> child);
    static void SortByDepth(std::vector<std::unique_ptr<GameObject>>& children);
    void RefreshActiveInHierarchy(std::vector<GameObject*>& changed);
    // Adds count to this object's and its ancestors' collider tallies.
    void CountColliders(int count);

    World& m_world;
    std::string m_name;
    Transform m_transform;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<UIWidget*> m_widgets;
    UIPanel* m_panel = nullptr;
    BoxCollider* m_collider = nullptr;
    int m_colliders = 0;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_destroying = false;
    bool m_retired = false; // being destroyed at the end of the frame
    bool m_keepAcrossScenes = false;
};

} // namespace engine
