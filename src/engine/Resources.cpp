#include "engine/Resources.h"

#include "engine/Paths.h"

#include <fstream>
#include <sstream>

namespace engine
{

std::string Resources::TextPath(std::string_view path)
{
    return Paths::ResourceDir() + "/" + std::string(path) + ".xml";
}

std::optional<std::string> Resources::ReadText(std::string_view path)
{
    std::ifstream file(TextPath(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return text.str();
}

} // namespace engine
