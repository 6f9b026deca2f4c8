#include "BuildSettings.h"
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/app/Application.h"
#include "office/Character.h"
#include "office/GameMain.h"
#include "office/MyCharacter.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"
#include "ui/CommonPopup.h"
#include "ui/EventStoryPopup.h"
#include "ui/PopupManager.h"

namespace
{

constexpr int kLottoWin = 777;

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

void RaiseHighMoney(PlayerInfo& player)
{
    if (player.highMoney() < player.money())
        player.SetHighMoney(player.money());
}

void Achieve(eAchievementType type)
{
    PluginManager::Instance().ReportAchievement(type);
}

// A story granting a good icon or a life event once is never asked again.
void RemoveStory(int index)
{
    GameManager::Instance().RemoveEventStoryData(index);
}

} // namespace

bool GameMain::CheckEventStory() const
{
    const GameManager& gm = GameManager::Instance();
    if (!m_myPlayerInfo || !gm.etcData)
        return false;
    const int count = m_myPlayerInfo->processingWorkCount();
    const int checkNum = gm.etcData->eventStoryCheckNum();
    if (count == 0 || checkNum == 0 || count % checkNum != 0)
        return false;
    return engine::Random::Instance().Chance(gm.etcData->eventStoryPercent()) && !gm.isEventStory();
}

void GameMain::StartEventStory()
{
    const EventStoryData* story = GameManager::Instance().GetRandomEventStoryData();
    if (!story)
    {
        engine::Log::Warning("GameMain:: StartEventStory - EventStoryData data is Null.");
        return;
    }
    const auto rank = static_cast<eRankType>(story->rankType());
    if ((rank == eRankType::HighRank || rank == eRankType::LowRank) && story->randomQuestioner() <= 0)
    {
        engine::Log::Warning("GameMain:: StartEventStory - data.randomQuestioner is 0");
        return;
    }
    if (rank == eRankType::HighRank || rank == eRankType::LowRank)
    {
        Character* questioner = CharacterAt(story->randomQuestioner());
        if (!questioner)
            return;
        questioner->ChangeEventStroyState(story->index());
        questioner->SetClickEventStoryCallback(
            [this](int index, const std::string& imgPath) { ShowEventStory(index, imgPath); });
    }
    else if (rank == eRankType::Equal)
    {
        MyCharacter* avatar = myCharcter.Get();
        if (!avatar)
            return;
        avatar->ChangeEventStroyState(story->index());
        avatar->SetClickEventStoryCallback(
            [this](int index, const std::string& imgPath) { ShowEventStory(index, imgPath); });
    }
}

void GameMain::ShowEventStory(int eventStoryIndex, const std::string& charImgPath)
{
    GameManager& gm = GameManager::Instance();
    gm.SetGamePause();
    EventStoryPopup* popup = PopupManager::Instance().Show<EventStoryPopup>(false);
    if (!popup)
    {
        gm.SetGameResume();
        return;
    }
    popup->Init(
        eventStoryIndex, charImgPath,
        [this](int index, const std::string& gradeName) { OnClickShowEventStoryOk(index, gradeName); },
        [this](int index, const std::string& gradeName) { OnClickShowEventStoryCancel(index, gradeName); });
    popup->SetGameEndCallback([this](eGameEndType type, int index) { return ShowGameEnd(type, index); });
}

