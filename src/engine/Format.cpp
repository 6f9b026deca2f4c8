/*
 * Turns numbers into display text and fills numbered placeholders in text patterns. Whole values
 * take an integer path and other floating-point values go through std::to_chars, so the text does
 * not depend on the locale. The grouped and short money forms build on the plain ones, and small
 * sums fall back from short to grouped. FormatArgs works on arguments that are already text, so
 * callers convert them first. Nothing here keeps state between calls.
 */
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
// A template so that a float reaches the float overload of std::to_chars; widened to double first,
// it would print the digits of its double.
template <typename T> std::string ShortestText(T value)
{
    // Without this path 100000.0 would read "1e+05", the shorter form that std::to_chars prefers.
    // The finite check and the 1e15 bound keep the cast within long long.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < T(1e15))
        return std::to_string(static_cast<long long>(value));
    char buffer[64];
    // The shortest form of a double takes at most 24 characters, so the buffer always holds it.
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

std::string GroupedNumber(long long value)
{
    const std::string digits = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    std::string out = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i)
    {
        // A comma goes in when the digits left form full groups of three. For "-461236", sign is 1
        // and the comma falls at i = 4 with three digits left; i > sign prevents "-,461,236".
        if (i > sign && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::string GroupedAmount(double value)
{
    // Only whole amounts are grouped: 1234.0 reads "1,234", while 1234.5 reads "1234.5".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return GroupedNumber(static_cast<long long>(value));
    return ToText(value);
}

std::string ShortMoneyText(long long value, MoneyUnits units)
{
    constexpr long long kShortFrom = 100000;
    // Tested on both sides instead of through an absolute value, which the lowest long long does
    // not have.
    if (value > -kShortFrom && value < kShortFrom)
        return GroupedNumber(value);
    const std::string sign = value < 0 ? "-" : "";
    // Negated in unsigned arithmetic so that the lowest long long has a size too.
    const unsigned long long size = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
    struct Unit
    {
        unsigned long long scale;
        const char* suffix;
    };
    // Both lists must run from the largest unit to the smallest, as the first one that fits is
    // taken. Their smallest units lie below kShortFrom, so one fits every sum that gets here.
    static constexpr Unit kThousands[] = { { 1000000000ull, "B" }, { 1000000ull, "M" }, { 1000ull, "K" } };
    static constexpr Unit kTenThousands[] = { { 100000000ull, "억" }, { 10000ull, "만" } };
    const auto pick = [&](const auto& list)
    {
        for (const Unit& unit : list)
        {
            if (size < unit.scale)
                continue;
            const unsigned long long whole = size / unit.scale;
            // One decimal while the whole part is short, as in "21.4M".
            if (whole < 100 && unit.scale >= 1000000ull)
            {
                // Integer division cuts the rest off: 21,480,000 gives whole 21 and 214 % 10 = 4,
                // hence "21.4M". A zero tenth falls through to the plain form, "21M".
                const unsigned long long tenth = size / (unit.scale / 10) % 10;
                if (tenth != 0)
                    return sign + GroupedNumber(static_cast<long long>(whole)) + "." + std::to_string(tenth)
                        + unit.suffix;
            }
            return sign + GroupedNumber(static_cast<long long>(whole)) + unit.suffix;
        }
        return GroupedNumber(value);
    };
    return units == MoneyUnits::TenThousands ? pick(kTenThousands) : pick(kThousands);
}

// Copies the pattern in one pass and replaces each valid placeholder. Inserted values are not
// scanned again, so braces inside an argument stay plain text.
std::string FormatArgs(std::string_view pattern, std::span<const std::string> args)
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
        // Without a colon the count is npos, which takes the whole inside as the index.
        const std::string_view indexText = inside.substr(0, colon);
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must use up all its text, so "{1x}" and "{}" are kept as written.
        const bool validIndex = ec == std::errc() && end == indexText.data() + indexText.size() && !indexText.empty();
        if (!validIndex || index >= args.size())
        {
            out.append(pattern.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        const std::string& value = args[index];
        const std::string_view width = colon == std::string_view::npos ? std::string_view {} : inside.substr(colon + 1);
        // A width counts only when it is all zeros; after any other text behind the colon the
        // value goes in unpadded.
        if (!width.empty() && width.find_first_not_of('0') == std::string_view::npos)
        {
            // The sign is written before the padding and not counted as a digit: "-5" with "000"
            // gives "-005".
            const bool negative = !value.empty() && value[0] == '-';
            const std::size_t digits = value.size() - (negative ? 1 : 0);
            if (negative)
                out += '-';
            if (digits < width.size())
                out.append(width.size() - digits, '0');
            out.append(value, negative ? 1 : 0);
        }
        else
            out += value;
        i = close + 1;
    }
    return out;
}

} // namespace engine
