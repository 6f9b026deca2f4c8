/*
 * Maps resource paths to builder functions and derives a copy's name from its path; a lookup must
 * match the whole path exactly, case included.
 */
#include "engine/scene/TemplateRegistry.h"

#include "engine/SortedKeys.h"

namespace engine
{

TemplateRegistry& TemplateRegistry::Instance()
{
    static TemplateRegistry registry;
    return registry;
}

void TemplateRegistry::Register(std::string path, Builder builder)
{
    m_builders[std::move(path)] = std::move(builder);
}

void TemplateRegistry::Unregister(std::string_view path)
{
    if (auto it = m_builders.find(std::string(path)); it != m_builders.end())
        m_builders.erase(it);
}

const TemplateRegistry::Builder* TemplateRegistry::Find(std::string_view path) const
{
    const auto it = m_builders.find(std::string(path));
    return it == m_builders.end() ? nullptr : &it->second;
}

std::string TemplateRegistry::TemplateName(std::string_view path)
{
    // Only the last part counts: "Prefabs/UI/Work" gives "Work", and a path without a slash is
    // taken whole.
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> TemplateRegistry::Paths() const
{
    return SortedKeys(m_builders);
}

} // namespace engine
