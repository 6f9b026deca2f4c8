/*
 * Keeps the rules by which a career's numbers change. Two kinds of state live side by side: plain
 * counters, which the save carries, and totals derived from the base row plus the upgrade rows
 * bought, which the Reset...DataValues methods rebuild from the upgrade counts. A promotion
 * (AddGrade) and a game over (ResetAtGameOver) change the counters first and then run those
 * rebuilds. Order matters there: leadership adds to the maximum HP that the HP rebuild sets, and
 * the class-type bonus goes on top of a freshly computed promotion chance.
 */
#include "core/PlayerInfo.h"

#include "core/Defines.h"
#include "core/GameManager.h"
#include "core/TextLookup.h"
#include "engine/Format.h"

#include <algorithm>
#include <cmath>

// The game data tables must be loaded before a player is made: a missing base row counts as 0 and
// a missing upgrade row is skipped, so the derived totals would come out too low.
PlayerInfo::PlayerInfo(const Start& start)
    : m_level(start.level)
    , m_grade(start.grade)
    , m_highScoreGrade(start.highScoreGrade)
    , m_money(start.money)
    , m_highMoney(start.highMoney)
    , m_experience(start.experience)
    , m_hp(start.hp)
    , m_hpChargingTime(start.hpChargingTime)
    , m_currWorkCount(start.currWorkCount)
    , m_workSpeed(start.workSpeed)
    , m_availableWorkCount(start.availableWorkCount)
    , m_processingWorkCount(static_cast<float>(start.processingWorkCount))
    , m_TotalWorkCount(start.totalWorkCount)
    , m_numOfPossibleAdventure(start.numOfPossibleAdventure)
    , m_promotionPercent(start.promotionPercent)
    , m_increasedPromotionPercent(start.increasedPromotionPercent)
    , m_upgradeAdventureCount(start.upgradeAdventureCount)
    , m_upgradeWorkCount(start.upgradeWorkCount)
    , m_upgradeTalingCount(start.upgradeTalingCount)
    , m_upgradeHPCount(start.upgradeHPCount)
    , m_upgradeLeaderShipCount(start.upgradeLeaderShipCount)
    , m_touchHPConsume(start.touchHPConsume)
    , m_promotionFailCount(start.promotionFailCount)
    , m_positiveAnswerCount(start.positiveAnswerCount)
    , m_totalPositiveAnswerCount(start.totalPositiveAnswerCount)
    , m_negativeAnswerCount(start.negativeAnswerCount)
    , m_totalNegativeAnswerCount(start.totalNegativeAnswerCount)
    , m_minusHelpMaxTime(start.minusHelpMaxTime)
    , m_interviewFailCount(start.interviewFailCount)
    , m_retirementCount(start.retirementCount)
    , m_adventureCount(start.adventureCount)
    , m_partTimeJobCount(start.partTimeJobCount)
    , m_totalAdventureSuccessCount(start.totalAdventureSuccessCount)
    , m_totalAdventureFailCount(start.totalAdventureFailCount)
    , m_subGrade(start.subGrade)
{
    // The stored chance stands; only the talking totals are recomputed.
    SumUpgradeTalkingRows();
    // This replaces the minusHelpMaxTime taken from start with the sum over the rows bought.
    ResetUpgradeWorkDataValues();
    ResetUpgradeHPDataValues();
    ResetUpgradeLeaderShipDataValues();
}

// Maximum HP, work ability and the money and experience bonuses are left out, because the
// constructor derives them again from the upgrade counts. The work in progress is saved as a whole
// number, so its fraction does not survive a reload.
PlayerInfo::Start PlayerInfo::Snapshot() const
{
    return Start { .level = m_level,
        .grade = m_grade,
        .money = m_money,
        .highMoney = m_highMoney,
        .experience = m_experience,
        .hp = m_hp,
        .hpChargingTime = m_hpChargingTime,
        .currWorkCount = m_currWorkCount,
        .workSpeed = m_workSpeed,
        .availableWorkCount = m_availableWorkCount,
        .totalWorkCount = m_TotalWorkCount,
        .processingWorkCount = processingWorkCount(),
        .numOfPossibleAdventure = m_numOfPossibleAdventure,
        .promotionPercent = m_promotionPercent,
        .increasedPromotionPercent = m_increasedPromotionPercent,
        .upgradeAdventureCount = m_upgradeAdventureCount,
        .upgradeWorkCount = m_upgradeWorkCount,
        .upgradeTalingCount = m_upgradeTalingCount,
        .upgradeHPCount = m_upgradeHPCount,
        .upgradeLeaderShipCount = m_upgradeLeaderShipCount,
        .highScoreGrade = m_highScoreGrade,
        .touchHPConsume = m_touchHPConsume,
        .promotionFailCount = m_promotionFailCount,
        .positiveAnswerCount = m_positiveAnswerCount,
        .totalPositiveAnswerCount = m_totalPositiveAnswerCount,
        .negativeAnswerCount = m_negativeAnswerCount,
        .totalNegativeAnswerCount = m_totalNegativeAnswerCount,
        .minusHelpMaxTime = m_minusHelpMaxTime,
        .interviewFailCount = m_interviewFailCount,
        .retirementCount = m_retirementCount,
        .adventureCount = m_adventureCount,
        .partTimeJobCount = m_partTimeJobCount,
        .totalAdventureSuccessCount = m_totalAdventureSuccessCount,
        .totalAdventureFailCount = m_totalAdventureFailCount,
        .subGrade = m_subGrade };
}

