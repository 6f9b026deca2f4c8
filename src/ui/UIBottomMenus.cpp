// The bar's upgrade, collection and part-time job buttons, and the pay of a part-time job.
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "office/OfficeSound.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "ui/CollectionPopup.h"
#include "ui/CommonPopup.h"
#include "ui/PartTimeJobPopup.h"
#include "ui/UIBottom.h"
#include "ui/UpgradePopup.h"
#include "uikit/PopupManager.h"

namespace
{
// What the part-time-job king earns on top of every paid job.
constexpr int PART_TIME_JOB_KING_BONUS = 200;
constexpr int PART_TIME_JOB_EXP_DRAW = 5;

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}
} // namespace

void UIBottom::FinishMenuClick(UIBase* opened, int tutorial)
{
    GameManager& gm = GameManager::Instance();
    if (!opened)
    {
        // Nothing opened: nothing will resume the office later.
        gm.SetGameResume();
        return;
    }
    opened->SetCloseCallback([this] { GameResume(); });
    RefreshButtonNewImg();
    gm.ShowTutorialPopupAtOhers(tutorial);
}

bool UIBottom::StartMenuClick()
{
    GameManager& gm = GameManager::Instance();
    if (gm.isFeverTime() || !gm.myPlayerInfo)
        return false;
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    gm.SetGamePause();
    return true;
}

void UIBottom::OnClickUpgrade()
{
    if (!StartMenuClick())
        return;
    UpgradePopup* popup = PopupManager::Instance().Show<UpgradePopup>(true);
    if (popup)
        popup->m_refreshAction = [this]
        {
            if (m_UITopRefreshCallback)
                m_UITopRefreshCallback();
        };
    FinishMenuClick(popup, 3);
}

void UIBottom::OnClickCollection()
{
    if (!StartMenuClick())
        return;
    CollectionPopup* popup = PopupManager::Instance().Show<CollectionPopup>(true);
    if (popup)
        popup->m_UIBottomRefreshCallback = [this] { RefreshButtonNewImg(); };
    FinishMenuClick(popup, 6);
}

void UIBottom::OnClickPartTimeJob()
{
    GameManager& gm = GameManager::Instance();
    if (gm.isFeverTime() || !gm.myPlayerInfo)
        return;
    OfficeSound::PlayEffect(eEffectSoundType::MenuClick);
    gm.CheckPartTimeJobChargeTime();
    gm.SetGamePause();
    PartTimeJobPopup* popup = PopupManager::Instance().Show<PartTimeJobPopup>(true);
    if (popup)
        popup->Init([this] { ClickOKPartTimeJob(); });
    FinishMenuClick(popup, 4);
}

void UIBottom::ClickOKPartTimeJob()
{
    StartRoutine(StartShowPartTimeJobSuccessPopup(eCallBackType::Success), "StartShowPartTimeJobSuccessPopup");
}

engine::Routine UIBottom::StartShowPartTimeJobSuccessPopup(eCallBackType /*callBackType*/)
{
    co_await engine::WaitForFrame();
    GameManager& gm = GameManager::Instance();
    PlayerInfo* player = gm.myPlayerInfo.get();
    const EtcData* etc = gm.etcData().get();
    if (!player || !etc)
        co_return;
    // The cooldown starts when the job pays, not when it was taken.
    gm.SetPartTimeJobChargeTime();
    gm.SetIsCheckPartTimeJobTime(true);
    CommonPopup* notice = PopupManager::Instance().Show<CommonPopup>(true);
    const bool paysExp = engine::Random::Instance().Range(1, PART_TIME_JOB_EXP_DRAW) == 1
        && player->grade() > static_cast<int>(eGrade::Employee);
    const GradeData* grade = gm.GetMyGradeData();
    if (paysExp && grade)
    {
        const int exp = grade->partTimeJobRewardExp();
        player->AddExp(exp);
        if (notice)
            notice->Init(Text("PartTimeJobRewardExpTitle"), Text("PartTimeJobRewardExpDesc"),
                engine::Format("{0} : (({1}))", Text("PartTimeJobRewardExpSubDesc"), exp));
    }
    else
    {
        const int money = engine::Random::Instance().Range(etc->partTimeJobRewardMin(), etc->partTimeJobRewardMax());
        const bool king = player->subGrade() == static_cast<int>(eSubGrade::PartTimeJobKing);
        if (notice)
            notice->Init(Text("PartTimeJobRewardMoneyTitle"), Text("PartTimeJobRewardMoneyDesc"),
                engine::Format(king ? "{0} : (({1} (+200)))" : "{0} : (({1}))", Text("PartTimeJobRewardMoneySubDesc"),
                    engine::GroupedNumber(money)));
        player->AddMoney(money + (king ? PART_TIME_JOB_KING_BONUS : 0));
        gm.SaveGameData();
        PluginManager::Instance().SaveDataAtServer(nullptr, false);
    }
    m_currPartTimeJobCount += 1;
    player->AddPartTimeJobCount(1);
    if (notice)
        notice->SetCloseCallback([this] { EndPartTimeJob(); });
    else
        EndPartTimeJob();
}

void UIBottom::EndPartTimeJob()
{
    GameManager& gm = GameManager::Instance();
    // The job's popup goes first (its close resumes the office); the two-job ending is
    // decided before anything else may open, and only a career that goes on is refreshed
    // and reviewed for a promotion, so the review runs paused and no ending starts under it.
    PopupManager::Instance().Close<PartTimeJobPopup>();
    if (gm.CheckGameEnd(eGameEndType::TwoJob, 15) && m_gameEndCallback)
    {
        m_gameEndCallback(eGameEndType::TwoJob, 15);
        // Only a second job that ended the career counts; a President cannot be fired for it.
        if (gm.isGameEnd())
            gm.SetCheckTwoJobEvent(true);
    }
    if (!gm.isGameEnd())
    {
        if (m_UITopRefreshCallback)
            m_UITopRefreshCallback();
        CheckPartTimeJobKing();
    }
    RefreshButtonNewImg();
    if (m_checkAddMoneyAchievementCallback && gm.etcData())
        m_checkAddMoneyAchievementCallback(gm.etcData()->partTimeJobRewardMin());
    PluginManager::Instance().ReportAchievementPartTimeJob();
}

void UIBottom::CheckPartTimeJobKing()
{
    GameManager& gm = GameManager::Instance();
    if (!gm.myPlayerInfo || gm.myPlayerInfo->subGrade() != static_cast<int>(eSubGrade::None))
        return;
    const SubGradeData* king = gm.GetSubGradeData(static_cast<int>(eSubGrade::PartTimeJobKing));
    // A check number of 0 (or below) never matches.
    if (!king || king->checkNum() <= 0 || m_currPartTimeJobCount % king->checkNum() != 0)
        return;
    if (engine::Random::Instance().Range(1, 1000) <= king->percent() * 10 && m_startSubGradeCallback)
        m_startSubGradeCallback(eSubGrade::PartTimeJobKing);
}
