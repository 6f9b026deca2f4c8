/*
 * Decides promotions and titles and shows their popups one after another. ShowPromotion settles
 * the outcome, then ShowSuccessPopup moves the player to the next desk or ShowFailPopup counts the
 * failure and may end the career. Titles from StartSubGrade use the same success popup, so both go
 * through ShowSuccessInTurn, which queues what cannot show yet, and closing a popup calls
 * ShowNextSuccess. Grade and title change before the popup opens, so a popup that waits delays the
 * news and not the effect.
 */
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "office/Desk.h"
#include "office/GameMain.h"
#include "office/MyCharacter.h"
#include "office/OfficeRules.h"
#include "office/OfficeView.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"

#include <utility>

namespace
{

constexpr int kPresident = static_cast<int>(eGrade::President);
constexpr int kPromotionTutorial = 10;

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

// A title's reward line, with its effect on the player applied.
std::string TitleReward(eSubGradeRewardType type, float value, PlayerInfo& player)
{
    switch (type)
    {
    // The two percentage rewards are applied here as their line is written; the other cases only
    // build text.
    case eSubGradeRewardType::PromotionPercentUp:
        player.AddPromotionPercent(value);
        return engine::Format("{0} ((+{1}%))", Text("PromotionPercent"), value);
    case eSubGradeRewardType::PromotionPercentDown:
        player.MinusPromotionPercent(value);
        return engine::Format("{0} ((-{1}%))", Text("PromotionPercent"), value);
    case eSubGradeRewardType::SeverancePayDouble:
        // The severance pay itself counts the title when the career ends: three times the base.
        return engine::Format("{0} ((X3))\n{1}", Text("SeverancePayAdd"), Text("SeverancePayTripleDesc"));
    case eSubGradeRewardType::PartTimeJobRewardUp:
        return engine::Format("{0} ((+{1}))", Text("PartTimeJobWorkReward"), value);
    case eSubGradeRewardType::RewardMoneyUp:
        return engine::Format("{0} ((+{1}))", Text("RewardMoneyUp"), engine::GroupedNumber(value));
    default:
        return {};
    }
}

} // namespace

bool GameMain::CheckPromotion() const
{
    const GradeData* data = GameManager::Instance().GetMyGradeData();
    return m_myPlayerInfo && data
        && OfficeRules::PromotionDue(data->index(), m_myPlayerInfo->experience(), data->experience());
}

// Expects the caller to have paused the game; closing the success or fail popup resumes it.
// Experience goes back to zero whatever the outcome, or CheckPromotion could be true again at the
// next payout.
void GameMain::ShowPromotion()
{
    m_myPlayerInfo->ResetExp();
    GameManager::Instance().ResetClickLowRankHardWorkCount();
    // The draw is made and judged before the review popup opens, so the suspense cannot change the
    // outcome.
    const int draw = engine::Random::Instance().Range(1, 1000);
    const float percent = m_myPlayerInfo->promotionPercent();
    const bool success = OfficeRules::PromotionWon(percent, draw);
    if (!success)
        m_myPlayerInfo->ResetPromotionPercent();
    // The verdict follows the review's suspense; without its popup, at once.
    const auto verdict = [this, success]
    {
        // An ending that came during the suspense has the last word.
        if (GameManager::Instance().isGameEnd())
            return;
        success ? ShowSuccessPopup() : ShowFailPopup();
    };
    if (!OfficeView::Get().ShowPromotionReview(Text("ScreeningOfPromotion"), verdict))
        verdict();
}

