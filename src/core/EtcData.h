#pragma once

// The game's miscellaneous balance constants.
class EtcData
{
public:
    EtcData(int repeatOpeningNum, int skipOpeningNum, int feverTimeCheckNum, float feverTimePercent,
        int eventStoryCheckNum, float eventStoryPercent, int partTimeJobRewardMin, int partTimeJobRewardMax,
        int contractEmployeeFailCount, int promotionFailCount, int negativeAnswerCheckNum, int goodIconMaxCount,
        int lowRankEmployeeAngerCheckNum, int addPromotionPercentAtClassType, int loadingTextCount,
        int employerTextCount)
        : m_repeatOpeningNum(repeatOpeningNum)
        , m_skipOpeningNum(skipOpeningNum)
        , m_feverTimeCheckNum(feverTimeCheckNum)
        , m_feverTimePercent(feverTimePercent)
        , m_eventStoryCheckNum(eventStoryCheckNum)
        , m_eventStoryPercent(eventStoryPercent)
        , m_partTimeJobRewardMin(partTimeJobRewardMin)
        , m_partTimeJobRewardMax(partTimeJobRewardMax)
        , m_contractEmployeeFailCount(contractEmployeeFailCount)
        , m_promotionFailCount(promotionFailCount)
        , m_negativeAnswerCheckNum(negativeAnswerCheckNum)
        , m_goodIconMaxCount(goodIconMaxCount)
        , m_lowRankEmployeeAngerCheckNum(lowRankEmployeeAngerCheckNum)
        , m_addPromotionPercentAtClassType(addPromotionPercentAtClassType)
        , m_loadingTextCount(loadingTextCount)
        , m_employerTextCount(employerTextCount)
    {
    }

    int repeatOpeningNum() const { return m_repeatOpeningNum; }
    int skipOpeningNum() const { return m_skipOpeningNum; }
    int feverTimeCheckNum() const { return m_feverTimeCheckNum; }
    float feverTimePercent() const { return m_feverTimePercent; }
    int eventStoryCheckNum() const { return m_eventStoryCheckNum; }
    float eventStoryPercent() const { return m_eventStoryPercent; }
    int partTimeJobRewardMin() const { return m_partTimeJobRewardMin; }
    int partTimeJobRewardMax() const { return m_partTimeJobRewardMax; }
    int contractEmployeeFailCount() const { return m_contractEmployeeFailCount; }
    int promotionFailCount() const { return m_promotionFailCount; }
    int negativeAnswerCheckNum() const { return m_negativeAnswerCheckNum; }
    int goodIconMaxCount() const { return m_goodIconMaxCount; }
    int lowRankEmployeeAngerCheckNum() const { return m_lowRankEmployeeAngerCheckNum; }
    int addPromotionPercentAtClassType() const { return m_addPromotionPercentAtClassType; }
    int loadingTextCount() const { return m_loadingTextCount; }
    int employerTextCount() const { return m_employerTextCount; }

private:
    int m_repeatOpeningNum;
    int m_skipOpeningNum;
    int m_feverTimeCheckNum;
    float m_feverTimePercent;
    int m_eventStoryCheckNum;
    float m_eventStoryPercent;
    int m_partTimeJobRewardMin;
    int m_partTimeJobRewardMax;
    int m_contractEmployeeFailCount;
    int m_promotionFailCount;
    int m_negativeAnswerCheckNum;
    int m_goodIconMaxCount;
    int m_lowRankEmployeeAngerCheckNum;
    int m_addPromotionPercentAtClassType;
    int m_loadingTextCount;
    int m_employerTextCount;
};
