#include "core/GameManager.h"
#include "core/Notices.h"
#include "engine/Random.h"
#include "engine/scene/GameObject.h"
#include "office/Character.h"
#include "office/Desk.h"
#include "office/EmployerCharacter.h"
#include "office/GameMain.h"
#include "office/MyCharacter.h"
#include "office/OfficeRules.h"
#include "office/OfficeView.h"
#include "office/SecretaryCharacter.h"
#include "platform/SoundManager.h"

namespace
{

constexpr int kFeverTutorial = 7;

} // namespace

bool GameMain::CheckFeverTime() const
{
    const GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || !gm.etcData()
        || !OfficeRules::FeverTimeMayCome(
            m_myPlayerInfo->grade(), m_myPlayerInfo->processingWorkCount(), gm.etcData()->feverTimeCheckNum()))
        return false;
    return engine::Random::Instance().Chance(gm.etcData()->feverTimePercent());
}

bool GameMain::CheckFeverTimeTutorial() const
{
    return m_myPlayerInfo
        && OfficeRules::FeverTimeTutorialDue(
            GameManager::Instance().GetTutorialCheck(kFeverTutorial), m_myPlayerInfo->processingWorkCount());
}

void GameMain::ShowFeverTimeTutorial()
{
    GameManager::Instance().SetGamePause();
    const bool shown = Notices::Get().ShowTutorial(kFeverTutorial,
        [this]
        {
            GameManager::Instance().SetTutorialCheck(kFeverTutorial, true);
            StartFeverTime();
        });
    // Unseen, the tutorial stays unmarked and comes with a later fever time.
    if (!shown)
        StartFeverTime();
}

void GameMain::OpenFeverTime()
{
    // The tutorial belongs to the start of the player's first fever time, whichever payout
    // brought it (the processing count need not be a multiple of 9 then).
    if (!GameManager::Instance().GetTutorialCheck(kFeverTutorial))
        return ShowFeverTimeTutorial();
    GameManager::Instance().SetGamePause();
    StartFeverTime();
}

void GameMain::StartFeverTime()
{
    if (SoundManager* sound = SoundManager::Instance())
        sound->StopBGM(eSceneType::GameMain);
    if (EmployerCharacter* boss = employerChar.Get())
        boss->SetFinishAction([this] { EndFeverTime(); });
    if (!OfficeView::Get().ShowFeverTime([this] { BeginFeverTime(); }))
        BeginFeverTime();
}

void GameMain::BeginFeverTime()
{
    GameManager& gm = GameManager::Instance();
    gm.StartFeverTime();
    gm.SetGameResume();
    if (MyCharacter* avatar = myCharcter.Get())
        avatar->StartFeverTime();
    for (Character* character : Characters())
        character->StartFeverTime();
    for (Desk* desk : Desks())
        desk->StartFeverTime();
    if (SecretaryCharacter* secretary = secretaryChar.Get())
        secretary->ShowText();
    EmployerCharacter* boss = employerChar.Get();
    // Fever time lasts as long as the boss's walk; without the boss it ends at once.
    if (!boss)
        return EndFeverTime();
    boss->GetGameObject().SetActive(true);
    boss->StartWalkIn();
}

void GameMain::EndFeverTime()
{
    GameManager& gm = GameManager::Instance();
    if (!gm.isFeverTime())
        return;
    // The fever music is the start menu's track, started by the fever popup.
    if (SoundManager* sound = SoundManager::Instance())
    {
        sound->StopBGM(eSceneType::StartMenu);
        if (!gm.isGameEnd())
            sound->PlayBGM(eSceneType::GameMain);
    }
    gm.EndFeverTime();
    if (MyCharacter* avatar = myCharcter.Get())
        avatar->EndFeverTime();
    for (Character* character : Characters())
        character->EndFeverTime();
    for (Desk* desk : Desks())
        desk->EndFeverTime();
    if (EmployerCharacter* boss = employerChar.Get())
        boss->GetGameObject().SetActive(false);
}
