/*
 * Holds the player's numbers and the operations that change them. A Start fills the object and
 * Snapshot gives one back, so a save goes round through the same struct. The short Add, Set and
 * Reset methods change a single field and recompute nothing; the Reset...DataValues methods
 * rebuild derived totals from the upgrade counts. Code that raises a count therefore also has to
 * run the matching rebuild, or add the row's values itself, before the getters show the upgrade.
 */
#pragma once

#include <string>

// The player's whole career state. One live instance, GameManager::myPlayerInfo; the rules
// that need game data read the registry's tables.
class PlayerInfo
{
public:
    // What a career starts from (the first row of the players' table, or the save), filled by
    // field name; the upgrade totals follow from the upgrade counts.
    struct Start
    {
        int level = 0;
        int grade = 0;
        int money = 0;
        // Stored apart from money: AddMoney does not raise it, so SetHighMoney has to be called
        // for a new record.
        int highMoney = 0;
        int experience = 0;
        int hp = 0;
        float hpChargingTime = 0.0f;
        int currWorkCount = 0;
        int workSpeed = 0;
        int availableWorkCount = 0;
        int totalWorkCount = 0;
        // A whole number, though the live player counts in fractions; Snapshot fills it with the
        // rounded value.
        int processingWorkCount = 0;
        int numOfPossibleAdventure = 0;
        // Taken over as it stands, so bonuses and penalties from before the save survive a reload.
        float promotionPercent = 0.0f;
        float increasedPromotionPercent = 0.0f;
        int upgradeAdventureCount = 0;
        int upgradeWorkCount = 0;
        int upgradeTalingCount = 0;
        int upgradeHPCount = 0;
        int upgradeLeaderShipCount = 0;
        // The best grade reached so far. AddGrade raises it and a game over leaves it alone.
        int highScoreGrade = 0;
        int touchHPConsume = 0;
        int promotionFailCount = 0;
        int positiveAnswerCount = 0;
        int totalPositiveAnswerCount = 0;
        int negativeAnswerCount = 0;
        int totalNegativeAnswerCount = 0;
        // Carried in the save, but the constructor replaces it with the sum from the work
        // upgrades.
        int minusHelpMaxTime = 0;
        int interviewFailCount = 0;
        int retirementCount = 0;
        int adventureCount = 0;
        int partTimeJobCount = 0;
        int totalAdventureSuccessCount = 0;
        int totalAdventureFailCount = 0;
        // 0 means that the player has no sub-grade.
        int subGrade = 0;
    };

    explicit PlayerInfo(const Start& start);
    // Every field a save keeps, as the next start would take it.
    Start Snapshot() const;

