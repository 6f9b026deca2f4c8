/*
 * Turns the game's text forms into numbers, times and lists, and writes floats back as text.
 * ParseDecimalInt is the shared base: ParseDateTime and the two list parsers cut their text with
 * Split and pass the pieces to it. Text that does not fit is reported by an empty optional, or by
 * false with a reason in error. No state is kept between calls.
 */
#include "core/TextParse.h"

#include <charconv>
#include <cmath>

namespace TextParse
{

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The parts are views into the caller's text and are valid only as long as it is. A separator at
// the end leaves a last empty part, so "a," gives "a" and "", and an empty text gives one empty
// part.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true)
    {
        const auto at = text.find(separator, start);
        if (at == std::string_view::npos)
        {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<int> ParseDecimalInt(std::string_view text)
{
    text = Trim(text);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // The whole text has to be used up: "12.5" stops at the point and is refused, and 2147483648
    // fails with a range error in ec.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<float> ParseDecimalFloat(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // This scan lets through only digits, one point and a leading minus, which keeps out words
    // such as "inf" and "nan" that from_chars would accept.
    std::size_t i = text.front() == '-' ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    // from_chars reads the same whatever the process locale says about decimal points.
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // The limit of 3.0e38 lies below the largest float, about 3.4e38, so the narrowing cast below
    // cannot overflow.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || std::fabs(value) > 3.0e38)
        return std::nullopt;
    return static_cast<float>(value);
}

std::optional<bool> ParseBoolWord(std::string_view text)
{
    // Only a is lowered, so b must be given in lower case.
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
        {
            char c = a[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != b[i])
                return false;
        }
        return true;
    };
    if (equalsIgnoringCase(text, "true"))
        return true;
    if (equalsIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

std::optional<engine::DateTime> ParseDateTime(std::string_view text)
{
    const auto parts = Split(text, ':');
    int numbers[6] = {};
    // Parts after the sixth are ignored.
    if (parts.size() < 6)
        return std::nullopt;
    for (std::size_t i = 0; i < 6; ++i)
    {
        const auto number = ParseDecimalInt(parts[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return engine::DateTime::FromCivil(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

std::string FloatToText(float value)
{
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    // Seven significant digits, then written out plainly with as few decimals as keep them.
    auto written
        = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 7);
    double rounded = 0.0;
    std::from_chars(buffer, written.ptr, rounded);
    // Rounding first drops the float's noise: 99.9f is about 99.9000015 as a double and becomes
    // 99.9. With 0 decimals that writes "100", which does not read back as 99.9; with 1 it writes
    // "99.9" and the loop stops. The longest result, a sign and "0." with 45 decimals, fits the
    // buffer.
    for (int decimals = 0; decimals <= 45; ++decimals)
    {
        written = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
        double back = 0.0;
        std::from_chars(buffer, written.ptr, back);
        if (back == rounded)
            break;
    }
    std::string text(buffer, written.ptr);
    // Negative zero, which compares equal to zero, comes out of the loop as "-0".
    if (text == "-0")
        text = "0";
    return text;
}

// Entries added before a bad one stay in out when this returns false, so the list is complete only
// on true.
bool ParseRewardList(std::string_view text, bool halfRule, RewardList& out, std::string& error)
{
    out.Clear();
    if (Trim(text).empty())
        return true;
    for (std::string_view entry : Split(text, ','))
    {
        // The first "=" divides the entry, so "1=2=3" has the amount "2=3" and is refused.
        const auto equals = entry.find('=');
        if (equals == std::string_view::npos)
            continue;
        const auto key = ParseDecimalInt(entry.substr(0, equals));
        const auto amount = ParseDecimalInt(entry.substr(equals + 1));
        if (!key || !amount)
        {
            error = "entry \"" + std::string(Trim(entry)) + "\" is not a decimal key=value";
            return false;
        }
        const float value = (halfRule && *amount == 55) ? 0.5f : static_cast<float>(*amount);
        if (!out.Add(*key, value))
        {
            error = "key " + std::to_string(*key) + " is written twice";
            return false;
        }
    }
    return true;
}

bool ParseGradeList(std::string_view text, std::vector<int>& out, std::string& error)
{
    out.clear();
    // Needed because Split gives one empty part for an empty text, which ParseDecimalInt would
    // refuse. An empty part inside a list, as in "1,,2", is still an error.
    if (Trim(text).empty())
        return true;
    for (std::string_view part : Split(text, ','))
    {
        const auto grade = ParseDecimalInt(part);
        if (!grade)
        {
            error = "grade \"" + std::string(Trim(part)) + "\" is not a decimal integer";
            return false;
        }
        out.push_back(*grade);
    }
    return true;
}

} // namespace TextParse
