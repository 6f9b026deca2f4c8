/*
 * Turns taps and finished work into money, experience and spent HP. RemoveWork and
 * RemoveLowRankWork pay out first and then let at most one event follow, with a promotion ahead of
 * fever time and fever time ahead of an event story; a payout during fever time brings none of
 * them. The click handlers take HP and test for endings. When ShowGameEnd refuses an ending, its
 * false lets the handler carry on.
 */
#include "core/GameManager.h"
#include "office/Character.h"
#include "office/Desk.h"
#include "office/GameMain.h"
#include "office/MyCharacter.h"

namespace
{

void RaiseHighMoney(PlayerInfo& player)
{
    if (player.highMoney() < player.money())
        player.SetHighMoney(player.money());
}

} // namespace

// True when overwork has ended the career. The order of the terms matters: ShowGameEnd changes the
// game, so it may run only after the other three hold. The player info is read unchecked and must
// be set.
bool GameMain::EndsAtOverWork()
{
    GameManager& gm = GameManager::Instance();
    return m_myPlayerInfo->hp() <= 0 && m_myPlayerInfo->currWorkCount() > 0
        && gm.CheckGameEnd(eGameEndType::OverWork, 8) && ShowGameEnd(eGameEndType::OverWork, 8);
}

void GameMain::ClickMyDesk()
{
    if (!m_myPlayerInfo)
        return;
    if (MyCharacter* avatar = myCharcter.Get())
    {
        avatar->OnClickMyCharacter();
        avatar->MoveMyPosition(m_myPlayerInfo->grade());
    }
    m_isStanbyReturn = false;
    GameManager& gm = GameManager::Instance();
    if (gm.isFeverTime() || gm.isGameEnd())
        return;
    // Tested before this tap's cost is taken: with 5 HP and a cost of 5, this tap uses up the HP
    // and the next one can end the career.
    if (EndsAtOverWork())
        return;
    m_myPlayerInfo->MinusHP(m_myPlayerInfo->touchHPConsume());
    RefreshTop();
}

void GameMain::RemoveWork(int, int workCount, int, int rewardMoney, int rewardExp)
{
    GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || gm.isGamePause() || gm.isGameEnd())
        return;
    const int money = m_myPlayerInfo->GetCalculateMoney(workCount, rewardMoney);
    const int exp = m_myPlayerInfo->GetCalculateExp(workCount, rewardExp);
    m_myPlayerInfo->AddMoney(money);
    RaiseHighMoney(*m_myPlayerInfo);
    m_myPlayerInfo->AddExp(exp);
    if (MyCharacter* avatar = myCharcter.Get())
    {
        avatar->ShowGainMoneyAni(money);
        avatar->ShowGainExpAni(exp);
    }
    if (Desk* desk = m_myDesk.Get())
        desk->ShowReward(money, exp);
    RefreshTop();
    if (gm.isFeverTime())
        return;
    // The tutorial outranks a due promotion. The promotion is not lost, as the experience stays
    // and CheckPromotion finds it at a later payout.
    if (CheckFeverTimeTutorial())
    {
        ShowFeverTimeTutorial();
        return;
    }
    if (CheckPromotion())
    {
        if (gm.CheckGameEnd(eGameEndType::CompanyFold, 10) && ShowGameEnd(eGameEndType::CompanyFold, 10))
            return;
        gm.SetGamePause();
        ShowPromotion();
        return;
    }
    if (CheckFeverTime())
    {
        OpenFeverTime();
        return;
    }
    if (CheckEventStory())
        StartEventStory();
    else if (gm.CheckGameEnd(eGameEndType::WorkMistake, 13))
        ShowGameEnd(eGameEndType::WorkMistake, 13);
}

void GameMain::RemoveLowRankWork(int grade, int workCount, int remainWorkCount, int, int)
{
    GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || gm.isGamePause() || gm.isGameEnd())
        return;
    // An upgrade value of 0 pays 1 per item; 3 items at a value of 2 pay 3 * (2 + 1) = 9. The
    // reward arguments from the desk are not used.
    const int money = workCount * (m_myPlayerInfo->upgradeLowRankAddMoney() + 1);
    m_myPlayerInfo->AddMoney(money);
    RaiseHighMoney(*m_myPlayerInfo);
    const int exp = workCount * (m_myPlayerInfo->upgradeLowRankAddExp() + 1);
    m_myPlayerInfo->AddExp(exp);
    if (Character* character = CharacterAt(grade))
    {
        if (remainWorkCount == 0)
            character->SetLowRankCompleteWork();
        character->ShowGainMoneyAni(money);
        character->ShowGainExpAni(exp);
    }
    RefreshTop();
    if (gm.isFeverTime())
        return;
    if (CheckPromotion())
    {
        gm.SetGamePause();
        ShowPromotion();
        return;
    }
    if (CheckFeverTime())
    {
        OpenFeverTime();
        return;
    }
    if (CheckEventStory())
        StartEventStory();
}

void GameMain::AddLowRankWork(int grade)
{
    GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || gm.isGameEnd())
        return;
    Desk* desk = DeskAt(grade);
    if (!desk)
        return;
    // Three fresh items handed down by the player.
    desk->AddWork(static_cast<eGrade>(m_myPlayerInfo->grade()), 3, -1);
    desk->DoWork();
    // This desk may have been the player's before a promotion and still carry RemoveWork, so the
    // callback is set anew with the work.
    desk->SetRemoveWorkCallback([this](eGrade g, int count, int remain, int money, int exp)
        { RemoveLowRankWork(static_cast<int>(g), count, remain, money, exp); });
    if (EndsAtOverWork())
        return;
    if (const GradeData* data = gm.GetGradeData(grade))
        m_myPlayerInfo->MinusHP(data->lowRankMinusHPAtAddWork());
    RefreshTop();
    CheckNoWork();
}

void GameMain::ClickHardWorkLowRank(int grade)
{
    GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || gm.isGameEnd())
        return;
    if (MyCharacter* avatar = myCharcter.Get())
        avatar->MovePostion(grade);
    RestartReturnMyDesk();
    // Counted in fever time too, though the limit is tested outside it. The count can therefore be
    // past the limit at the next test, which is why the comparison below is >= and not ==.
    gm.AddClickLowRankHardWorkCount();
    if (!gm.isFeverTime())
    {
        if (m_myPlayerInfo->hp() <= 0 && gm.CheckGameEnd(eGameEndType::OverWork, 8)
            && ShowGameEnd(eGameEndType::OverWork, 8))
            return;
        if (const GradeData* data = gm.GetGradeData(grade))
            m_myPlayerInfo->MinusHP(data->lowRankTouchHPConsume());
        if (gm.etcData() && gm.clickLowRankHardWorkCount() >= gm.etcData()->lowRankEmployeeAngerCheckNum())
        {
            // Reset before the ending is tried, so after a refused one the taps are counted from
            // the start again.
            gm.ResetClickLowRankHardWorkCount();
            if (gm.CheckGameEnd(eGameEndType::LowRankEmployeeAnger, 18)
                && ShowGameEnd(eGameEndType::LowRankEmployeeAnger, 18))
                return;
        }
    }
    if (Desk* desk = DeskAt(grade))
        desk->HardWorkLowRank();
    RefreshTop();
}

// The amount passed in is ignored; the record is compared with the money already held.
void GameMain::CheckAddMoneyAchievement(int)
{
    if (m_myPlayerInfo)
        RaiseHighMoney(*m_myPlayerInfo);
}
