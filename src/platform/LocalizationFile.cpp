/*
 * Turns the localisation XML into a list of numbered entries, with pugixml doing the parsing.
 * Parse walks the root's entries once and reads each wanted element through InnerText, which
 * gathers its text by recursion in AppendText. Failures come back as none plus a reason in error.
 */
#include "platform/LocalizationFile.h"

#include <pugixml.hpp>

namespace
{
// Depth first, so the pieces join in reading order: "a<b>c</b>d" gives "acd".
void AppendText(const pugi::xml_node node, std::string& text)
{
    for (const pugi::xml_node child : node.children())
    {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            AppendText(child, text);
    }
}

// All the text inside the element, markup of nested elements left out. Whitespace-only
// texts are kept: a value is used exactly as written.
std::optional<std::string> InnerText(const pugi::xml_node entry, const char* name)
{
    const pugi::xml_node element = entry.child(name);
    // A missing element gives none, while an empty one gives an empty text; callers tell the two
    // apart.
    if (!element)
        return std::nullopt;
    std::string text;
    AppendText(element, text);
    return text;
}
} // namespace

std::optional<LocalizationFile> LocalizationFile::Parse(std::string_view text, std::string& error)
{
    pugi::xml_document document;
    // parse_default alone drops whitespace-only text nodes; parse_ws_pcdata keeps them.
    const pugi::xml_parse_result parsed
        = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed)
    {
        error = std::string("not a well-formed XML document (") + parsed.description() + " at byte "
            + std::to_string(parsed.offset) + ")";
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("Localizations");
    if (!root)
    {
        error = "the root element \"Localizations\" is missing";
        return std::nullopt;
    }
    LocalizationFile file;
    int number = 0;
    // Braced initialisers run left to right, and entries lacking elements are numbered too.
    for (const pugi::xml_node entry : root.children("Localization"))
        file.m_entries.push_back(
            Entry { ++number, InnerText(entry, "Key"), InnerText(entry, "Korean"), InnerText(entry, "English") });
    return file;
}
