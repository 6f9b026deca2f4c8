#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Fills the game's text patterns: "{0}", "{1}", and "{0:00}" (zero-padded to as many
// digits as there are zeros). A placeholder without an argument, or an unclosed brace,
// is kept as written so that a faulty text still shows.
std::string FormatArgs(std::string_view pattern, std::span<const std::string> args);
inline std::string FormatArgs(std::string_view pattern, std::initializer_list<std::string> args)
{
    return FormatArgs(pattern, std::span<const std::string>(args.begin(), args.size()));
}

inline std::string ToText(std::string_view value)
{
    return std::string(value);
}
inline std::string ToText(const std::string& value)
{
    return value;
}
inline std::string ToText(const char* value)
{
    return value;
}
std::string ToText(long long value);
inline std::string ToText(int value)
{
    return ToText(static_cast<long long>(value));
}
inline std::string ToText(long value)
{
    return ToText(static_cast<long long>(value));
}
inline std::string ToText(unsigned value)
{
    return ToText(static_cast<long long>(value));
}
// Floats as the shortest text that reads back the same ("2.5", "10"); a float at its own
// precision, so 99.9f reads "99.9" and not the digits of its double.
std::string ToText(double value);
std::string ToText(float value);

// Numbers as every label shows them, money above all: digits grouped by thousands
// ("461,236", "-1,200"). An amount with a fraction (a table's float can hold one) keeps its
// digits after the point.
std::string GroupedNumber(long long value);
std::string GroupedAmount(double value);

// Where room is short, a large sum in the units of its language, cut down (never rounded
// up, so it never shows more than there is): "461K", "21.4M" in thousands and millions;
// "46만", "21억" in tens of thousands and hundreds of millions. Sums under 100,000 read in full.
enum class MoneyUnits
{
    Thousands,
    TenThousands,
};
std::string ShortMoneyText(long long value, MoneyUnits units);

template <typename... Args> std::string Format(std::string_view pattern, const Args&... args)
{
    const std::array<std::string, sizeof...(Args)> texts { ToText(args)... };
    return FormatArgs(pattern, texts);
}

} // namespace engine
