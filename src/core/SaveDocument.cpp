/*
 * Turns a SaveState into the JSON text of a save document, reads such a text back, and explains
 * why a text is unfit to load. All three walk the table from SaveFields(), whose entries give a
 * member's key, its place inside or outside the "player" object and a typed pointer into
 * SaveState. Read is lenient and fills gaps with zero values, while Check reports the first bad
 * member, so a caller that needs a playable career has to ask Check as well.
 */
#include "core/SaveDocument.h"

#include "core/Overloaded.h"
#include "core/SaveField.h"
#include "core/TextParse.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace
{
// A backslash before a backslash or a quotation mark, the short forms for backspace, form
// feed, line feed, carriage return and tab; other control characters as \u00XX, so that
// every reader can parse what we write.
void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text)
    {
        switch (c)
        {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            }
            else
                out += c;
        }
    }
    out += '"';
}

std::string ValueText(const SaveField& field, const SaveState& state)
{
    // The key is still written, with an empty value, so the member keeps its place in the
    // document.
    if (field.blankInDocument)
        return {};
    return std::visit(
        Overloaded {
            [](std::monostate) { return std::string(); },
            [&](int SaveState::*m) { return std::to_string(state.*m); },
            [&](float SaveState::*m) { return TextParse::FloatToText(state.*m); },
            [&](bool SaveState::*m) { return std::string(state.*m ? "true" : "false"); },
            [&](std::string SaveState::*m) { return state.*m; },
        },
        field.member);
}

// The text of a member as written, or "" when it is missing; numbers and bools written
// without quotes by another writer are taken as their text.
std::string MemberText(const nlohmann::json& object, std::string_view name)
{
    const auto it = object.find(name);
    if (it == object.end())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number() || it->is_boolean())
        return it->dump();
    // Null, arrays and objects end here and look the same as a missing member, which is why
    // CheckMember tests the kind before asking for the text.
    return {};
}

// Each member is assigned even when its text is missing or unreadable, so the initial values of
// SaveState never survive for members of the document.
void ReadMember(const SaveField& field, const nlohmann::json& object, SaveState& state)
{
    const std::string text = MemberText(object, field.key);
    std::visit(
        Overloaded {
            [](std::monostate) {},
            [&](int SaveState::*m) { state.*m = TextParse::ParseDecimalInt(text).value_or(0); },
            [&](float SaveState::*m) { state.*m = TextParse::ParseDecimalFloat(text).value_or(0.0f); },
            [&](bool SaveState::*m) { state.*m = TextParse::ParseBoolWord(text).value_or(false); },
            [&](std::string SaveState::*m) { state.*m = text; },
        },
        field.member);
}
// The smallest and largest value of the numbers a career can hold; every other number of
// the document is from 0 up.
struct NumberRange
{
    std::string_view key;
    int min;
    int max;
};
constexpr NumberRange kRanges[] = {
    { "level", 1, std::numeric_limits<int>::max() },
    { "grade", 1, 12 },
    { "highScoreGrade", 1, 12 },
    { "backgroundImgNum", 1, 6 },
};

// These members are plain strings in SaveState, so their type does not show that they hold dates;
// a new date member has to be named here to be checked.
bool IsDateTimeMember(std::string_view key)
{
    return key == "saveTime" || key == "adventureChargeTime" || key == "adventureADChargeTime"
        || key == "partTimeJobChargeTime";
}

// Shortens a bad value to its first 40 bytes, and the escaping keeps line breaks in it from
// splitting the one-line message.
std::string Quoted(std::string_view text)
{
    std::string out;
    AppendQuoted(out, text.size() > 40 ? std::string(text.substr(0, 40)) + "..." : std::string(text));
    return out;
}

