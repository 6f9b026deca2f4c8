#pragma once

#include <memory>

namespace engine
{

// Shared between an object and every ObjectRef to it; cleared when the object is freed.
struct ObjectLife
{
    bool alive = true;
};

// Base of game objects and components: anything a weak ObjectRef may point at.
class Object
{
public:
    Object()
        : m_life(std::make_shared<ObjectLife>())
    {
    }
    virtual ~Object() { m_life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectLife>& Life() const { return m_life; }

private:
    std::shared_ptr<ObjectLife> m_life;
};

} // namespace engine
