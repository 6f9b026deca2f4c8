#pragma once

#include "engine/scene/Object.h"

#include <memory>
#include <type_traits>

namespace engine
{

// A weak handle to a game object or component. It answers null once the object has been
// freed (at the end of the frame of its Destroy), so it is safe to keep across frames.
template <typename T> class ObjectRef
{
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) { }
    ObjectRef(T* object)
        : m_object(object)
        , m_life(object ? object->Life() : nullptr)
    {
    }
    ObjectRef(T& object)
        : ObjectRef(&object)
    {
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ObjectRef(const ObjectRef<U>& other)
        : ObjectRef(other.Get())
    {
    }

    T* Get() const { return m_life && m_life->alive ? m_object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset()
    {
        m_object = nullptr;
        m_life.reset();
    }

    // Two refs are equal when they point at the same live object (or both at none).
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_object = nullptr;
    std::shared_ptr<ObjectLife> m_life;
};

} // namespace engine
