/*
 * Ends a career and leads the player from the ending to the next scene. ShowGameEnd settles pay,
 * records, reset and saving in one go; then the popups follow in a chain: the ending, a tutorial
 * if it has not been seen, the result, and CloseResultPopup, which changes the scene. A step whose
 * popup cannot be shown calls the next step itself, so the chain does not stall. The figures
 * travel along as arguments, because the reset has happened before the first popup opens.
 */
#include "core/GameManager.h"
#include "core/Notices.h"
#include "engine/Format.h"
#include "engine/scene/World.h"
#include "office/GameMain.h"
#include "office/MessageManager.h"
#include "office/OfficeView.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "platform/SoundManager.h"
#include "uikit/PopupManager.h"

namespace
{

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

// The career's achievements, its life events again, and the leaderboards.
void ReportCareer()
{
    const GameManager& gm = GameManager::Instance();
    PluginManager& plugin = PluginManager::Instance();
    plugin.ReportAchievementRetirement();
    plugin.ReportAchievementEarnMoney();
    const std::pair<bool, eAchievementType> events[]
        = { { gm.haveCar(), eAchievementType::Car }, { gm.getMarried(), eAchievementType::Married },
              { gm.haveHouse(), eAchievementType::House }, { gm.winLotto(), eAchievementType::Lotto },
              { gm.repayStudentLoan(), eAchievementType::StudentLoan }, { gm.goodIconSNS(), eAchievementType::SNS },
              { gm.goodIconReview(), eAchievementType::Review }, { gm.goodIconBonus(), eAchievementType::Bonus },
              { gm.checkCompanySecretSpillEvent(), eAchievementType::EmployerSecret } };
    for (const auto& [happened, achievement] : events)
        if (happened)
            plugin.ReportAchievement(achievement);
    plugin.ReportLeaderBoard();
}

constexpr int kResultTutorial = 11;

} // namespace

// Returns true once the career has ended, and false when the ending is refused, in which case
// nothing has changed and the caller can carry on. A second ending is refused while the first is
// still being shown.
bool GameMain::ShowGameEnd(eGameEndType type, int index)
{
    GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || gm.isGameEnd())
        return false;
    // A President cannot be fired.
    if (m_myPlayerInfo->grade() == static_cast<int>(eGrade::President) && type != eGameEndType::VolunteeredRetirement)
        return false;
    if (SoundManager* sound = SoundManager::Instance())
        sound->StopBGM(eSceneType::GameMain);
    // Read ahead of the severance payment and the reset, because the popups still show this
    // career's title, grade and pay.
    const int subGrade = m_myPlayerInfo->subGrade();
    const std::string gradeStr = m_myPlayerInfo->GetMyGradeName();
    const int severancePay = m_myPlayerInfo->GetMySeverancePay();
    m_myPlayerInfo->AddMoney(severancePay);
    // Severance can set a new record: with 900 in hand, a record of 1000 and 200 of severance, the
    // money becomes 1100 and so does the record.
    if (m_myPlayerInfo->highMoney() < m_myPlayerInfo->money())
        m_myPlayerInfo->SetHighMoney(m_myPlayerInfo->money());
    // The end flag has to be up before EndFeverTime, which starts the office music again unless
    // the game has ended.
    gm.SetGameEnd(true);
    gm.SetGamePause();
    // A career can end during fever time; fever time must not outlive it.
    EndFeverTime();

    // The ending's row and odds belong to this career: an event story's ending is looked up
    // under the grade it was asked at, so all of it comes before the reset.
    const int retirementIndex = gm.GetRetirementIndex(type, index);
    const float prevPercent = gm.GetRetirementPercent(retirementIndex);
    const float nextPercent = gm.GetNextRetirementPercent(retirementIndex);
    gm.IncreaseRetirementPercent(type, index);
    gm.AddMyRetirement(type, index, true);
    gm.ResetAtGameOver();
    ReportCareer();
    gm.SaveGameData();
    gm.SaveBackup();
    PluginManager::Instance().SaveDataAtServer(nullptr, false);
    const OfficeView::Ending ending { type, index, retirementIndex, gradeStr, static_cast<eSubGrade>(subGrade),
        severancePay, prevPercent, nextPercent };
    // The view's callback hands back the other figures but not retirementIndex, so that one rides
    // along in the capture.
    const bool shown = OfficeView::Get().ShowGameEnd(ending,
        [this, retirementIndex](eGameEndType endType, int endIndex, float prev, float next, const std::string& grade,
            eSubGrade endSubGrade, int pay)
        { CloseGameEnd(endType, endIndex, retirementIndex, prev, next, grade, static_cast<int>(endSubGrade), pay); });
    if (!shown)
        CloseGameEnd(type, index, retirementIndex, prevPercent, nextPercent, gradeStr, subGrade, severancePay);
    return true;
}

