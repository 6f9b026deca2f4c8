#pragma once

// The time of day of one daily reminder.
class PushMessageData
{
public:
    PushMessageData(int index, int hour, int minute)
        : m_index(index)
        , m_hour(hour)
        , m_minute(minute)
    {
    }

    int index() const { return m_index; }
    int hour() const { return m_hour; }
    int minute() const { return m_minute; }

private:
    int m_index;
    int m_hour;
    int m_minute;
};
