#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "office/Character.h"
#include "office/Desk.h"
#include "office/GameMain.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "platform/SoundManager.h"

namespace
{

constexpr int kPresident = static_cast<int>(eGrade::President);

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

bool IsMultiple(int count, int checkNum)
{
    return checkNum != 0 && count % checkNum == 0;
}

} // namespace

bool GameMain::CheckPromotion() const
{
    const GradeData* data = GameManager::Instance().GetMyGradeData();
    return m_myPlayerInfo && data && data->index() != kPresident && m_myPlayerInfo->experience() >= data->experience();
}

void GameMain::ShowPromotion()
{
    m_myPlayerInfo->ResetExp();
    GameManager::Instance().ResetClickLowRankHardWorkCount();
    const int draw = engine::Random::Instance().Range(1, 1000);
    const float percent = m_myPlayerInfo->promotionPercent();
    const bool success = percent >= 1.0f && percent * 10.0f >= static_cast<float>(draw);
    if (!success)
        m_myPlayerInfo->ResetPromotionPercent();
    // The review's suspense (PromotionPopup, "ScreeningOfPromotion") waits for the popup
    // framework: its verdict follows at once.
    if (success)
        ShowSuccessPopup();
    else
        ShowFailPopup();
}

void GameMain::ShowSuccessPopup()
{
    if (!m_myPlayerInfo)
        return;
    GameManager& gm = GameManager::Instance();
    // The pile moves along to the new desk, every item with its HP.
    const std::string pile = m_myDesk ? m_myDesk->GetWorkListStr() : std::string();
    m_myPlayerInfo->AddGrade(1);
    if (Desk* old = m_myDesk.Get())
        old->Clear();
    if (Desk* desk = DeskAt(m_myPlayerInfo->grade()))
    {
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
    // The success popup waits for its template: its close runs at once.
    ClosePromotionSuccessPopup();
    if (m_myPlayerInfo->grade() == kPresident)
        PluginManager::Instance().ReportAchievement(eAchievementType::ImEmployer);
}

void GameMain::ClosePromotionSuccessPopup()
{
    RefreshTop();
    GameManager::Instance().SetGameResume();
    // Tutorial 10 (ShowTutorialPopupAtGameMain) waits for the popup framework.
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
    const int limit = !gm.etcData ? 0
        : contract                ? gm.etcData->contractEmployeeFailCount()
                                  : gm.etcData->promotionFailCount();
    if (m_myPlayerInfo->promotionFailCount() < limit)
    {
        // PromotionFailPopup waits for the popup framework: its close runs at once.
        gm.SetGameResume();
        return;
    }
    m_myPlayerInfo->ResetPromotionFailCount();
    if (contract)
        ShowGameEnd(eGameEndType::ContractEmployeeFail, 6);
    else
        ShowGameEnd(eGameEndType::PromotionFail, 7);
}

bool GameMain::CheckFeverTime() const
{
    const GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || !gm.etcData || m_myPlayerInfo->grade() == kPresident)
        return false;
    const int count = m_myPlayerInfo->processingWorkCount();
    if (count == 0 || !IsMultiple(count, gm.etcData->feverTimeCheckNum()))
        return false;
    return engine::Random::Instance().Chance(gm.etcData->feverTimePercent());
}

bool GameMain::CheckFeverTimeTutorial() const
{
    return m_myPlayerInfo && !GameManager::Instance().GetTutorialCheck(7)
        && IsMultiple(m_myPlayerInfo->processingWorkCount(), 9);
}

void GameMain::ShowFeverTimeTutorial()
{
    GameManager::Instance().SetGamePause();
    // Tutorial 7 (TutorialPopup) waits for the popup framework; unseen, it stays unmarked.
    StartFeverTime();
}

void GameMain::StartFeverTime()
{
    GameManager& gm = GameManager::Instance();
    // FeverTimePopup waits for the popup framework: its close runs at once.
    if (SoundManager* sound = SoundManager::Instance())
        sound->StopBGM(eSceneType::GameMain);
    gm.StartFeverTime();
    gm.SetGameResume();
    for (Character* character : Characters())
        character->StartFeverTime();
    for (Desk* desk : Desks())
        desk->StartFeverTime();
    // The avatar's fever time, the boss's walk in and the secretary's line wait for
    // MyCharacter, EmployerCharacter and SecretaryCharacter.
    // Without the boss's walk nothing would end fever time, so it ends at once.
    EndFeverTime();
}

void GameMain::EndFeverTime()
{
    // The fever music is the start menu's track, started by the fever popup.
    if (SoundManager* sound = SoundManager::Instance())
    {
        sound->StopBGM(eSceneType::StartMenu);
        sound->PlayBGM(eSceneType::GameMain);
    }
    GameManager::Instance().EndFeverTime();
    for (Character* character : Characters())
        character->EndFeverTime();
    for (Desk* desk : Desks())
        desk->EndFeverTime();
    // The avatar's end of fever time and hiding the boss wait for MyCharacter and
    // EmployerCharacter.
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
    for (const auto& [key, value] : data->rewardList())
    {
        desc += "\n";
        switch (static_cast<eSubGradeRewardType>(key))
        {
        case eSubGradeRewardType::None:
            desc = Text("NoChange");
            break;
        case eSubGradeRewardType::PromotionPercentUp:
            desc += engine::Format("{0} ((+{1}%))", Text("PromotionPercent"), value);
            m_myPlayerInfo->AddPromotionPercent(static_cast<float>(value));
            break;
        case eSubGradeRewardType::PromotionPercentDown:
            desc += engine::Format("{0} ((-{1}%))", Text("PromotionPercent"), value);
            m_myPlayerInfo->MinusPromotionPercent(static_cast<float>(value));
            break;
        case eSubGradeRewardType::SeverancePayDouble:
            desc += engine::Format("{0} ((X2))\n{1}", Text("SeverancePayAdd"), Text("SeverancePayTripleDesc"));
            break;
        case eSubGradeRewardType::PartTimeJobRewardUp:
            desc += engine::Format("{0} ((+{1}))", Text("PartTimeJobWorkReward"), value);
            break;
        case eSubGradeRewardType::RewardMoneyUp:
            desc += engine::Format("{0} ((+{1}))", Text("RewardMoneyUp"), value);
            break;
        default:
            break;
        }
    }
    // The title's PromotionSuccessPopup (desc, "GradeDesc", the picture) waits for the popup
    // framework: its close runs at once.
    ClosePromotionHiddenSuccessPopup();
}

void GameMain::ClosePromotionHiddenSuccessPopup()
{
    RefreshTop();
    // The avatar's new picture waits for MyCharacter.
    GameManager::Instance().SetGameResume();
}

bool GameMain::CheckSubGradeAngelDevil(eSubGrade subGrade, eRankType rankType)
{
    if (!m_myPlayerInfo || m_myPlayerInfo->subGrade() != static_cast<int>(eSubGrade::None)
        || rankType != eRankType::LowRank || m_myPlayerInfo->grade() <= 4)
        return false;
    int* counter = subGrade == eSubGrade::Angel ? &m_checkAngelCount
        : subGrade == eSubGrade::Devil          ? &m_checkDevilCount
                                                : nullptr;
    const SubGradeData* data = GameManager::Instance().GetSubGradeData(static_cast<int>(subGrade));
    if (!counter || !data)
        return false;
    *counter += 1;
    if (data->checkNum() == 0 || *counter % data->checkNum() != 0)
        return false;
    return engine::Random::Instance().Chance(static_cast<float>(data->percent()));
}
