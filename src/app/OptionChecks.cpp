/*
 * Builds CLI11 validators, whose functions return an empty string to accept a value and the error
 * text to refuse it.
 */
#include "app/OptionChecks.h"

#include <charconv>
#include <cstdint>

CLI::Validator NotEmptyPath()
{
    return CLI::Validator([](const std::string& input)
        { return input.empty() ? std::string("the name is empty (is a shell variable unset?)") : std::string(); },
        "PATH");
}

CLI::Validator SeedNumber()
{
    return CLI::Validator(
        [](const std::string& input)
        {
            std::uint64_t seed = 0;
            // 18446744073709551616 is all digits but one too large: from_chars reports it as out
            // of range, and ec refuses it.
            const bool digits = !input.empty() && input.find_first_not_of("0123456789") == std::string::npos;
            const auto [end, ec] = std::from_chars(input.data(), input.data() + input.size(), seed);
            if (digits && ec == std::errc() && end == input.data() + input.size())
                return std::string();
            return "Value " + input + " is not a whole number from 0 to 18446744073709551615";
        },
        "UINT64");
}
