/*
 * Maps a resource path to an .xml file under the current resource folder and reads it whole, up to
 * a size limit.
 */
#include "engine/Resources.h"

#include "engine/Paths.h"

namespace engine
{

std::string Resources::TextPath(std::string_view path)
{
    return Paths::ResourceDir() + "/" + std::string(path) + ".xml";
}

FileRead Resources::Read(std::string_view path)
{
    return ReadFileLimited(TextPath(path), kMaxTextBytes);
}

std::optional<std::string> Resources::ReadText(std::string_view path)
{
    return Read(path).text;
}

} // namespace engine
