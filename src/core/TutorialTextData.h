#pragma once

// One tutorial; its texts are localisation keys built from the index.
class TutorialTextData
{
public:
    TutorialTextData(int index, int count)
        : m_index(index)
        , m_count(count)
    {
    }

    int index() const { return m_index; }
    int count() const { return m_count; }

private:
    int m_index;
    int m_count;
};
