#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// Text resources by path: "XML/Grades" is <res>/XML/Grades.xml, <res> being
// Paths::ResourceDir().
class Resources
{
public:
    // The whole file as it is written; none when it is missing or cannot be read.
    static std::optional<std::string> ReadText(std::string_view path);
    // Where ReadText looks for the resource.
    static std::string TextPath(std::string_view path);
};

} // namespace engine
