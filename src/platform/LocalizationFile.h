#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The localisation resource read as it is written: every "Localization" entry under the root
// "Localizations", in document order, with the elements it has. Both the game and the data
// check read it through here, so they agree on what the file says.
class LocalizationFile
{
public:
    static constexpr const char* kPath = "XML/Localization";

    struct Entry
    {
        // From 1, in document order.
        int number = 0;
        // Inner texts, unchanged; none where the element is missing.
        std::optional<std::string> key;
        std::optional<std::string> korean;
        std::optional<std::string> english;
    };

    // None, with the reason in error, when the text is not a well-formed document with the
    // root "Localizations".
    static std::optional<LocalizationFile> Parse(std::string_view text, std::string& error);

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};
