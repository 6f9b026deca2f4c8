#pragma once

// The starting values of a new player and the bases of the derived stats.
class InitPlayerData
{
public:
    InitPlayerData(int level, int grade, int money, int experience, int hp, float hpChargingTime, int hpChargeQuantity,
        int workSpeed, int workAbility, int numOfPossibleAdventure, int numOfPossibleAdventurePurchaseCount,
        int touchWorkAbility, int touchHPConsume, float increasedPromotionPercent, int promotionFailCount,
        int positiveAnswerCount, int totalPositiveAnswerCount, int negativeAnswerCount, int totalNegativeAnswerCount)
        : m_level(level)
        , m_grade(grade)
        , m_money(money)
        , m_experience(experience)
        , m_hp(hp)
        , m_hpChargingTime(hpChargingTime)
        , m_hpChargeQuantity(hpChargeQuantity)
        , m_workSpeed(workSpeed)
        , m_workAbility(workAbility)
        , m_numOfPossibleAdventure(numOfPossibleAdventure)
        , m_numOfPossibleAdventurePurchaseCount(numOfPossibleAdventurePurchaseCount)
        , m_touchWorkAbility(touchWorkAbility)
        , m_touchHPConsume(touchHPConsume)
        , m_increasedPromotionPercent(increasedPromotionPercent)
        , m_promotionFailCount(promotionFailCount)
        , m_positiveAnswerCount(positiveAnswerCount)
        , m_totalPositiveAnswerCount(totalPositiveAnswerCount)
        , m_negativeAnswerCount(negativeAnswerCount)
        , m_totalNegativeAnswerCount(totalNegativeAnswerCount)
    {
    }

    int level() const { return m_level; }
    int grade() const { return m_grade; }
    int money() const { return m_money; }
    int experience() const { return m_experience; }
    int hp() const { return m_hp; }
    float hpChargingTime() const { return m_hpChargingTime; }
    int hpChargeQuantity() const { return m_hpChargeQuantity; }
    int workSpeed() const { return m_workSpeed; }
    int workAbility() const { return m_workAbility; }
    int numOfPossibleAdventure() const { return m_numOfPossibleAdventure; }
    int numOfPossibleAdventurePurchaseCount() const { return m_numOfPossibleAdventurePurchaseCount; }
    int touchWorkAbility() const { return m_touchWorkAbility; }
    int touchHPConsume() const { return m_touchHPConsume; }
    float increasedPromotionPercent() const { return m_increasedPromotionPercent; }
    int promotionFailCount() const { return m_promotionFailCount; }
    int positiveAnswerCount() const { return m_positiveAnswerCount; }
    int totalPositiveAnswerCount() const { return m_totalPositiveAnswerCount; }
    int negativeAnswerCount() const { return m_negativeAnswerCount; }
    int totalNegativeAnswerCount() const { return m_totalNegativeAnswerCount; }

private:
    int m_level;
    int m_grade;
    int m_money;
    int m_experience;
    int m_hp;
    float m_hpChargingTime;
    int m_hpChargeQuantity;
    int m_workSpeed;
    int m_workAbility;
    int m_numOfPossibleAdventure;
    int m_numOfPossibleAdventurePurchaseCount;
    int m_touchWorkAbility;
    int m_touchHPConsume;
    float m_increasedPromotionPercent;
    int m_promotionFailCount;
    int m_positiveAnswerCount;
    int m_totalPositiveAnswerCount;
    int m_negativeAnswerCount;
    int m_totalNegativeAnswerCount;
};