// Stops at 0: paying 50 out of 30 leaves 0, so a caller that needs the full price has to compare
// with money() first.
void PlayerInfo::MinusMoney(int v)
{
    m_money = std::max(m_money - v, 0);
}

void PlayerInfo::AddHP(int v)
{
    m_hp = std::min(m_hp + v, m_maxHP);
}

void PlayerInfo::MinusHP(int v)
{
    m_hp = std::max(m_hp - v, 0);
}

// Moves v pieces from the queue to the done tallies. The queue stops at 0 while both tallies take
// the whole v: with 3 queued, removing 5 leaves 0 and adds 5 to each tally.
void PlayerInfo::RemoveWork(int v)
{
    m_processingWorkCount += static_cast<float>(v);
    m_currWorkCount = std::max(m_currWorkCount - v, 0);
    m_TotalWorkCount += v;
}

void PlayerInfo::MinusNumOfPossibleAdventure(int v)
{
    m_numOfPossibleAdventure = std::max(m_numOfPossibleAdventure - v, 0);
}

void PlayerInfo::AddNumOfPossibleAdventure(int v)
{
    const InitPlayerData* init = GameManager::Instance().initPlayerData().get();
    // The ceiling is tested before the addition, so a count that already stands above it is
    // neither raised nor cut back.
    if (init && m_numOfPossibleAdventure < init->numOfPossibleAdventure())
        m_numOfPossibleAdventure += v;
}

// Sets the count rather than adding to it; without the base row it stays unchanged.
void PlayerInfo::ResetNumOfPossibleAdventure()
{
    if (const InitPlayerData* init = GameManager::Instance().initPlayerData().get())
        m_numOfPossibleAdventure = init->numOfPossibleAdventurePurchaseCount();
}

void PlayerInfo::AddPositiveAnswerCount()
{
    m_positiveAnswerCount += 1;
    m_totalPositiveAnswerCount += 1;
}

void PlayerInfo::AddNegativeAnswerCount()
{
    m_negativeAnswerCount += 1;
    m_totalNegativeAnswerCount += 1;
}

int PlayerInfo::processingWorkCount() const
{
    const int whole = static_cast<int>(m_processingWorkCount);
    // Only a fraction just above a multiple of 5 (0 included) rounds up: 5.5 gives 6, while 7.5
    // gives 7 and 5.05 gives 5. The 0.1 margin keeps small float errors from counting as progress.
    if (m_processingWorkCount - 0.1f > static_cast<float>(whole) && whole % 5 == 0)
        return whole + 1;
    return whole;
}

// The bonuses are added per piece of work, before multiplying: 4 pieces at 10, with an upgrade
// bonus of 2 and the SalaryThief point, give 4 x 13 = 52. While the no-money flag is set the work
// pays nothing; AddGrade clears that flag.
int PlayerInfo::GetCalculateMoney(int workCount, int rewardMoney) const
{
    if (GameManager::Instance().isNoMoneyToPromotion())
        return 0;
    const int thiefBonus = m_subGrade == ToInt(eSubGrade::SalaryThief) ? 1 : 0;
    return workCount * (rewardMoney + m_upgradeAddMoney + thiefBonus);
}

int PlayerInfo::GetCalculateExp(int workCount, int rewardExp) const
{
    return workCount * (rewardExp + m_upgradeAddExp);
}

// Twice the grade's pay is the normal amount, and a SeverancePayDouble reward of the sub-grade
// adds the pay once more: a pay of 100 gives 200, or 300 with the reward. The reward's own value
// is not used.
int PlayerInfo::GetMySeverancePay() const
{
    auto& registry = GameManager::Instance();
    const GradeData* grade = registry.GetMyGradeData();
    if (!grade)
        return 0;
    const int pay = grade->severancePay();
    int total = 2 * pay;
    if (const SubGradeData* sub = registry.GetCurrSubGradeData())
        for (const auto& [key, value] : sub->rewardList())
            if (key == ToInt(eSubGradeRewardType::SeverancePayDouble))
                total += pay;
    return total;
}

