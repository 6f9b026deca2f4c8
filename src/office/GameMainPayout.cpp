#include "core/GameManager.h"
#include "office/GameMain.h"

namespace
{

void RaiseHighMoney(PlayerInfo& player)
{
    if (player.highMoney() < player.money())
        player.SetHighMoney(player.money());
}

} // namespace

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
    // The avatar's burning effect and its walk to the desk wait for MyCharacter.
    m_isStanbyReturn = false;
    GameManager& gm = GameManager::Instance();
    if (gm.isFeverTime() || gm.isGameEnd())
        return;
    if (EndsAtOverWork())
        return;
    m_myPlayerInfo->MinusHP(m_myPlayerInfo->touchHPConsume());
    // UITop.Refresh waits for the top bar.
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
    // The coin and experience animations over the avatar and UITop.Refresh wait for
    // MyCharacter and the top bar.
    if (gm.isFeverTime())
        return;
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
        gm.SetGamePause();
        StartFeverTime();
        return;
    }
    if (CheckEventStory())
        StartEventStory();
    else if (gm.CheckGameEnd(eGameEndType::WorkMistake, 13))
        ShowGameEnd(eGameEndType::WorkMistake, 13);
}

void GameMain::RemoveLowRankWork(int, int workCount, int, int, int)
{
    GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || gm.isGamePause() || gm.isGameEnd())
        return;
    m_myPlayerInfo->AddMoney(workCount * (m_myPlayerInfo->upgradeLowRankAddMoney() + 1));
    RaiseHighMoney(*m_myPlayerInfo);
    m_myPlayerInfo->AddExp(workCount * (m_myPlayerInfo->upgradeLowRankAddExp() + 1));
    // The coworker's return to stand-by, its animations and UITop.Refresh wait for Character
    // and the top bar.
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
        if (CheckFeverTimeTutorial())
            ShowFeverTimeTutorial();
        else
        {
            gm.SetGamePause();
            StartFeverTime();
        }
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
    // The three items handed down to the coworker's desk wait for Desk.
    if (EndsAtOverWork())
        return;
    if (const GradeData* data = gm.GetGradeData(grade))
        m_myPlayerInfo->MinusHP(data->lowRankMinusHPAtAddWork());
    CheckNoWork();
}

void GameMain::ClickHardWorkLowRank(int grade)
{
    GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || gm.isGameEnd())
        return;
    // The avatar's walk (MyCharacter, ReturnMyDesk) waits for MyCharacter.
    gm.AddClickLowRankHardWorkCount();
    if (!gm.isFeverTime())
    {
        if (m_myPlayerInfo->hp() <= 0 && gm.CheckGameEnd(eGameEndType::OverWork, 8)
            && ShowGameEnd(eGameEndType::OverWork, 8))
            return;
        if (const GradeData* data = gm.GetGradeData(grade))
            m_myPlayerInfo->MinusHP(data->lowRankTouchHPConsume());
        if (gm.etcData && gm.clickLowRankHardWorkCount() >= gm.etcData->lowRankEmployeeAngerCheckNum())
        {
            gm.ResetClickLowRankHardWorkCount();
            if (gm.CheckGameEnd(eGameEndType::LowRankEmployeeAnger, 18)
                && ShowGameEnd(eGameEndType::LowRankEmployeeAnger, 18))
                return;
        }
    }
    // The hit on the coworker's desk (Desk.HardWorkLowRank) and UITop.Refresh wait for Desk
    // and the top bar.
}

void GameMain::CheckAddMoneyAchievement(int)
{
    if (m_myPlayerInfo)
        RaiseHighMoney(*m_myPlayerInfo);
}