// Event stories and adventures take their texts by their own index, so story 4 reads
// EventStoryTitle04. Other endings go through the retirement row, and a missing row gives two
// empty strings.
std::pair<std::string, std::string> GameMain::ResultTitleAndDesc(eGameEndType type, int index, int retirementIndex)
{
    if (type == eGameEndType::EventStoryFail)
        return { Text(engine::Format("EventStoryTitle{0:00}", index)),
            Text(engine::Format("EventStoryCancelAnswer{0:00}", index)) };
    if (type == eGameEndType::AdventureFail)
        return { Text(engine::Format("AdventureTitle{0:00}", index)),
            Text(engine::Format("AdventureResultFail{0:00}", index)) };
    const RetirementData* data = GameManager::Instance().GetRetirementData(retirementIndex);
    if (!data)
        return {};
    return { Text(engine::Format("RetirementTitle{0:00}", data->index())),
        Text(engine::Format("RetirementDesc{0:00}", data->index())) };
}

void GameMain::CloseGameEnd(eGameEndType type, int index, int retirementIndex, float prevPercent, float nextPercent,
    const std::string& gradeStr, int subGrade, int severancePay)
{
    // Captures by copy: the tutorial's callback may run after this call has returned, when the
    // gradeStr reference can no longer be relied on.
    const auto result = [=, this]
    { ShowResult(type, index, retirementIndex, prevPercent, nextPercent, gradeStr, subGrade, severancePay); };
    GameManager& gm = GameManager::Instance();
    // The result waits for the tutorial, so a restart cannot leave it unseen.
    const bool shown = !gm.GetTutorialCheck(kResultTutorial)
        && Notices::Get().ShowTutorial(kResultTutorial,
            [result]
            {
                GameManager::Instance().SetTutorialCheck(kResultTutorial, true);
                result();
            });
    if (!shown)
        result();
}

void GameMain::ShowResult(eGameEndType type, int index, int retirementIndex, float prevPercent, float nextPercent,
    const std::string& gradeStr, int subGrade, int severancePay)
{
    if (type == eGameEndType::AdventureFail)
        OfficeView::Get().CloseAdventure();
    const OfficeView::Ending ending { type, index, retirementIndex, gradeStr, static_cast<eSubGrade>(subGrade),
        severancePay, prevPercent, nextPercent };
    const auto [title, desc] = ResultTitleAndDesc(type, index, retirementIndex);
    if (!OfficeView::Get().ShowResult(ending, title, desc, [this](eGameEndType endType) { CloseResultPopup(endType); }))
        CloseResultPopup(type);
}

void GameMain::CloseResultPopup(eGameEndType type)
{
    GameManager& gm = GameManager::Instance();
    // The end flag and the pause live in the GameManager singleton, so they are dropped before the
    // scene changes. Left set, they would make RemoveWork return early and ShowGameEnd refuse the
    // next ending.
    gm.SetGameEnd(false);
    gm.SetGameResume();
    PopupManager::Instance().Clear();
    gm.SetPrevSceneNum(static_cast<int>(eSceneType::GameMain));
    // A voluntary retirement goes straight to the start menu and empties the message and update
    // managers first; other endings load the Loading scene with Opening noted as the next one.
    if (type == eGameEndType::VolunteeredRetirement)
    {
        MessageManager::Instance().Clear();
        UpdateManager::Instance().Clear();
        gm.SetNextSceneNum(static_cast<int>(eSceneType::StartMenu));
        GetWorld().LoadScene(static_cast<int>(eSceneType::StartMenu));
        return;
    }
    gm.SetNextSceneNum(static_cast<int>(eSceneType::Opening));
    GetWorld().LoadScene(static_cast<int>(eSceneType::Loading));
}
