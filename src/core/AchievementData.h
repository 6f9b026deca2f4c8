#pragma once

#include <string>
#include <utility>

// An achievement: the count that earns it and its id at the game service.
class AchievementData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        int type = 0;
        int checkCount = 0;
        std::string achievementIDAOS {};
        std::string achievementIDIOS {};
    };

    explicit AchievementData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    int type() const { return m_row.type; }
    int checkCount() const { return m_row.checkCount; }
    const std::string& achievementIDAOS() const { return m_row.achievementIDAOS; }
    const std::string& achievementIDIOS() const { return m_row.achievementIDIOS; }

private:
    Row m_row;
};
