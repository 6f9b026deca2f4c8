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

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}
} // namespace

std::string UrlEncode(std::string_view text)
{
    return Encode(text, false);
}

bool IsOpenableUrl(std::string_view url)
{
    for (const char ch : url)
    {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f)
            return false;
    }
    for (const std::string_view scheme : { "http://", "https://" })
        if (StartsWithNoCase(url, scheme))
            return url.size() > scheme.size();
    return StartsWithNoCase(url, "mailto:") && url.size() > 7;
}

std::string FileUrl(std::string_view absolutePath)
{
    return "file://" + Encode(absolutePath, true);
}

} // namespace engine::services
