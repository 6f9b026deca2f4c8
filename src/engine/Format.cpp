#include "engine/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine
{

std::string ToText(long long value)
{
    return std::to_string(value);
}

namespace
{
template <typename T> std::string ShortestText(T value)
{
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < T(1e15))
        return std::to_string(static_cast<long long>(value));
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
} // namespace

std::string ToText(double value)
{
    return ShortestText(value);
}

std::string ToText(float value)
{
    return ShortestText(value);
}

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size())
    {
        const char c = pattern[i];
        if (c != '{')
        {
            out += c;
            ++i;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos)
        {
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        const bool validIndex = ec == std::errc() && end == indexText.data() + indexText.size() && !indexText.empty();
        if (!validIndex || index >= args.size())
        {
            out.append(pattern.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string value = args[index];
        if (colon != std::string_view::npos)
        {
            const std::string_view pattern = inside.substr(colon + 1);
            const bool zeros = !pattern.empty() && pattern.find_first_not_of('0') == std::string_view::npos;
            if (zeros)
            {
                const bool negative = !value.empty() && value[0] == '-';
                std::string digits = negative ? value.substr(1) : value;
                if (digits.size() < pattern.size())
                    digits.insert(0, pattern.size() - digits.size(), '0');
                value = negative ? "-" + digits : digits;
            }
        }
        out += value;
        i = close + 1;
    }
    return out;
}

} // namespace engine
