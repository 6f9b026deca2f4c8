/*
 * Holds one immutable row of starting values, moved in by the constructor and read through plain
 * getters. PlayerInfo goes back to it whenever it rebuilds a derived stat: it takes the base from
 * here and adds the upgrade rows on top, so a changed base reaches existing players at their next
 * rebuild.
 */
#pragma once

#include <utility>

// The starting values of a new player and the bases of the derived stats.
class InitPlayerData
{
public:
    // One row as the table writes it, filled by field name.
    struct Row
    {
        int level = 0;
        int grade = 0;
        int money = 0;
        int experience = 0;
        // The base of the maximum HP, before the HP and leadership upgrades.
        int hp = 0;
        // Taken again at each game over, as is experience.
        float hpChargingTime = 0.0f;
        int hpChargeQuantity = 0;
        int workSpeed = 0;
        int workAbility = 0;
        // The ceiling for adventures given back: at or above it
        // PlayerInfo::AddNumOfPossibleAdventure adds nothing.
        int numOfPossibleAdventure = 0;
        // The count that PlayerInfo::ResetNumOfPossibleAdventure sets outright, whatever was left
        // before.
        int numOfPossibleAdventurePurchaseCount = 0;
        int touchWorkAbility = 0;
        int touchHPConsume = 0;
        float increasedPromotionPercent = 0.0f;
        int promotionFailCount = 0;
        int positiveAnswerCount = 0;
        int totalPositiveAnswerCount = 0;
        int negativeAnswerCount = 0;
        int totalNegativeAnswerCount = 0;
    };

    explicit InitPlayerData(Row row)
        : m_row(std::move(row))
    {
    }

    int level() const { return m_row.level; }
    int grade() const { return m_row.grade; }
    int money() const { return m_row.money; }
    int experience() const { return m_row.experience; }
    int hp() const { return m_row.hp; }
    float hpChargingTime() const { return m_row.hpChargingTime; }
    int hpChargeQuantity() const { return m_row.hpChargeQuantity; }
    int workSpeed() const { return m_row.workSpeed; }
    int workAbility() const { return m_row.workAbility; }
    int numOfPossibleAdventure() const { return m_row.numOfPossibleAdventure; }
    int numOfPossibleAdventurePurchaseCount() const { return m_row.numOfPossibleAdventurePurchaseCount; }
    int touchWorkAbility() const { return m_row.touchWorkAbility; }
    int touchHPConsume() const { return m_row.touchHPConsume; }
    float increasedPromotionPercent() const { return m_row.increasedPromotionPercent; }
    int promotionFailCount() const { return m_row.promotionFailCount; }
    int positiveAnswerCount() const { return m_row.positiveAnswerCount; }
    int totalPositiveAnswerCount() const { return m_row.totalPositiveAnswerCount; }
    int negativeAnswerCount() const { return m_row.negativeAnswerCount; }
    int totalNegativeAnswerCount() const { return m_row.totalNegativeAnswerCount; }

private:
    Row m_row;
};