    void AddLevel(int v) { m_level += v; }
    // No upper limit and no sign check; MinusMoney is the one that stops at 0.
    void AddMoney(int v) { m_money += v; }
    void SetHighMoney(int v) { m_highMoney = v; }
    void MinusMoney(int v);
    void AddExp(int v) { m_experience += v; }
    void ResetExp() { m_experience = 0; }
    // Lasts until the next HP rebuild, which starts from the base row again. The current HP does
    // not rise with it.
    void AddMaxHP(int v) { m_maxHP += v; }
    void ResetHP() { m_hp = m_maxHP; }
    // Stops at the maximum HP.
    void AddHP(int v);
    void MinusHP(int v);
    void AddHPChargeQuantity(int v) { m_hpChargeQuantity += v; }
    // Does not compare with availableWorkCount, so the limit is the caller's to keep.
    void AddWork(int v) { m_currWorkCount += v; }
    void RemoveWork(int v);
    void ResetCurrWorkCount() { m_currWorkCount = 0; }
    void SetCurrWorkCount(int v) { m_currWorkCount = v; }
    void AddWorkAbility(int v) { m_workAbility += v; }
    // Takes fractions, so work can advance by less than one piece; processingWorkCount() turns the
    // sum into a whole number.
    void AddProcessingWorkCount(float v) { m_processingWorkCount += v; }
    void AddTotalWorkCount(int v) { m_TotalWorkCount += v; }
    void AddUpgradeAdventureCount(int v) { m_upgradeAdventureCount += v; }
    void MinusNumOfPossibleAdventure(int v);
    void AddNumOfPossibleAdventure(int v);
    void ResetNumOfPossibleAdventure();
    // Changes the count alone: work ability, touch ability and the help time cut follow at
    // ResetUpgradeWorkDataValues.
    void AddUpgradeWorkCount(int v) { m_upgradeWorkCount += v; }
    // ResetUpgradeTalkingDataValues brings the totals up to date, but it also recomputes the
    // promotion chance without the sub-grade and class-type parts.
    void AddUpgradeTalkingCount(int v) { m_upgradeTalingCount += v; }
    void AddUpgradeHPCount(int v) { m_upgradeHPCount += v; }
    // To apply it by rebuilding, run ResetUpgradeHPDataValues first and
    // ResetUpgradeLeaderShipDataValues second, since both write the maximum HP.
    void AddLeaderShipCount(int v) { m_upgradeLeaderShipCount += v; }
    void AddUpgradeAddMoney(int v) { m_upgradeAddMoney += v; }
    void AddUpgradeAddExp(int v) { m_upgradeAddExp += v; }
    void AddUpgradeLowRankAddMoney(int v) { m_upgradeLowRankAddMoney += v; }
    void AddUpgradeLowRankAddExp(int v) { m_upgradeLowRankAddExp += v; }
    void AddUpgradeLowRankWorkAbility(int v) { m_upgradeLowRankWorkAbility += v; }
    void AddTouchWorkAbility(int v) { m_touchWorkAbility += v; }
    void AddMinusHelpMaxTime(int v) { m_minusHelpMaxTime += v; }
    // The chance is not held within 0 to 100 here, nor in the two methods below; whoever uses it
    // has to allow for values outside.
    void AddPromotionPercent(float v) { m_promotionPercent += v; }
    void MinusPromotionPercent(float v) { m_promotionPercent -= v; }
    void SetPromotionPercent(float v) { m_promotionPercent = v; }
    void AddPromotionFailCount() { m_promotionFailCount += 1; }
    void ResetPromotionFailCount() { m_promotionFailCount = 0; }
    void AddPositiveAnswerCount();
    void AddNegativeAnswerCount();
    // Clears the running count; the total of negative answers stays.
    void ResetNegativeAnswerCount() { m_negativeAnswerCount = 0; }
    void AddInterviewFailCount(int v) { m_interviewFailCount += v; }
    void AddRetirementCount(int v) { m_retirementCount += v; }
    void AddAdventureCount(int v) { m_adventureCount += v; }
    void AddPartTimeJobCount(int v) { m_partTimeJobCount += v; }
    void AddTotalAdventureSuccessCount(int v) { m_totalAdventureSuccessCount += v; }
    void AddTotalAdventureFailCount(int v) { m_totalAdventureFailCount += v; }
    // Leaves the promotion chance as it was; ResetPromotionPercent works the sub-grade's rewards
    // in.
    void SetSubGrade(int v) { m_subGrade = v; }

    // Returns the amount without paying it; the caller passes it to AddMoney. GetCalculateExp
    // works the same way with AddExp.
    int GetCalculateMoney(int workCount, int rewardMoney) const;
    int GetCalculateExp(int workCount, int rewardExp) const;
    int GetMySeverancePay() const;
    std::string GetMyGradeName() const;

    void ResetUpgradeWorkDataValues();
    void ResetUpgradeHPDataValues();
    void ResetUpgradeLeaderShipDataValues();
    void ResetUpgradeTalkingDataValues();
    void AddPromotionPercentAtClassType();
    // The full rebuild of the chance: grade, talking rows, collection, sub-grade rewards and class
    // type.
    void ResetPromotionPercent();

    // A promotion by v grades.
    void AddGrade(int v);
    // The start of the next career.
    void ResetAtGameOver();