// What is wrong with one member's text, or none.
std::optional<std::string> CheckMember(const SaveField& field, const nlohmann::json& object)
{
    const auto it = object.find(field.key);
    const bool missing = it == object.end();
    if (!missing && !it->is_string() && !it->is_number() && !it->is_boolean())
        return std::string("is not a text");
    const std::string text = MemberText(object, field.key);
    if (std::holds_alternative<int SaveState::*>(field.member))
    {
        const auto number = TextParse::ParseDecimalInt(text);
        if (!missing && !number)
            return Quoted(text) + " is not a whole number from -2147483648 to 2147483647";
        // A missing number counts as 0, the value Read would give it, and is a problem only where
        // 0 is out of range: a missing "level" is reported, a missing member with the default
        // range passes. A "grade" of 13 gives "13" is outside 1 to 12.
        const int value = number.value_or(0);
        NumberRange range { field.key, 0, std::numeric_limits<int>::max() };
        for (const NumberRange& r : kRanges)
            if (r.key == field.key)
                range = r;
        if (value >= range.min && value <= range.max)
            return std::nullopt;
        if (missing)
            return std::string("is missing");
        return Quoted(text) + " is outside " + std::to_string(range.min) + " to " + std::to_string(range.max);
    }
    if (std::holds_alternative<float SaveState::*>(field.member))
    {
        const auto number = TextParse::ParseDecimalFloat(text);
        if (!missing && !number)
            return Quoted(text) + " is not a decimal number";
        // A missing float has no number and passes, since it reads as 0.
        if (number && (!std::isfinite(*number) || *number < 0.0f))
            return Quoted(text) + " is not a number of 0 or more";
        return std::nullopt;
    }
    if (std::holds_alternative<bool SaveState::*>(field.member))
    {
        if (!missing && !TextParse::ParseBoolWord(text))
            return Quoted(text) + " is neither true nor false";
        return std::nullopt;
    }
    // An empty date is accepted, so only a text that is present and cannot be parsed is reported.
    if (IsDateTimeMember(field.key) && !text.empty() && !TextParse::ParseDateTime(text))
        return Quoted(text) + " is not a date and time (year:month:day:hour:minute:second)";
    return std::nullopt;
}
} // namespace

// Opens and closes the "player" object whenever inPlayer changes between two written fields. The
// player fields must therefore stand together in the table, or a second "player" key would be
// written. For example, a, then b in the player, then c gives {"a":"1", "player":{"b":"2"},
// "c":"3"}.
std::string SaveDocument::Write(const SaveState& state)
{
    std::string out;
    out.reserve(2048);
    out += '{';
    bool inPlayer = false;
    bool first = true;
    for (const SaveField& field : SaveFields())
    {
        if (!field.inDocument)
            continue;
        if (field.inPlayer != inPlayer)
        {
            if (field.inPlayer)
            {
                out += first ? "" : ", ";
                out += "\"player\":{";
                // The first member inside the new object takes no separator. After the closing
                // brace the flag is already false, so the next outer member gets its comma.
                first = true;
            }
            else
                out += '}';
            inPlayer = field.inPlayer;
        }
        out += first ? "" : ", ";
        first = false;
        AppendQuoted(out, field.key);
        out += ':';
        AppendQuoted(out, ValueText(field, state));
    }
    // When the last written field belongs to the player, both objects are still open.
    out += inPlayer ? "}}" : "}";
    return out;
}

std::optional<SaveState> SaveDocument::Read(std::string_view text)
{
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    // Stands in for a missing or mistyped "player", so its fields read as zero values and the
    // outer members are still used. It is static so that the reference below can bind to it
    // without a copy.
    static const nlohmann::json kNoPlayer = nlohmann::json::object();
    const auto player = document.find("player");
    const nlohmann::json& playerObject = player != document.end() && player->is_object() ? *player : kNoPlayer;
    SaveState state;
    for (const SaveField& field : SaveFields())
        if (field.inDocument)
            ReadMember(field, field.inPlayer ? playerObject : document, state);
    return state;
}

std::optional<std::string> SaveDocument::Check(std::string_view text)
{
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::string("it is not a JSON object");
    const auto player = document.find("player");
    if (player == document.end() || !player->is_object())
        return std::string("it has no \"player\" object");
    for (const SaveField& field : SaveFields())
    {
        // Fields written blank are skipped because their empty text would fail as a number or a
        // bool, and Check would then refuse documents that Write itself made.
        if (!field.inDocument || field.blankInDocument)
            continue;
        if (const auto problem = CheckMember(field, field.inPlayer ? *player : document))
            return (field.inPlayer ? "player." : "") + std::string(field.key) + ": " + *problem;
    }
    return std::nullopt;
}
