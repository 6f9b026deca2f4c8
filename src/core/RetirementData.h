#pragma once

#include <string>
#include <utility>

// A career ending and the chance of escaping it next time.
class RetirementData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int index = 0;
        std::string type {};
        float percent = 0.0f;
        float increasedPercent = 0.0f;
        float maxPercent = 0.0f;
        std::string gameEndTextImgPath {};
    };

    explicit RetirementData(Row row)
        : m_row(std::move(row))
    {
    }

    int index() const { return m_row.index; }
    const std::string& type() const { return m_row.type; }
    float percent() const { return m_row.percent; }
    float increasedPercent() const { return m_row.increasedPercent; }
    float maxPercent() const { return m_row.maxPercent; }
    const std::string& gameEndTextImgPath() const { return m_row.gameEndTextImgPath; }

private:
    Row m_row;
};
