#pragma once

// One opening story of the interview.
class OpeningStory
{
public:
    OpeningStory(int index, float clickTextViewTime)
        : m_index(index)
        , m_clickTextViewTime(clickTextViewTime)
    {
    }

    int index() const { return m_index; }
    float clickTextViewTime() const { return m_clickTextViewTime; }

private:
    int m_index;
    float m_clickTextViewTime;
};