void GameMain::ShowSuccessPopup()
{
    if (!m_myPlayerInfo)
        return;
    GameManager& gm = GameManager::Instance();
    // The test message can ask a President for one more grade: there is none.
    if (!gm.GetGradeData(m_myPlayerInfo->grade() + 1))
    {
        engine::Log::Warning(engine::Format(
            "GameMain:: ShowSuccessPopup - there is no grade above. grade: {0}", m_myPlayerInfo->grade()));
        gm.SetGameResume();
        return;
    }
    // The pile moves along to the new desk, every item with its HP.
    const std::string pile = m_myDesk ? m_myDesk->GetWorkListStr() : std::string();
    // Read before AddGrade, since GetMyGradeData is meant to give the new grade's row afterwards.
    const GradeData* before = gm.GetMyGradeData();
    const int severanceBefore = before ? before->severancePay() : 0;
    m_myPlayerInfo->AddGrade(1);
    // A title lasts until the next promotion: its picture, pay and severance go with it.
    m_myPlayerInfo->SetSubGrade(static_cast<int>(eSubGrade::None));
    if (Desk* old = m_myDesk.Get())
        old->Clear();
    if (Desk* desk = DeskAt(m_myPlayerInfo->grade()))
    {
        // m_myDesk has to move before RePositionCharacters, which hangs the player's callbacks on
        // it. The new desk is cleared before the pile is put down, so its former holder's work
        // does not mix with the player's.
        m_myDesk = desk;
        desk->Clear();
        desk->SetWorkListStr(pile);
        desk->DoWork();
    }
    RePositionCharacters();
    StartCharacterAnimation();
    gm.SaveGameData();
    gm.SaveBackup();
    PluginManager::Instance().SaveDataAtServer(nullptr, false);
    ShowSuccessInTurn([this, severanceBefore] { ShowPromotionSuccess(severanceBefore); });
    if (m_myPlayerInfo->grade() == kPresident)
        PluginManager::Instance().ReportAchievement(eAchievementType::ImEmployer);
}

// severanceBefore is the former grade's base pay, handed in because the grade has changed by now.
// Both figures are doubled for display: bases of 100 and 150 show as 200 and 300.
void GameMain::ShowPromotionSuccess(int severanceBefore)
{
    const GradeData* grade = GameManager::Instance().GetMyGradeData();
    if (!grade)
        return ClosePromotionSuccessPopup();
    const std::string name = Text(engine::Format("GradeName{0:00}", grade->index()));
    // The figures on a line of their own: beside the caption they break on narrow labels.
    const std::string desc = engine::Format("{0}\n{1}\n{2} → (({3}))",
        engine::Format(Text("PromotionSuccessDesc"), GameManager::InsertTextColor(name)), Text("SeverancePayDouble"),
        engine::GroupedNumber(severanceBefore * 2), engine::GroupedNumber(grade->severancePay() * 2));
    if (!OfficeView::Get().ShowPromotionSuccess(Text("PromotionSuccessTitle"), desc,
            Text(engine::Format("GradeDesc{0:00}", grade->index())), grade->imgPath(),
            [this] { ClosePromotionSuccessPopup(); }))
        ClosePromotionSuccessPopup();
}

void GameMain::ClosePromotionSuccessPopup()
{
    RefreshTop();
    // Resumed ahead of ShowNextSuccess, which pauses again when another popup waits. The tutorial
    // flag also has to be set by then, because ShowNextSuccess consumes it when the queue is
    // empty.
    GameManager::Instance().SetGameResume();
    // The promotion's tutorial comes after a title that arrived with it, not under it.
    if (m_myPlayerInfo && m_myPlayerInfo->grade() > 5)
        m_isStandbyPromotionTutorial = true;
    ShowNextSuccess();
}

// Runs show at once when no success popup is open, and otherwise keeps it for ShowNextSuccess in
// order of arrival. It must own what it uses, because the caller may have returned by the time it
// runs.
void GameMain::ShowSuccessInTurn(std::function<void()> show)
{
    if (OfficeView::Get().IsPromotionSuccessShown())
        m_waitingSuccesses.push_back(std::move(show));
    else
        show();
}

void GameMain::ShowNextSuccess()
{
    GameManager& gm = GameManager::Instance();
    if (gm.isGameEnd())
        return;
    if (m_waitingSuccesses.empty())
    {
        // exchange reads and clears the flag in one step, so one promotion asks for the tutorial
        // once.
        if (std::exchange(m_isStandbyPromotionTutorial, false))
            gm.ShowTutorialPopupAtGameMain(kPromotionTutorial);
        return;
    }
    // Taken out of the queue before it runs: if its popup cannot open, it calls its close handler,
    // which comes straight back here, and an entry still in the queue would run a second time.
    const std::function<void()> show = std::move(m_waitingSuccesses.front());
    m_waitingSuccesses.erase(m_waitingSuccesses.begin());
    // The popup before it resumed the office.
    gm.SetGamePause();
    show();
}

