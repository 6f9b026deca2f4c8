/*
 * Applies the reward or penalty list of a finished adventure to the current player and builds the
 * text that tells of it. ApplySuccess and ApplyFail both go through ApplyList, which walks the
 * list and hands each entry to SuccessLine or FailLine; these change the player and return the
 * entry's line in one step. Calling either function again therefore applies the list again, so the
 * text should be kept rather than asked for twice.
 */
#include "core/AdventureOutcome.h"

#include "core/Defines.h"
#include "core/GameManager.h"
#include "core/PlayerInfo.h"
#include "core/TextLookup.h"
#include "engine/Format.h"

namespace
{
// Reward values are whole numbers kept as floats; amounts drop any fraction.
int Amount(float value)
{
    // The cast cuts toward zero: 12.9 becomes 12.
    return static_cast<int>(value);
}

std::string SuccessLine(
    PlayerInfo& player, eOkRewardType key, float value, const AdventureOutcome::MoneyAddedCallback& moneyAdded)
{
    const int amount = Amount(value);
    switch (key)
    {
    case eOkRewardType::PromotionPercentUp:
        // Percentages use the float itself, not the whole amount, so a fraction counts in both the
        // player's chance and the text.
        player.AddPromotionPercent(value);
        return engine::Format("{0} ((+{1}%))", TextLookup::Get("PromotionPercent"), value);
    case eOkRewardType::PlusMoney:
        player.AddMoney(amount);
        // The callback may be empty, and calling an empty std::function throws. Money taken away
        // is not reported to it.
        if (moneyAdded)
            moneyAdded(amount);
        return engine::Format("{0} ((+{1}))", TextLookup::Get("Money"), engine::GroupedNumber(amount));
    case eOkRewardType::MinusMoney:
        player.MinusMoney(amount);
        return engine::Format("{0} ((-{1}))", TextLookup::Get("Money"), engine::GroupedNumber(amount));
    case eOkRewardType::NoSalaryToPromotion:
        // This reward is a flag on the game, not on the player, and the entry's value is not used.
        GameManager::Instance().SetIsNoMoneyToPromotion(true);
        return TextLookup::Get("NoSalaryToPromotion");
    case eOkRewardType::PlusHP:
        player.AddHP(amount);
        return engine::Format("{0} ((+{1}))", TextLookup::Get("HP"), amount);
    case eOkRewardType::MinusHP:
        player.MinusHP(amount);
        return engine::Format("{0} ((-{1}))", TextLookup::Get("HP"), amount);
    case eOkRewardType::ExpUp:
        player.AddExp(amount);
        return engine::Format("{0} ((+{1}))", TextLookup::Get("ExpUp"), amount);
    default:
        return {};
    }
}

std::string FailLine(
    PlayerInfo& player, eCancelRewardType key, float value, const AdventureOutcome::MoneyAddedCallback& moneyAdded)
{
    const int amount = Amount(value);
    switch (key)
    {
    case eCancelRewardType::PromotionPercentDown:
        player.MinusPromotionPercent(value);
        return engine::Format("{0} ((-{1}%))", TextLookup::Get("PromotionPercent"), value);
    case eCancelRewardType::PlusMoney:
        player.AddMoney(amount);
        if (moneyAdded)
            moneyAdded(amount);
        return engine::Format("{0} +{1}", TextLookup::Get("Money"), engine::GroupedNumber(amount));
    case eCancelRewardType::MinusMoney:
        player.MinusMoney(amount);
        return engine::Format("{0} -{1}", TextLookup::Get("Money"), engine::GroupedNumber(amount));
    // Only the line is made here: the player is left as is, and this function does not end the
    // game.
    case eCancelRewardType::GameEnd:
        return TextLookup::Get("GameEnd");
    case eCancelRewardType::PromotionPercentZero:
    {
        // Read before the reset, or the line would show 0 as the old chance. From 35 the text
        // reads "35 → ((0%))".
        const float before = player.promotionPercent();
        player.SetPromotionPercent(0.0f);
        return engine::Format("{0} {1} → ((0%))", TextLookup::Get("PromotionPercent"), before);
    }
    case eCancelRewardType::MinusHP:
        player.MinusHP(amount);
        return engine::Format("{0} ((-{1}))", TextLookup::Get("HP"), amount);
    default:
        return {};
    }
}

// Key tells which enum the list's plain numbers belong to, since the same number can mean one
// thing in a success list and another in a fail list.
template <typename Key, typename LineFn> std::string ApplyList(const RewardList& list, LineFn line)
{
    // Without a player nothing is applied and the text is empty.
    PlayerInfo* player = GameManager::Instance().myPlayerInfo.get();
    if (!player)
        return {};
    std::string lines;
    bool first = true;
    for (const auto& [key, value] : list)
    {
        // The break goes before each entry but the first. Testing lines.empty() instead would lose
        // a break when the first entry's line is empty.
        if (!first)
            lines += '\n';
        first = false;
        lines += line(*player, static_cast<Key>(key), value);
    }
    return lines;
}
} // namespace

std::string AdventureOutcome::ApplySuccess(const AdventureData& data, const MoneyAddedCallback& moneyAdded)
{
    return ApplyList<eOkRewardType>(data.successRewardList(),
        [&](PlayerInfo& player, eOkRewardType key, float value)
        { return SuccessLine(player, key, value, moneyAdded); });
}

std::string AdventureOutcome::ApplyFail(const AdventureData& data, const MoneyAddedCallback& moneyAdded)
{
    return ApplyList<eCancelRewardType>(data.failRewardList(),
        [&](PlayerInfo& player, eCancelRewardType key, float value)
        { return FailLine(player, key, value, moneyAdded); });
}
