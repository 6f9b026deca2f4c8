#pragma once

#include <utility>

// One tutorial; its texts are localisation keys built from the index.
class TutorialTextData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        int count = 0;
    };

    explicit TutorialTextData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    int count() const { return m_row.count; }

private:
    Row m_row;
};
