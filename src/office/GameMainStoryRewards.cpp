/*
 * Applies the rewards of a story to the player and builds the text that reports them, one line per
 * reward. ApplyOkRewards passes each entry of its list to Lotto, FigureReward or LifeEvent, while
 * ApplyCancelRewards handles its own list in a single switch. Figures, flags and achievements
 * change during the walk, so the returned text describes things that have already happened. The
 * reference parameters answer, isShare and isGameEnd carry further results back to the caller.
 */
#include "BuildSettings.h"
#include "core/GameManager.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/app/Application.h"
#include "office/GameMain.h"
#include "platform/LocalizeManager.h"
#include "platform/PluginManager.h"

#include <optional>

namespace
{

// Has to stay within the drawn range of 0 to 1000, or no draw could ever match it. Which value it
// is inside that range does not alter the odds.
constexpr int kLottoWin = 777;
// A factor on the stake rather than a fixed sum, so the prize grows with the reward's amount.
constexpr int kLottoPrize = 1000;

std::string Text(std::string_view key)
{
    return LocalizeManager::Instance().Get(key);
}

// Must run after the money has been added, because it compares the new balance with the record.
// With a record of 500, a balance of 700 raises it to 700 and a balance of 300 leaves it alone.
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

// The rewards that change the player's figures; none for the other kinds.
std::optional<std::string> FigureReward(eOkRewardType type, float amount, PlayerInfo& player)
{
    // Money, HP and experience use whole numbers, so the fraction is cut off: 2.7 becomes 2. The
    // promotion cases take the uncut amount.
    const int value = static_cast<int>(amount);
    switch (type)
    {
    case eOkRewardType::PromotionPercentUp:
        player.AddPromotionPercent(amount);
        return engine::Format("{0} ((+{1}%))", Text("PromotionPercent"), amount);
    case eOkRewardType::PromotionPercentDown:
        player.MinusPromotionPercent(amount);
        return engine::Format("{0} ((-{1}%))", Text("PromotionPercent"), amount);
    case eOkRewardType::PlusMoney:
        player.AddMoney(value);
        RaiseHighMoney(player);
        return engine::Format("{0} ((+{1}))", Text("Money"), engine::GroupedNumber(value));
    case eOkRewardType::MinusMoney:
        player.MinusMoney(value);
        return engine::Format("{0} ((-{1}))", Text("Money"), engine::GroupedNumber(value));
    case eOkRewardType::NoSalaryToPromotion:
        // The amount plays no part here; the flag is the whole reward.
        GameManager::Instance().SetIsNoMoneyToPromotion(true);
        return Text("NoSalaryToPromotion");
    case eOkRewardType::PlusHP:
        player.AddHP(value);
        return engine::Format("{0} ((+{1}))", Text("HP"), value);
    case eOkRewardType::MinusHP:
        player.MinusHP(value);
        return engine::Format("{0} ((-{1}))", Text("HP"), value);
    case eOkRewardType::ExpUp:
        player.AddExp(value);
        return engine::Format("{0} ((+{1}))", Text("ExpUp"), value);
    default:
        // No value means the type is not handled here, which sends ApplyOkRewards on to LifeEvent.
        // An empty string would count as a handled reward and stop that.
        return std::nullopt;
    }
}

// The answer holds both outcomes, "lost/won"; one draw in 1001 wins.
std::string Lotto(float amount, PlayerInfo& player, std::string& answer)
{
    const int value = static_cast<int>(amount);
    const std::size_t slash = answer.find('/');
    if (engine::Random::Instance().Range(0, 1000) != kLottoWin)
    {
        // "lost/won" is cut to "lost". Without a slash the position is npos, and substr then keeps
        // the whole text, so this branch needs no check.
        answer = answer.substr(0, slash);
        player.MinusMoney(value);
        return engine::Format("{0} ((-{1}))", Text("Money"), engine::GroupedNumber(value));
    }
    // In "lost/won" the slash is at 4, so the text from 5 on remains: "won". An answer without a
    // slash is left as it is.
    if (slash != std::string::npos)
        answer = answer.substr(slash + 1);
    // The stake is not taken off on a win: an amount of 5 adds 5000, not 4995.
    player.AddMoney(value * kLottoPrize);
    RaiseHighMoney(player);
    GameManager::Instance().SetWinLotto(true);
    Achieve(eAchievementType::Lotto);
    return engine::Format("{0} ((+{1}))", Text("WinLotto"), engine::GroupedNumber(value * kLottoPrize));
}

// Life events, good icons and links: flags, achievements, and stories asked only once.
std::string LifeEvent(eOkRewardType type, int storyIndex, bool& isShare)
{
    GameManager& gm = GameManager::Instance();
    // Only the branches that call RemoveStory use the index; car, marriage, house and the two link
    // cases leave the story in place.
    switch (type)
    {
    case eOkRewardType::BuyCar:
        Achieve(eAchievementType::Car);
        gm.SetHaveCar(true);
        return Text("BuyCar");
    case eOkRewardType::GetMarried:
        Achieve(eAchievementType::Married);
        gm.SetGetMarried(true);
        return Text("GetMarried");
    case eOkRewardType::BuyHouse:
        Achieve(eAchievementType::House);
        gm.SetHaveHouse(true);
        return Text("BuyHouse");
    case eOkRewardType::StudentLoan:
        Achieve(eAchievementType::StudentLoan);
        gm.SetRepayStudentLoan(true);
        RemoveStory(storyIndex);
        return Text("StudentLoan");
    case eOkRewardType::GoodIconSNS:
        // Raised here and not cleared anywhere in this walk, so the caller must pass it in as
        // false to learn whether this reward came up.
        isShare = true;
        Achieve(eAchievementType::SNS);
        gm.AddGoodIcon(1);
        gm.SetGoodIconSNS(true);
        RemoveStory(storyIndex);
        return Text("GetGoodIcon");
    case eOkRewardType::GoodIconReview:
        PluginManager::Instance().RequestAppReivew();
        Achieve(eAchievementType::Review);
        gm.AddGoodIcon(1);
        gm.SetGoodIconReview(true);
        RemoveStory(storyIndex);
        return Text("GetGoodIcon");
    case eOkRewardType::GoodIconBonus:
        Achieve(eAchievementType::Bonus);
        gm.AddGoodIcon(1);
        gm.SetGoodIconBonus(true);
        RemoveStory(storyIndex);
        return Text("GoodIconBonus");
    case eOkRewardType::MotherLuxuryBag:
        gm.SetMotherLuxuryBag(true);
        RemoveStory(storyIndex);
        // The empty text means the reward has nothing to report; its flag is set all the same.
        return {};
    case eOkRewardType::GoToFaceBook:
        gm.SetGoToFaceBook(true);
        engine::Application::OpenUrl(std::string(BuildSettings::kMakerFacebookUrl));
        return {};
    case eOkRewardType::GoToZorvane:
        gm.SetGoToZorvane(true);
        engine::Application::OpenUrl(std::string(BuildSettings::kMakerDeveloperUrl));
        return {};
    default:
        return {};
    }
}

} // namespace