void GameMain::ShowFailPopup()
{
    GameManager& gm = GameManager::Instance();
    gm.SaveGameData();
    PluginManager::Instance().SaveDataAtServer(nullptr, false);
    const int grade = m_myPlayerInfo->grade();
    if (grade == static_cast<int>(eGrade::Intern))
    {
        ShowGameEnd(eGameEndType::InternFail, 5);
        return;
    }
    m_myPlayerInfo->AddPromotionFailCount();
    const bool contract = grade == static_cast<int>(eGrade::ContractEmployee);
    // With no etcData the limit is 0, so the first failure counts as the last.
    const int limit = !gm.etcData() ? 0
        : contract                  ? gm.etcData()->contractEmployeeFailCount()
                                    : gm.etcData()->promotionFailCount();
    // The failure has been added already: with a limit of 3, the first and second show the popup
    // and the third goes on to the ending.
    if (m_myPlayerInfo->promotionFailCount() < limit)
    {
        const auto close = [this]
        {
            RefreshTop();
            GameManager::Instance().SetGameResume();
        };
        const GradeData* data = gm.GetMyGradeData();
        if (!data
            || !OfficeView::Get().ShowPromotionFail(
                Text("PromotionFailTitle"), Text("PromotionFailDesc"), data->imgPath(), close))
            close();
        return;
    }
    // Cleared before the ending, so the next count starts from zero whatever ShowGameEnd answers.
    m_myPlayerInfo->ResetPromotionFailCount();
    if (contract)
        ShowGameEnd(eGameEndType::ContractEmployeeFail, 6);
    else
        ShowGameEnd(eGameEndType::PromotionFail, 7);
}

void GameMain::StartSubGrade(eSubGrade subGrade)
{
    GameManager& gm = GameManager::Instance();
    const SubGradeData* data = gm.GetSubGradeData(static_cast<int>(subGrade));
    const GradeData* grade = gm.GetMyGradeData();
    if (!m_myPlayerInfo || !data || !grade)
        return;
    m_myPlayerInfo->SetSubGrade(static_cast<int>(subGrade));
    gm.SetMySubGrade(static_cast<int>(subGrade), true);
    gm.SetGamePause();

    const std::string name = Text(engine::Format("GradeName{0:00}", data->index()));
    const std::string gradeName = Text(engine::Format("GradeName{0:00}", grade->index()));
    std::string desc = engine::Format(Text("PromotionHiddenSuccessDesc"), GameManager::InsertTextColor(name),
        GameManager::InsertTextColor(gradeName));
    // Runs once per title and outside the queued popup, because TitleReward changes the promotion
    // percentage as it writes. A None entry replaces the text gathered so far with the NoChange
    // line.
    for (const auto& [key, value] : data->rewardList())
    {
        desc += "\n";
        if (static_cast<eSubGradeRewardType>(key) == eSubGradeRewardType::None)
            desc = Text("NoChange");
        else
            desc += TitleReward(static_cast<eSubGradeRewardType>(key), value, *m_myPlayerInfo);
    }
    // The popup may open well after this call, so text, index and picture are copied into the
    // closure and not read through data.
    ShowSuccessInTurn(
        [this, desc, index = data->index(), picture = data->imgPath()]
        {
            if (!OfficeView::Get().ShowPromotionSuccess(Text("PromotionHiddenSuccessTitle"), desc,
                    Text(engine::Format("GradeDesc{0:00}", index)), picture,
                    [this] { ClosePromotionHiddenSuccessPopup(); }))
                ClosePromotionHiddenSuccessPopup();
        });
}

void GameMain::ClosePromotionHiddenSuccessPopup()
{
    RefreshTop();
    if (MyCharacter* avatar = myCharcter.Get())
        avatar->RefreshCharSprite();
    GameManager::Instance().SetGameResume();
    ShowNextSuccess();
}

// Not a plain query: a call can count one answer towards the title, so it has to be made once per
// answered story. Answers given while AngelDevilMayCome says no are not counted.
bool GameMain::CheckSubGradeAngelDevil(eSubGrade subGrade, eRankType rankType)
{
    if (!m_myPlayerInfo
        || !OfficeRules::AngelDevilMayCome(m_myPlayerInfo->grade(), m_myPlayerInfo->subGrade(), rankType))
        return false;
    int* counter = subGrade == eSubGrade::Angel ? &m_checkAngelCount
        : subGrade == eSubGrade::Devil          ? &m_checkDevilCount
                                                : nullptr;
    const SubGradeData* data = GameManager::Instance().GetSubGradeData(static_cast<int>(subGrade));
    if (!counter || !data)
        return false;
    *counter += 1;
    // With a checkNum of 3, the third, sixth and ninth counted answers get a draw; between them
    // the result is false without one.
    if (!OfficeRules::IsMultiple(*counter, data->checkNum()))
        return false;
    return engine::Random::Instance().Chance(static_cast<float>(data->percent()));
}