    int level() const { return m_level; }
    int grade() const { return m_grade; }
    int highScoreGrade() const { return m_highScoreGrade; }
    int money() const { return m_money; }
    int highMoney() const { return m_highMoney; }
    int experience() const { return m_experience; }
    int hp() const { return m_hp; }
    int maxHP() const { return m_maxHP; }
    // At a quarter of the bar or less a few more taps end the career (at 0 the next): the top
    // bar blinks and the avatar sweats.
    bool IsHPLow() const
    {
        // With a maximum of 200, 50 HP is low and 51 is not. The test for a positive maximum keeps
        // a player without base data, where both numbers are 0, from counting as low.
        return m_maxHP > 0 && static_cast<float>(m_hp) <= kLowHPShare * static_cast<float>(m_maxHP);
    }
    static constexpr float kLowHPShare = 0.25f;
    float hpChargingTime() const { return m_hpChargingTime; }
    int hpChargeQuantity() const { return m_hpChargeQuantity; }
    int currWorkCount() const { return m_currWorkCount; }
    int workSpeed() const { return m_workSpeed; }
    int workAbility() const { return m_workAbility; }
    int availableWorkCount() const { return m_availableWorkCount; }
    // Rounded: a tenth or more above a multiple of 5 counts as the next number.
    int processingWorkCount() const;
    int totalWorkCount() const { return m_TotalWorkCount; }
    int numOfPossibleAdventure() const { return m_numOfPossibleAdventure; }
    float promotionPercent() const { return m_promotionPercent; }
    // Kept and saved beside promotionPercent; the rebuilds here neither read nor change it.
    float increasedPromotionPercent() const { return m_increasedPromotionPercent; }
    int upgradeAdventureCount() const { return m_upgradeAdventureCount; }
    int upgradeWorkCount() const { return m_upgradeWorkCount; }
    int upgradeTalingCount() const { return m_upgradeTalingCount; }
    int upgradeHPCount() const { return m_upgradeHPCount; }
    int upgradeLeaderShipCount() const { return m_upgradeLeaderShipCount; }
    int upgradeLowRankAddMoney() const { return m_upgradeLowRankAddMoney; }
    int upgradeLowRankAddExp() const { return m_upgradeLowRankAddExp; }
    int upgradeLowRankWorkAbility() const { return m_upgradeLowRankWorkAbility; }
    int touchWorkAbility() const { return m_touchWorkAbility; }
    int touchHPConsume() const { return m_touchHPConsume; }
    int promotionFailCount() const { return m_promotionFailCount; }
    int positiveAnswerCount() const { return m_positiveAnswerCount; }
    int totalPositiveAnswerCount() const { return m_totalPositiveAnswerCount; }
    int negativeAnswerCount() const { return m_negativeAnswerCount; }
    int totalNegativeAnswerCount() const { return m_totalNegativeAnswerCount; }
    int minusHelpMaxTime() const { return m_minusHelpMaxTime; }
    int interviewFailCount() const { return m_interviewFailCount; }
    int retirementCount() const { return m_retirementCount; }
    int adventureCount() const { return m_adventureCount; }
    int partTimeJobCount() const { return m_partTimeJobCount; }
    int totalAdventureSuccessCount() const { return m_totalAdventureSuccessCount; }
    int totalAdventureFailCount() const { return m_totalAdventureFailCount; }
    int subGrade() const { return m_subGrade; }

private:
    // Points of promotion chance for the endings collected so far.
    float CollectionBonus() const;
    // Sets the talking totals (money, experience, lower-rank work) from the rows bought
    // and returns the chance those rows add.
    float SumUpgradeTalkingRows();

    int m_level;
    int m_grade;
    int m_highScoreGrade;
    int m_money;
    int m_highMoney;
    int m_experience;
    int m_hp;
    // Derived in two steps, base plus HP rows and then leadership rows. It starts at 0, so it
    // means nothing until both rebuilds have run in the constructor.
    int m_maxHP = 0;
    float m_hpChargingTime;
    int m_hpChargeQuantity = 0;
    int m_currWorkCount;
    int m_workSpeed;
    int m_workAbility = 0;
    int m_availableWorkCount;
    // Work done in the present grade, fractions included; a promotion or a game over sets it back
    // to 0.
    float m_processingWorkCount;
    int m_TotalWorkCount;
    int m_numOfPossibleAdventure;
    // In percentage points, so 38 stands for 38 percent.
    float m_promotionPercent;
    float m_increasedPromotionPercent;
    int m_upgradeAdventureCount;
    // How many rows of the work table are bought, counted from row 1. The talking, HP and
    // leadership counts below work the same way for their tables.
    int m_upgradeWorkCount;
    int m_upgradeTalingCount;
    int m_upgradeHPCount;
    int m_upgradeLeaderShipCount;
    // Added to the reward of each piece of work in GetCalculateMoney; m_upgradeAddExp does the
    // same for experience.
    int m_upgradeAddMoney = 0;
    int m_upgradeAddExp = 0;
    int m_upgradeLowRankAddMoney = 0;
    int m_upgradeLowRankAddExp = 0;
    // GradeData::lowRankWorkAbility adds this to the table's value, so a change shows there at the
    // next call.
    int m_upgradeLowRankWorkAbility = 0;
    int m_touchWorkAbility = 0;
    int m_touchHPConsume;
    // Failures since the last promotion or game over; both set it to 0.
    int m_promotionFailCount;
    int m_positiveAnswerCount;
    int m_totalPositiveAnswerCount;
    // Cleared by a promotion and by a game over, while the total below keeps growing.
    int m_negativeAnswerCount;
    int m_totalNegativeAnswerCount;
    // GradeData::helpMaxTime subtracts this from the table's limit, so a larger value means a
    // shorter maximum.
    int m_minusHelpMaxTime;
    int m_interviewFailCount;
    int m_retirementCount;
    int m_adventureCount;
    int m_partTimeJobCount;
    int m_totalAdventureSuccessCount;
    int m_totalAdventureFailCount;
    int m_subGrade;
};