std::string GameMain::ApplyOkRewards(int eventStoryIndex, std::string& answer, bool& isShare)
{
    GameManager& gm = GameManager::Instance();
    const EventStoryData* story = gm.GetEventStoryData(eventStoryIndex);
    if (!story || !m_myPlayerInfo)
        return {};
    PlayerInfo& player = *m_myPlayerInfo;
    std::string reward;
    bool first = true;
    for (const auto& [key, amount] : story->okRewardList())
    {
        if (!first)
            reward += "\n";
        first = false;
        const int value = static_cast<int>(amount);
        switch (static_cast<eOkRewardType>(key))
        {
        case eOkRewardType::None:
            reward = Text("NoChange");
            break;
        case eOkRewardType::PromotionPercentUp:
            reward += engine::Format("{0} ((+{1}%))", Text("PromotionPercent"), amount);
            player.AddPromotionPercent(amount);
            break;
        case eOkRewardType::PlusMoney:
            reward += engine::Format("({0} ((+{1})))", Text("Money"), value);
            player.AddMoney(value);
            RaiseHighMoney(player);
            break;
        case eOkRewardType::MinusMoney:
            reward += engine::Format("({0} ((-{1})))", Text("Money"), value);
            player.MinusMoney(value);
            break;
        case eOkRewardType::NoSalaryToPromotion:
            reward += Text("NoSalaryToPromotion");
            gm.SetIsNoMoneyToPromotion(true);
            break;
        case eOkRewardType::PlusHP:
            reward += engine::Format("{0} ((+{1}))", Text("HP"), value);
            player.AddHP(value);
            break;
        case eOkRewardType::MinusHP:
            reward += engine::Format("{0} ((-{1}))", Text("HP"), value);
            player.MinusHP(value);
            break;
        case eOkRewardType::BuyCar:
            reward += Text("BuyCar");
            Achieve(eAchievementType::Car);
            gm.SetHaveCar(true);
            break;
        case eOkRewardType::GetMarried:
            reward += Text("GetMarried");
            Achieve(eAchievementType::Married);
            gm.SetGetMarried(true);
            break;
        case eOkRewardType::BuyHouse:
            reward += Text("BuyHouse");
            Achieve(eAchievementType::House);
            gm.SetHaveHouse(true);
            break;
        case eOkRewardType::BuyLotto:
        {
            const std::size_t slash = answer.find('/');
            const bool win = engine::Random::Instance().Range(0, 1000) == kLottoWin;
            if (win)
            {
                answer = slash == std::string::npos ? answer : answer.substr(slash + 1);
                reward += engine::Format("{0} ((+{1}))", Text("WinLotto"), value * 1000);
                player.AddMoney(value * 1000);
                gm.SetWinLotto(true);
                RaiseHighMoney(player);
                Achieve(eAchievementType::Lotto);
            }
            else
            {
                answer = answer.substr(0, slash);
                reward += engine::Format("({0} ((-{1})))", Text("Money"), value);
                player.MinusMoney(value);
            }
            break;
        }
        case eOkRewardType::StudentLoan:
            reward += Text("StudentLoan");
            Achieve(eAchievementType::StudentLoan);
            gm.SetRepayStudentLoan(true);
            RemoveStory(eventStoryIndex);
            break;
        case eOkRewardType::GoodIconSNS:
            reward += Text("GetGoodIcon");
            isShare = true;
            Achieve(eAchievementType::SNS);
            gm.AddGoodIcon(1);
            gm.SetGoodIconSNS(true);
            RemoveStory(eventStoryIndex);
            break;
        case eOkRewardType::GoodIconReview:
            reward += Text("GetGoodIcon");
            PluginManager::Instance().RequestAppReivew();
            Achieve(eAchievementType::Review);
            gm.AddGoodIcon(1);
            gm.SetGoodIconReview(true);
            RemoveStory(eventStoryIndex);
            break;
        case eOkRewardType::MotherLuxuryBag:
            gm.SetMotherLuxuryBag(true);
            RemoveStory(eventStoryIndex);
            break;
        case eOkRewardType::PromotionPercentDown:
            reward += engine::Format("{0} ((-{1}%))", Text("PromotionPercent"), amount);
            player.MinusPromotionPercent(amount);
            break;
        case eOkRewardType::ExpUp:
            reward += engine::Format("{0} ((+{1}))", Text("ExpUp"), value);
            player.AddExp(value);
            break;
        case eOkRewardType::GoodIconBonus:
            reward += Text("GoodIconBonus");
            Achieve(eAchievementType::Bonus);
            gm.AddGoodIcon(1);
            gm.SetGoodIconBonus(true);
            RemoveStory(eventStoryIndex);
            break;
        case eOkRewardType::GoToFaceBook:
            gm.SetGoToFaceBook(true);
            engine::Application::OpenUrl(std::string(BuildSettings::kMakerFacebookUrl));
            break;
        case eOkRewardType::GoToZorvane:
            gm.SetGoToZorvane(true);
            engine::Application::OpenUrl(std::string(BuildSettings::kMakerDeveloperUrl));
            break;
        default:
            break;
        }
    }
    return reward;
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
    const auto close = [this, isShare, rank] { FinishEventStoryOk(isShare, rank); };
    CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true);
    if (!popup)
        return close();
    popup->Init(Text("Accept"), answer, reward);
    popup->SetCloseCallback(close);
}

