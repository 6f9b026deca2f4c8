#pragma once

// The browser build's C++ library (emscripten's libc++ 13) converts only integers with
// std::to_chars and std::from_chars. These give it the floating-point forms the game uses, over
// the C library, whose locale in the browser is always "C". The build includes this first in
// every file (cmake/Web.cmake).
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std
{

namespace orlumet_float_chars
{
inline to_chars_result Written(char* first, char* last, int n)
{
    if (n < 0 || n >= last - first)
        return { last, errc::value_too_large };
    return { first + n, errc() };
}

// The shortest text that reads back as the same value.
template <typename T> to_chars_result Shortest(char* first, char* last, T value, int maxDigits)
{
    for (int digits = 1; digits < maxDigits; ++digits)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (static_cast<T>(std::strtod(buffer, nullptr)) == value)
            return Written(first, last, std::snprintf(first, last - first, "%s", buffer));
    }
    return Written(first, last, std::snprintf(first, last - first, "%.*g", maxDigits, static_cast<double>(value)));
}
} // namespace orlumet_float_chars

inline to_chars_result to_chars(char* first, char* last, double value)
{
    return orlumet_float_chars::Shortest(first, last, value, 17);
}

inline to_chars_result to_chars(char* first, char* last, float value)
{
    return orlumet_float_chars::Shortest(first, last, value, 9);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision)
{
    const char* spec = format == chars_format::fixed ? "%.*f" : format == chars_format::scientific ? "%.*e" : "%.*g";
    return orlumet_float_chars::Written(first, last, std::snprintf(first, last - first, spec, precision, value));
}

namespace orlumet_float_chars
{
template <typename T> from_chars_result Read(const char* first, const char* last, T& value, chars_format format)
{
    const std::string text(first, last);
    // from_chars takes no sign but '-', no spaces and, for the fixed form, no exponent.
    if (text.empty() || text[0] == '+' || text[0] == ' '
        || (format == chars_format::fixed && text.find_first_of("eExXpP") != std::string::npos))
        return { first, errc::invalid_argument };
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return { first, errc::invalid_argument };
    value = static_cast<T>(read);
    return { first + (end - text.c_str()), errc() };
}
} // namespace orlumet_float_chars

inline from_chars_result from_chars(
    const char* first, const char* last, double& value, chars_format format = chars_format::general)
{
    return orlumet_float_chars::Read(first, last, value, format);
}

inline from_chars_result from_chars(
    const char* first, const char* last, float& value, chars_format format = chars_format::general)
{
    return orlumet_float_chars::Read(first, last, value, format);
}

} // namespace std
