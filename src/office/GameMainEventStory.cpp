/*
 * Runs an event story from the chance that brings it to the closing of the player's answer. A
 * payout asks CheckEventStory; StartEventStory then draws a story, and AskEventStory hangs it on a
 * character or on the player's avatar, whose tap leads to ShowEventStory. The office is paused
 * when the story opens and the answer handlers settle that pause, so a new way out of them has to
 * do the same. Accepting can lead to the Angel title; refusing can lead to the Devil title or end
 * the career.
 */
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "office/Character.h"
#include "office/GameMain.h"
#include "office/MyCharacter.h"
#include "office/OfficeRules.h"
#include "office/OfficeView.h"
#include "platform/LocalizeManager.h"

namespace
{

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

} // namespace

bool GameMain::CheckEventStory() const
{
    const GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || !gm.etcData())
        return false;
    if (!OfficeRules::EventStoryMayCome(m_myPlayerInfo->processingWorkCount(), gm.etcData()->eventStoryCheckNum()))
        return false;
    // The chance is drawn before the waiting story is looked at, so a draw is used up even when a
    // story is already pending.
    return engine::Random::Instance().Chance(gm.etcData()->eventStoryPercent()) && !gm.isEventStory();
}

void GameMain::StartEventStory()
{
    const EventStoryData* story = GameManager::Instance().GetRandomEventStoryData();
    if (!story)
    {
        engine::Log::Warning("GameMain:: StartEventStory - EventStoryData data is Null.");
        return;
    }
    AskEventStory(*story);
}

// Gives the story to whoever its rank calls for and returns whether someone took it. A high or low
// rank needs randomQuestioner, which is a grade counted from 1: a value of 4 picks the fourth slot
// of the character list. An equal rank goes to the player's own avatar, and other ranks are
// refused.
bool GameMain::AskEventStory(const EventStoryData& story)
{
    const auto rank = static_cast<eRankType>(story.rankType());
    if ((rank == eRankType::HighRank || rank == eRankType::LowRank) && story.randomQuestioner() <= 0)
    {
        engine::Log::Warning("GameMain:: StartEventStory - data.randomQuestioner is 0");
        return false;
    }
    if (rank == eRankType::HighRank || rank == eRankType::LowRank)
    {
        Character* questioner = CharacterAt(story.randomQuestioner());
        if (!questioner)
            return false;
        questioner->ChangeEventStroyState(story.index());
        questioner->SetClickEventStoryCallback(
            [this](int index, const std::string& imgPath) { ShowEventStory(index, imgPath); });
        return true;
    }
    if (rank == eRankType::Equal)
    {
        MyCharacter* avatar = myCharcter.Get();
        if (!avatar)
            return false;
        avatar->ChangeEventStroyState(story.index());
        avatar->SetClickEventStoryCallback(
            [this](int index, const std::string& imgPath) { ShowEventStory(index, imgPath); });
        return true;
    }
    return false;
}

void GameMain::StartTestEventStory(bool open)
{
    GameManager& gm = GameManager::Instance();
    // A draw may land on a story that cannot come yet (a house before the wedding) or that has
    // nobody to ask it at this rank; a payout would let the chance pass, the panel draws again.
    constexpr int kDraws = 20;
    for (int draw = 0; draw < kDraws && !gm.isEventStory(); ++draw)
    {
        const EventStoryData* story = gm.GetRandomEventStoryData();
        if (!story)
            continue;
        AskEventStory(*story);
    }
    if (!gm.isEventStory())
    {
        engine::Log::Warning(engine::Format("GameMain:: StartTestEventStory - no event story can be asked. grade: {0}",
            gm.myPlayerInfo ? gm.myPlayerInfo->grade() : 0));
        return;
    }
    if (open)
        TapEventStoryQuestioner();
}

void GameMain::TapEventStoryQuestioner()
{
    // A grade with no character behind it, such as 0, gives a null pointer, and the tap goes to
    // the avatar instead.
    const int grade = GameManager::Instance().eventStoryQuestionerGrade();
    if (Character* questioner = CharacterAt(grade))
        questioner->OnClickCharacter();
    else if (MyCharacter* avatar = myCharcter.Get())
        avatar->OnClickEventStory();
}