void GameMain::FinishEventStoryOk(bool isShare, eRankType rank)
{
    GameManager& gm = GameManager::Instance();
    PopupManager::Instance().Close<EventStoryPopup>();
    RefreshTop();
    if (isShare)
        ShowScreenShotPopup();
    else
        gm.SetGameResume();
    gm.SaveGameData();
    if (CheckSubGradeAngelDevil(eSubGrade::Angel, rank))
        StartSubGrade(eSubGrade::Angel);
}

std::string GameMain::ApplyCancelRewards(const EventStoryData& story, bool& isGameEnd)
{
    PlayerInfo& player = *m_myPlayerInfo;
    std::string reward;
    bool first = true;
    for (const auto& [key, amount] : story.cancelRewardList())
    {
        if (!first)
            reward += "\n";
        first = false;
        const int value = static_cast<int>(amount);
        switch (static_cast<eCancelRewardType>(key))
        {
        case eCancelRewardType::None:
            reward = Text("NoChange");
            break;
        case eCancelRewardType::PromotionPercentDown:
            reward += engine::Format("{0} ((-{1}%))", Text("PromotionPercent"), amount);
            player.MinusPromotionPercent(amount);
            break;
        case eCancelRewardType::PlusMoney:
            reward += engine::Format("({0} ((+{1})))", Text("Money"), value);
            player.AddMoney(value);
            RaiseHighMoney(player);
            break;
        case eCancelRewardType::MinusMoney:
            reward += engine::Format("({0} ((-{1})))", Text("Money"), value);
            player.MinusMoney(value);
            break;
        case eCancelRewardType::GameEnd:
            reward += Text("GameEnd");
            isGameEnd = true;
            break;
        case eCancelRewardType::PromotionPercentZero:
            reward += engine::Format("{0} {1}% → ((0%))", Text("PromotionPercent"), player.promotionPercent());
            player.SetPromotionPercent(0.0f);
            break;
        case eCancelRewardType::MinusHP:
            reward += engine::Format("{0} ((-{1}))", Text("HP"), value);
            player.MinusHP(value);
            break;
        case eCancelRewardType::PromotionPercentUp:
            reward += engine::Format("{0} ((+{1}%))", Text("PromotionPercent"), amount);
            player.AddPromotionPercent(amount);
            break;
        default:
            break;
        }
    }
    return reward;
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
    if (isGameEnd)
    {
        PopupManager::Instance().Close<EventStoryPopup>();
        RefreshTop();
        if (gm.CheckGameEnd(eGameEndType::EventStoryFail, eventStoryIndex)
            && ShowGameEnd(eGameEndType::EventStoryFail, eventStoryIndex))
            return;
        gm.SetGameResume();
        return;
    }
    const auto close = [this, rank]
    {
        PopupManager::Instance().Close<EventStoryPopup>();
        GameManager::Instance().SetGameResume();
        if (CheckSubGradeAngelDevil(eSubGrade::Devil, rank))
            StartSubGrade(eSubGrade::Devil);
    };
    CommonPopup* popup = PopupManager::Instance().Show<CommonPopup>(true);
    RefreshTop();
    if (!popup)
        return close();
    popup->Init(Text("Refusal"), answer, reward);
    popup->SetCloseCallback(close);
}
