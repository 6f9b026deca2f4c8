#pragma once

#include "engine/scene/Object.h"

#include <memory>

// A non-owning reference to a registered object. Scene objects (engine components) go with
// their scene; the reference then reads as null instead of dangling, as the registries expect.
// Objects that are not scene objects must unregister themselves before they go.
template <typename T> class ListenerRef
{
public:
    explicit ListenerRef(T* object)
        : m_object(object)
    {
        if (const auto* sceneObject = dynamic_cast<const engine::Object*>(object))
            m_life = sceneObject->Life();
    }

    T* Get() const { return m_life && !m_life->alive ? nullptr : m_object; }

private:
    T* m_object;
    std::shared_ptr<engine::ObjectLife> m_life;
};
