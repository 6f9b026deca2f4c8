/*
 * Keeps scene builders in a map by build index; registering an index again replaces its builder,
 * and the pointer from Find holds until Unregister drops that index.
 */
#include "engine/scene/SceneRegistry.h"

namespace engine
{

SceneRegistry& SceneRegistry::Instance()
{
    static SceneRegistry registry;
    return registry;
}

void SceneRegistry::Register(int index, Builder builder)
{
    m_builders[index] = std::move(builder);
}

void SceneRegistry::Unregister(int index)
{
    m_builders.erase(index);
}

const SceneRegistry::Builder* SceneRegistry::Find(int index) const
{
    const auto it = m_builders.find(index);
    return it == m_builders.end() ? nullptr : &it->second;
}

} // namespace engine
