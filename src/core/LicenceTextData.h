#pragma once

#include <string>
#include <string_view>
#include <utility>

// One line of the licence notice.
class LicenceTextData
{
public:
    LicenceTextData(int group, bool isTitle, std::string text)
        : m_group(group)
        , m_isTitle(isTitle)
        , m_text(std::move(text))
    {
    }

    int group() const { return m_group; }
    bool isTitle() const { return m_isTitle; }
    const std::string& text() const { return m_text; }
    // A line of our own prose is a text key ("Licence_...", as every title is) so that it reads
    // in the player's language; names, copyrights and addresses stay as written.
    static bool IsTextKey(std::string_view text) { return text.rfind("Licence_", 0) == 0; }

private:
    int m_group;
    bool m_isTitle;
    std::string m_text;
};
