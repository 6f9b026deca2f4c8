/*
 * Binds desks and characters to the player's grade and gives the rest of GameMain its lookups. A
 * desk and a character in the same slot of their lists belong together, and DeskAt and CharacterAt
 * turn a grade into a slot. CharactersInit sets the starting states, while RePositionCharacters
 * rewires what depends on the player's grade and so runs again after a promotion. Both read
 * m_myPlayerInfo without a check and need it set.
 */
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "office/Character.h"
#include "office/CompanyWeather.h"
#include "office/Desk.h"
#include "office/EmployerCharacter.h"
#include "office/GameMain.h"
#include "office/MyCharacter.h"
#include "office/WorkListStr.h"

// Empty slots are left out, so a position in the result says nothing about the grade; DeskAt is
// the lookup for that.
std::vector<Desk*> GameMain::Desks() const
{
    std::vector<Desk*> desks;
    desks.reserve(deskList.size());
    for (const auto& desk : deskList)
        if (desk)
            desks.push_back(desk.Get());
    return desks;
}

std::vector<Character*> GameMain::Characters() const
{
    std::vector<Character*> characters;
    characters.reserve(characterList.size());
    for (const auto& character : characterList)
        if (character)
            characters.push_back(character.Get());
    return characters;
}

// Grades count from 1: grade 1 is slot 0, and 0 or a grade past the end gives null. An empty slot
// gives null too, so callers have to check the result.
Desk* GameMain::DeskAt(int grade) const
{
    if (grade < 1 || grade > static_cast<int>(deskList.size()))
        return nullptr;
    return deskList[static_cast<std::size_t>(grade - 1)].Get();
}

Character* GameMain::CharacterAt(int grade) const
{
    if (grade < 1 || grade > static_cast<int>(characterList.size()))
        return nullptr;
    return characterList[static_cast<std::size_t>(grade - 1)].Get();
}

void GameMain::SetWorkListStr()
{
    const std::vector<Desk*> desks = Desks();
    WorkListStr::SetWorkListStr(desks, GameManager::Instance().workListStr());
}

std::string GameMain::GetWorListStr() const
{
    const std::vector<Desk*> desks = Desks();
    return WorkListStr::GetWorListStr(desks);
}

void GameMain::CharactersInit()
{
    GameManager& gm = GameManager::Instance();
    const int myGrade = m_myPlayerInfo->grade();
    // Counts the low grades met so far, so the first of them asks for image number 0, the second
    // for 1 and so on, whatever slot they stand in.
    int n = 0;
    for (std::size_t i = 0; i < characterList.size(); ++i)
    {
        Character* character = characterList[i].Get();
        if (!character)
            continue;
        const int grade = static_cast<int>(character->grade);
        // The two lists can differ in length; a character with no desk in its slot stands by.
        Desk* desk = i < deskList.size() ? deskList[i].Get() : nullptr;
        // A lower-grade desk that already holds work starts out Working. Its payout callback is
        // set here because AddLowRankWork, which sets it for newly added work, has not run for
        // this pile.
        if (desk && desk->workCount() > 0 && grade < myGrade)
        {
            character->Init(Character::eState::Working);
            desk->SetRemoveWorkCallback([this](eGrade g, int count, int remain, int money, int exp)
                { RemoveLowRankWork(static_cast<int>(g), count, remain, money, exp); });
        }
        else
            character->Init(Character::eState::StandBy);
        // The three lowest grades wear the faces drawn for this career.
        if (grade <= 3)
            character->ChangeCharImg(engine::Format("Character_03_{0:00}_1", gm.GetLowCharImgNum(n++)));
        character->SetStartHelp([this] { StartHelp(); });
        character->SetClickHelpCallback([this](eGrade g, int count) { ClickHelp(static_cast<int>(g), count); });
        character->SetGameEndCallback(
            [this](eGameEndType type, int index)
            {
                // A request that ran out and whose ending was refused (a President cannot be
                // fired) is still one not worked: counted off, or the open requests leak.
                const bool runOut = type == eGameEndType::NotWork || type == eGameEndType::JuniorEmployeeNoWork;
                if (!ShowGameEnd(type, index) && runOut)
                    CheckNotWork();
            });
        character->SetNotWorkCallback([this] { CheckNotWork(); });
        character->SetDropRequestCallback([this] { CheckNoWork(); });
    }
}

// ShowSuccessPopup calls this once the grade and m_myDesk are new, so the player's callbacks land
// on the new desk.
void GameMain::RePositionCharacters()
{
    const int myGrade = m_myPlayerInfo->grade();
    if (Desk* desk = m_myDesk.Get())
    {
        desk->SetClickMyDeskCallback([this] { ClickMyDesk(); });
        desk->SetRemoveWorkCallback([this](eGrade g, int count, int remain, int money, int exp)
            { RemoveWork(static_cast<int>(g), count, remain, money, exp); });
    }
    for (Character* character : Characters())
    {
        character->RefreshRankType();
        character->EndEventStory();
        const int grade = static_cast<int>(character->grade);
        if (grade == myGrade)
        {
            // The player now holds this desk.
            if (character->IsHelpingState())
                CheckNoWork();
            character->Reset();
            character->GetGameObject().SetActive(false);
        }
        else
            character->GetGameObject().SetActive(true);
        // After a promotion from 4 to 5, the character of grade 4 appears at the desk the player
        // left and joins this group, so it gets its sleep, wake-up and hard-work callbacks here.
        if (grade < myGrade)
        {
            character->SetLowRankSetTime();
            character->SetStartSleep([this] { StartSleep(); });
            character->SetClickWakeUpCallback([this](eGrade g) { AddLowRankWork(static_cast<int>(g)); });
            character->SetClickHardWorkCallback([this](eGrade g) { ClickHardWorkLowRank(static_cast<int>(g)); });
        }
    }
    if (MyCharacter* avatar = myCharcter.Get())
    {
        avatar->MoveMyPosition(myGrade);
        avatar->RefreshCharSprite();
    }
    // The boss is kept out of sight until BeginFeverTime sends him in.
    if (EmployerCharacter* boss = employerChar.Get())
        boss->GetGameObject().SetActive(false);
}

void GameMain::StartCharacterAnimation()
{
    // Without player info this is 0, below the lowest grade CharacterAt accepts, so no slot counts
    // as the player's.
    const int myGrade = m_myPlayerInfo ? m_myPlayerInfo->grade() : 0;
    for (Character* character : Characters())
        if (static_cast<int>(character->grade) != myGrade)
            character->StartCharacterAnimation();
}

void GameMain::RefreshCompanyWeather()
{
    if (CompanyWeather* weather = companyWeather.Get())
        weather->RefreshCompanyWeather();
}
