#pragma once

#include <utility>

// One opening story of the interview.
class OpeningStory
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        float clickTextViewTime = 0.0f;
    };

    explicit OpeningStory(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    float clickTextViewTime() const { return m_row.clickTextViewTime; }

private:
    Row m_row;
};
