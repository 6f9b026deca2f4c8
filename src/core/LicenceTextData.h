#pragma once

#include <string>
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

private:
    int m_group;
    bool m_isTitle;
    std::string m_text;
};
