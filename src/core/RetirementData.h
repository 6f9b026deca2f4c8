#pragma once

#include <string>
#include <utility>

// A career ending and the chance of escaping it next time.
class RetirementData
{
public:
    RetirementData(int index, std::string type, float percent, float increasedPercent, float maxPercent,
        std::string gameEndTextImgPath)
        : m_index(index)
        , m_type(std::move(type))
        , m_percent(percent)
        , m_increasedPercent(increasedPercent)
        , m_maxPercent(maxPercent)
        , m_gameEndTextImgPath(std::move(gameEndTextImgPath))
    {
    }

    int index() const { return m_index; }
    const std::string& type() const { return m_type; }
    float percent() const { return m_percent; }
    float increasedPercent() const { return m_increasedPercent; }
    float maxPercent() const { return m_maxPercent; }
    const std::string& gameEndTextImgPath() const { return m_gameEndTextImgPath; }

private:
    int m_index;
    std::string m_type;
    float m_percent;
    float m_increasedPercent;
    float m_maxPercent;
    std::string m_gameEndTextImgPath;
};