std::string PlayerInfo::GetMyGradeName() const
{
    const std::string gradeName = TextLookup::Get(engine::Format("GradeName{0:00}", m_grade));
    // Sub-grade 0 means none. Otherwise the sub-grade's name goes in front of the grade's, and if
    // its row is missing the plain grade name is used.
    if (m_subGrade == 0)
        return gradeName;
    const SubGradeData* sub = GameManager::Instance().GetCurrSubGradeData();
    if (!sub)
        return gradeName;
    return TextLookup::Get(engine::Format("GradeName{0:00}", sub->index())) + " " + gradeName;
}

// Starts again from the base row, so repeated calls give the same result. What AddWorkAbility,
// AddTouchWorkAbility or AddMinusHelpMaxTime put on top is dropped unless the bought rows contain
// it.
void PlayerInfo::ResetUpgradeWorkDataValues()
{
    auto& registry = GameManager::Instance();
    const InitPlayerData* init = registry.initPlayerData().get();
    m_workAbility = init ? init->workAbility() : 0;
    m_touchWorkAbility = init ? init->touchWorkAbility() : 0;
    m_minusHelpMaxTime = 0;
    // Upgrade rows are numbered from 1 and the count is the last one bought, so a count of 3 sums
    // rows 1, 2 and 3, and a count of 0 leaves the base.
    for (int i = 1; i <= m_upgradeWorkCount; ++i)
        if (const UpgradeWorkData* row = registry.GetUpgradeWorkData(i))
        {
            m_workAbility += row->upgradeWorkAbility();
            m_touchWorkAbility += row->upgradeTouchWorkAbility();
            m_minusHelpMaxTime += row->reducedHelpMaxTime();
        }
}

// Sets the maximum HP without the leadership share, so ResetUpgradeLeaderShipDataValues has to
// follow. The current HP is not adjusted to the new maximum.
void PlayerInfo::ResetUpgradeHPDataValues()
{
    auto& registry = GameManager::Instance();
    const InitPlayerData* init = registry.initPlayerData().get();
    m_maxHP = init ? init->hp() : 0;
    m_hpChargeQuantity = init ? init->hpChargeQuantity() : 0;
    for (int i = 1; i <= m_upgradeHPCount; ++i)
        if (const UpgradeHPData* row = registry.GetUpgradeHPData(i))
        {
            m_maxHP += row->upgradeHP();
            m_hpChargeQuantity += row->upgradeHPChargeQuantity();
        }
}

void PlayerInfo::ResetUpgradeLeaderShipDataValues()
{
    auto& registry = GameManager::Instance();
    m_upgradeLowRankAddMoney = 0;
    m_upgradeLowRankAddExp = 0;
    for (int i = 1; i <= m_upgradeLeaderShipCount; ++i)
        if (const UpgradeLeaderShipData* row = registry.GetUpgradeLeaderShipData(i))
        {
            // The maximum HP is added to, not restarted like the two totals above; run without the
            // HP rebuild first, this would count the leadership HP twice. From a base of 100, HP
            // rows worth 20 and leadership rows worth 10 give 130.
            m_maxHP += row->upgradeLeaderShipHP();
            m_upgradeLowRankAddMoney += row->upgradeLeaderShipMoney();
            m_upgradeLowRankAddExp += row->upgradeLeaderShipExp();
        }
}

// The chance is returned instead of stored, so the constructor can refresh the totals and still
// keep the chance from the save.
float PlayerInfo::SumUpgradeTalkingRows()
{
    auto& registry = GameManager::Instance();
    float percent = 0.0f;
    m_upgradeAddMoney = 0;
    m_upgradeAddExp = 0;
    m_upgradeLowRankWorkAbility = 0;
    for (int i = 1; i <= m_upgradeTalingCount; ++i)
        if (const UpgradeTalkingData* row = registry.GetUpgradeTalkingData(i))
        {
            percent += row->upgradePromotionPercent();
            m_upgradeAddMoney += row->upgradeAddMoney();
            m_upgradeAddExp += row->upgradeAddExp();
            m_upgradeLowRankWorkAbility += row->upgradeLowRankWorkAbility();
        }
    return percent;
}

float PlayerInfo::CollectionBonus() const
{
    auto& registry = GameManager::Instance();
    const int records = static_cast<int>(registry.retirementDataList().size());
    // With a single record there is nothing to collect towards.
    if (records <= 1)
        return 0.0f;
    // The division is done in double to keep the fraction, and the result is cut to whole points:
    // 7 endings out of 21 records give 7 / 20 x 10 = 3.5, so 3 points.
    const double share = static_cast<double>(registry.GetMyRetirementListCount()) / (records - 1);
    return static_cast<float>(std::trunc(share * 10.0));
}

