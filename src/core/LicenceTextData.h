#pragma once

#include <string>
#include <string_view>
#include <utility>

// One line of the licence notice.
class LicenceTextData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int group = 0;
        bool isTitle = false;
        std::string text {};
    };

    explicit LicenceTextData(Row row)
        : m_row(std::move(row))
    {
    }

    int group() const { return m_row.group; }
    bool isTitle() const { return m_row.isTitle; }
    const std::string& text() const { return m_row.text; }
    // A line of our own prose is a text key ("Licence_...", as every title is) so that it reads
    // in the player's language; names, copyrights and addresses stay as written.
    static bool IsTextKey(std::string_view text) { return text.rfind("Licence_", 0) == 0; }

private:
    Row m_row;
};
