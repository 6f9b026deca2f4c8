/*
 * Percent-encodes text byte by byte for queries and file addresses, which share one encoder and
 * differ in whether '/' is kept.
 */
#include "engine/services/Url.h"

#include <cctype>

namespace engine::services
{
namespace
{
bool IsUnreserved(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string Encode(std::string_view text, bool keepSlash)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text)
    {
        // A negative char would be invalid for isalnum and as a table index. Byte 0xC3 gives
        // indexes 12 and 3, hence "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c) || (keepSlash && c == '/'))
            out += ch;
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

} // namespace

std::string UrlEncode(std::string_view text)
{
    return Encode(text, false);
}

std::string FileUrl(std::string_view absolutePath)
{
    return "file://" + Encode(absolutePath, true);
}

} // namespace engine::services
