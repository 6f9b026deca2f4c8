#include "core/SaveDocument.h"

#include "core/Overloaded.h"
#include "core/SaveField.h"
#include "core/TextParse.h"

#include <cstdio>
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
    return {};
}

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
} // namespace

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
    out += inPlayer ? "}}" : "}";
    return out;
}

std::optional<SaveState> SaveDocument::Read(std::string_view text)
{
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    static const nlohmann::json kNoPlayer = nlohmann::json::object();
    const auto player = document.find("player");
    const nlohmann::json& playerObject = player != document.end() && player->is_object() ? *player : kNoPlayer;
    SaveState state;
    for (const SaveField& field : SaveFields())
        if (field.inDocument)
            ReadMember(field, field.inPlayer ? playerObject : document, state);
    return state;
}
