#pragma once

#include "engine/storage/FileRead.h"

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
    // The largest text resource read: far above every table the game ships.
    static constexpr std::size_t kMaxTextBytes = 16u << 20;

    // The whole file as it is written, or why not (missing, a folder, larger than
    // kMaxTextBytes, ...). The size is checked before anything is read.
    static FileRead Read(std::string_view path);
    // The same, none when it cannot be read.
    static std::optional<std::string> ReadText(std::string_view path);
    // Where ReadText looks for the resource.
    static std::string TextPath(std::string_view path);
};

} // namespace engine
