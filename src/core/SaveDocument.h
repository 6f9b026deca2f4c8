#pragma once

#include "core/SaveState.h"

#include <optional>
#include <string>
#include <string_view>

// The cloud save document before its encryption: one JSON object, every value a string,
// members in the saved game's order, written on one line with ", " between members.
class SaveDocument
{
public:
    static std::string Write(const SaveState& state);
    // None unless the text is a JSON object. A member that is missing or unreadable reads
    // as 0, false or the empty text.
    static std::optional<SaveState> Read(std::string_view text);
    // Why the document holds no career the game can play, as one line naming the member
    // ("player.money: \"abc\" is not a whole number"): a member not of its kind, a number
    // outside what a career can hold, a date that is no date, no "player" object. None when
    // every member is good; the tables' own limits are the registry's to check.
    static std::optional<std::string> Check(std::string_view text);
};