void GameMain::ShowEventStory(int eventStoryIndex, const std::string& charImgPath)
{
    GameManager& gm = GameManager::Instance();
    // Paused before the popup opens. If the view cannot show it, no answer will come to lift the
    // pause, so it is lifted below.
    gm.SetGamePause();
    const bool shown = OfficeView::Get().ShowEventStory(
        eventStoryIndex, charImgPath,
        [this](int index, const std::string& gradeName) { OnClickShowEventStoryOk(index, gradeName); },
        [this](int index, const std::string& gradeName) { OnClickShowEventStoryCancel(index, gradeName); },
        [this](eGameEndType type, int index) { return ShowGameEnd(type, index); });
    if (!shown)
        gm.SetGameResume();
}

void GameMain::OnClickShowEventStoryOk(int eventStoryIndex, const std::string& gradeName)
{
    const EventStoryData* story = GameManager::Instance().GetEventStoryData(eventStoryIndex);
    if (!story || !m_myPlayerInfo)
        return;
    const auto rank = static_cast<eRankType>(story->rankType());
    m_myPlayerInfo->AddPositiveAnswerCount();
    std::string answer = engine::Format(Text(engine::Format("EventStoryOkAnswer{0:00}", story->index())), gradeName);
    bool isShare = false;
    const std::string reward = ApplyOkRewards(eventStoryIndex, answer, isShare);
    // isShare is copied here, so the closure has to be built after ApplyOkRewards; built earlier,
    // it would hold the initial false.
    const auto close = [this, isShare, rank] { FinishEventStoryOk(isShare, rank); };
    if (!OfficeView::Get().ShowMessage(Text("Accept"), answer, reward, close))
        close();
}

// Closes the accepted story. When isShare is set, the office is not resumed here. The title check
// comes last because StartSubGrade pauses the game for its popup, and a resume after it would undo
// that pause.
void GameMain::FinishEventStoryOk(bool isShare, eRankType rank)
{
    GameManager& gm = GameManager::Instance();
    OfficeView::Get().CloseEventStory();
    RefreshTop();
    if (isShare)
        ShowScreenShotPopup();
    else
        gm.SetGameResume();
    gm.SaveGameData();
    if (CheckSubGradeAngelDevil(eSubGrade::Angel, rank))
        StartSubGrade(eSubGrade::Angel);
}

void GameMain::OnClickShowEventStoryCancel(int eventStoryIndex, const std::string& gradeName)
{
    GameManager& gm = GameManager::Instance();
    const EventStoryData* story = gm.GetEventStoryData(eventStoryIndex);
    if (!story || !m_myPlayerInfo)
        return;
    const auto rank = static_cast<eRankType>(story->rankType());
    const std::string answer
        = engine::Format(Text(engine::Format("EventStoryCancelAnswer{0:00}", story->index())), gradeName);
    bool isGameEnd = false;
    const std::string reward = ApplyCancelRewards(*story, isGameEnd);
    // The ending has to pass both CheckGameEnd and ShowGameEnd; a President, for one, is refused
    // by the latter. A refused ending resumes the office and skips the refusal message and the
    // Devil count.
    if (isGameEnd)
    {
        OfficeView::Get().CloseEventStory();
        RefreshTop();
        if (gm.CheckGameEnd(eGameEndType::EventStoryFail, eventStoryIndex)
            && ShowGameEnd(eGameEndType::EventStoryFail, eventStoryIndex))
            return;
        gm.SetGameResume();
        return;
    }
    // Handed to the message as its close action, or run directly below when the message cannot be
    // shown. Resume comes before StartSubGrade, which pauses again for the title's popup.
    const auto close = [this, rank]
    {
        OfficeView::Get().CloseEventStory();
        GameManager::Instance().SetGameResume();
        if (CheckSubGradeAngelDevil(eSubGrade::Devil, rank))
            StartSubGrade(eSubGrade::Devil);
    };
    const bool shown = OfficeView::Get().ShowMessage(Text("Refusal"), answer, reward, close);
    RefreshTop();
    if (!shown)
        close();
}
