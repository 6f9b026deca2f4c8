#pragma once

#include <utility>

// The time of day of one daily reminder.
class PushMessageData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        int hour = 0;
        int minute = 0;
    };

    explicit PushMessageData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    int hour() const { return m_row.hour; }
    int minute() const { return m_row.minute; }

private:
    Row m_row;
};
