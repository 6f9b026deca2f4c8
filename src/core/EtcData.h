/*
 * Carries one row of balance numbers from whoever fills it to the code that reads it. The caller
 * sets up a Row by field name, the constructor takes it over whole, and the getters return single
 * numbers by value. With no setters, a changed number means building another object.
 */
#pragma once

#include <utility>

// The game's miscellaneous balance constants.
class EtcData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        // The zero defaults matter because a row is filled by name: a field the caller leaves out
        // reads as 0 instead of an indeterminate value.
        int repeatOpeningNum = 0;
        int skipOpeningNum = 0;
        int feverTimeCheckNum = 0;
        float feverTimePercent = 0.0f;
        int eventStoryCheckNum = 0;
        float eventStoryPercent = 0.0f;
        // Both bounds are stored exactly as given, without being compared or swapped, so their
        // order is up to whoever fills the row.
        int partTimeJobRewardMin = 0;
        int partTimeJobRewardMax = 0;
        int contractEmployeeFailCount = 0;
        int promotionFailCount = 0;
        int negativeAnswerCheckNum = 0;
        int goodIconMaxCount = 0;
        int lowRankEmployeeAngerCheckNum = 0;
        int addPromotionPercentAtClassType = 0;
        int loadingTextCount = 0;
        int employerTextCount = 0;
    };

    // Explicit, so a bare Row never turns into an EtcData unnoticed.
    explicit EtcData(Row row)
        : m_row(std::move(row))
    {
    }

    int repeatOpeningNum() const { return m_row.repeatOpeningNum; }
    int skipOpeningNum() const { return m_row.skipOpeningNum; }
    int feverTimeCheckNum() const { return m_row.feverTimeCheckNum; }
    float feverTimePercent() const { return m_row.feverTimePercent; }
    int eventStoryCheckNum() const { return m_row.eventStoryCheckNum; }
    float eventStoryPercent() const { return m_row.eventStoryPercent; }
    int partTimeJobRewardMin() const { return m_row.partTimeJobRewardMin; }
    int partTimeJobRewardMax() const { return m_row.partTimeJobRewardMax; }
    int contractEmployeeFailCount() const { return m_row.contractEmployeeFailCount; }
    int promotionFailCount() const { return m_row.promotionFailCount; }
    int negativeAnswerCheckNum() const { return m_row.negativeAnswerCheckNum; }
    int goodIconMaxCount() const { return m_row.goodIconMaxCount; }
    int lowRankEmployeeAngerCheckNum() const { return m_row.lowRankEmployeeAngerCheckNum; }
    int addPromotionPercentAtClassType() const { return m_row.addPromotionPercentAtClassType; }
    int loadingTextCount() const { return m_row.loadingTextCount; }
    int employerTextCount() const { return m_row.employerTextCount; }

private:
    Row m_row;
};