std::string GameMain::ApplyOkRewards(int eventStoryIndex, std::string& answer, bool& isShare)
{
    const EventStoryData* story = GameManager::Instance().GetEventStoryData(eventStoryIndex);
    // An unknown index or a missing player applies nothing and leaves answer and isShare
    // untouched.
    if (!story || !m_myPlayerInfo)
        return {};
    // A once-only reward removes the story itself, so walk a copy of its list.
    const RewardList rewards = story->okRewardList();
    std::string reward;
    bool first = true;
    for (const auto& [key, amount] : rewards)
    {
        // The break goes before every entry but the first, so two rewards get one break and a
        // single reward gets none.
        if (!first)
            reward += "\n";
        first = false;
        // The cast does not check the key. A number without a matching case passes through both
        // helpers' defaults and changes nothing.
        const auto type = static_cast<eOkRewardType>(key);
        if (type == eOkRewardType::None)
            reward = Text("NoChange");
        else if (type == eOkRewardType::BuyLotto)
            reward += Lotto(amount, *m_myPlayerInfo, answer);
        else if (const auto line = FigureReward(type, amount, *m_myPlayerInfo))
            reward += *line;
        else
            reward += LifeEvent(type, eventStoryIndex, isShare);
    }
    return reward;
}

// No branch here removes the story, so the list can be walked in place, without the copy that
// ApplyOkRewards needs.
std::string GameMain::ApplyCancelRewards(const EventStoryData& story, bool& isGameEnd)
{
    // The caller must make sure the player exists, as the pointer is used without a test.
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
            reward += engine::Format("{0} ((+{1}))", Text("Money"), engine::GroupedNumber(value));
            player.AddMoney(value);
            RaiseHighMoney(player);
            break;
        case eCancelRewardType::MinusMoney:
            reward += engine::Format("{0} ((-{1}))", Text("Money"), engine::GroupedNumber(value));
            player.MinusMoney(value);
            break;
        case eCancelRewardType::GameEnd:
            reward += Text("GameEnd");
            // The walk goes on after this, so later entries in the list still take effect. The
            // flag is only ever raised, so it must come in as false.
            isGameEnd = true;
            break;
        case eCancelRewardType::PromotionPercentZero:
            // The old percentage has to be read for the text before it is set to zero; the other
            // way round, a fall from 35 would be reported as one from 0.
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
