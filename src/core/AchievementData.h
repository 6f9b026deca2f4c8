#pragma once

#include <string>
#include <utility>

// An achievement: the count that earns it and its id at the game service.
class AchievementData
{
public:
    AchievementData(int index, int type, int checkCount, std::string achievementIDAOS, std::string achievementIDIOS)
        : m_index(index)
        , m_type(type)
        , m_checkCount(checkCount)
        , m_achievementIDAOS(std::move(achievementIDAOS))
        , m_achievementIDIOS(std::move(achievementIDIOS))
    {
    }

    int index() const { return m_index; }
    int type() const { return m_type; }
    int checkCount() const { return m_checkCount; }
    const std::string& achievementIDAOS() const { return m_achievementIDAOS; }
    const std::string& achievementIDIOS() const { return m_achievementIDIOS; }

private:
    int m_index;
    int m_type;
    int m_checkCount;
    std::string m_achievementIDAOS;
    std::string m_achievementIDIOS;
};
