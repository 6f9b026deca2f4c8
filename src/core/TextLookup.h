#pragma once

#include <functional>
#include <string>
#include <string_view>

// How the career model reaches the localised texts without depending on the localisation
// subsystem: LocalizeManager installs its Get here when it starts. Until then (and in tests
// that install nothing) a key reads as itself.
class TextLookup
{
public:
    using Function = std::function<std::string(std::string_view key)>;

    static void Set(Function function);
    static std::string Get(std::string_view key);
    // Back to keys reading as themselves (tests).
    static void Reset();
};
