#pragma once

#include <functional>
#include <map>

namespace engine
{

class World;

// Scenes by build index. A builder creates the scene's root objects in the world; it runs at
// the end of the frame that asked for the load, after the old scene's objects are gone.
class SceneRegistry
{
public:
    using Builder = std::function<void(World& world)>;

    static SceneRegistry& Instance();

    void Register(int index, Builder builder);
    void Unregister(int index);
    bool Has(int index) const { return m_builders.count(index) != 0; }
    const Builder* Find(int index) const;

private:
    std::map<int, Builder> m_builders;
};

struct SceneRegistration
{
    SceneRegistration(int index, SceneRegistry::Builder builder)
    {
        SceneRegistry::Instance().Register(index, std::move(builder));
    }
};

} // namespace engine