// Rebuilds the chance from grade, bought rows and collection: 30 + 5 + 3 gives 38. The class-type
// bonus is not included; AddGrade and ResetAtGameOver add it afterwards.
void PlayerInfo::ResetUpgradeTalkingDataValues()
{
    const GradeData* grade = GameManager::Instance().GetMyGradeData();
    const float base = grade ? static_cast<float>(grade->promotionPercent()) : 0.0f;
    m_promotionPercent = base + SumUpgradeTalkingRows() + CollectionBonus();
}

// Adds the bonus anew on each call, so it belongs once after a rebuild; ResetPromotionPercent
// already includes it.
void PlayerInfo::AddPromotionPercentAtClassType()
{
    m_promotionPercent += GameManager::Instance().GetTotalAddPromotionPercentAtClassType();
}

void PlayerInfo::ResetPromotionPercent()
{
    auto& registry = GameManager::Instance();
    const GradeData* grade = registry.GetMyGradeData();
    float percent = grade ? static_cast<float>(grade->promotionPercent()) : 0.0f;
    // Sums the chance alone. SumUpgradeTalkingRows would also restart the money, experience and
    // lower-rank totals, which this method leaves untouched.
    for (int i = 1; i <= m_upgradeTalingCount; ++i)
        if (const UpgradeTalkingData* row = registry.GetUpgradeTalkingData(i))
            percent += row->upgradePromotionPercent();
    percent += CollectionBonus();
    // The sub-grade's rewards count here but not in ResetUpgradeTalkingDataValues, so the two
    // methods can give different chances for the same player.
    if (const SubGradeData* sub = registry.GetCurrSubGradeData())
        for (const auto& [key, value] : sub->rewardList())
        {
            if (key == ToInt(eSubGradeRewardType::PromotionPercentUp))
                percent += value;
            else if (key == ToInt(eSubGradeRewardType::PromotionPercentDown))
                percent -= value;
        }
    m_promotionPercent = percent;
    AddPromotionPercentAtClassType();
}

void PlayerInfo::AddGrade(int v)
{
    auto& registry = GameManager::Instance();
    // The new grade is in place before its row is looked up for the work limit and the base
    // chance.
    m_grade += v;
    m_experience = 0;
    const GradeData* grade = registry.GetMyGradeData();
    m_availableWorkCount = grade ? grade->availableWork() : 0;
    m_processingWorkCount = 0.0f;
    m_highScoreGrade = std::max(m_highScoreGrade, m_grade);
    ResetUpgradeTalkingDataValues();
    ResetUpgradeWorkDataValues();
    ResetUpgradeHPDataValues();
    ResetUpgradeLeaderShipDataValues();
    m_promotionFailCount = 0;
    m_negativeAnswerCount = 0;
    // Has to come after ResetUpgradeTalkingDataValues, which overwrites the chance and would erase
    // the bonus.
    AddPromotionPercentAtClassType();
    registry.SetIsNoMoneyToPromotion(false);
}

// Money and the upgrade counts are not touched, so bought upgrades carry over and the rebuilds
// below apply them to the new career.
void PlayerInfo::ResetAtGameOver()
{
    auto& registry = GameManager::Instance();
    m_level += 1;
    // A President starts over as Intern; anyone else drops two grades but not below 1, so 5
    // becomes 3 and 2 becomes 1.
    m_grade = m_grade == ToInt(eGrade::President) ? ToInt(eGrade::Intern) : std::max(m_grade - 2, 1);
    if (const InitPlayerData* init = registry.initPlayerData().get())
    {
        m_experience = init->experience();
        m_hpChargingTime = init->hpChargingTime();
    }
    m_subGrade = 0;
    const GradeData* grade = registry.GetMyGradeData();
    m_availableWorkCount = grade ? grade->availableWork() : 0;
    m_processingWorkCount = 0.0f;
    m_currWorkCount = 0;
    // Gives one adventure back, unless the count has already reached the base row's ceiling.
    AddNumOfPossibleAdventure(1);
    m_promotionFailCount = 0;
    m_negativeAnswerCount = 0;
    m_retirementCount += 1;
    ResetUpgradeTalkingDataValues();
    ResetUpgradeWorkDataValues();
    ResetUpgradeHPDataValues();
    ResetUpgradeLeaderShipDataValues();
    AddPromotionPercentAtClassType();
    // The refill comes last because the maximum HP is complete only after both the HP and the
    // leadership rebuild.
    m_hp = m_maxHP;
}
