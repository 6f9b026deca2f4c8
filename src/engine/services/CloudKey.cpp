/*
 * Checks a key's length and characters before it is used as a file name; 128 characters still
 * pass.
 */
#include "engine/services/CloudKey.h"

namespace engine::services
{
namespace
{
constexpr std::size_t kMaxKeyLength = 128;

// Plain ASCII ranges, so the locale has no say and accented letters fail.
bool IsKeyChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
        || c == '.';
}
} // namespace

bool IsValidCloudKey(std::string_view key)
{
    if (key.empty() || key.size() > kMaxKeyLength || key.front() == '.')
        return false;
    for (const char c : key)
        if (!IsKeyChar(c))
            return false;
    return true;
}

} // namespace engine::services
