/*
 * Applies the reward lists of an adventure to a player and checks both the lines of text returned
 * and the state left behind. Entries are pairs of a numeric key and a value, applied in list
 * order, and ApplySuccess and ApplyFail read separate lists. Recorder collects the amounts passed
 * to the money callback, which must be the gains and not the losses.
 */
#include "core/AdventureOutcome.h"

#include "CoreTestSupport.h"

namespace
{
RewardList Rewards(std::initializer_list<std::pair<int, float>> entries)
{
    RewardList list;
    for (const auto& [key, value] : entries)
        list.Add(key, value);
    return list;
}

class AdventureOutcomeTest : public CoreTest
{
protected:
    // The expected numbers below start from 1000 money, 50 HP and a promotion chance of 50.
    void SetUp() override
    {
        CoreTest::SetUp();
        AddInitPlayer(100);
        MakePlayer(4);
        Player().AddMoney(1000);
        Player().MinusHP(50);
    }
    std::vector<int> m_moneyAdded;
    AdventureOutcome::MoneyAddedCallback Recorder()
    {
        return [this](int money) { m_moneyAdded.push_back(money); };
    }
};

TEST_F(AdventureOutcomeTest, SuccessAppliesEveryEntryInOrderWithItsLine)
{
    // Fractions of money are dropped, so 300.9 adds 300 and the sum is 1000 + 300 - 50 = 1250. HP
    // goes 50 + 20 - 10 = 60. The entry with key 9 gives no line.
    const AdventureData data({ .index = 3,
        .successRewardList
        = Rewards({ { 1, 2.5f }, { 2, 300.9f }, { 3, 50 }, { 4, 0 }, { 5, 20 }, { 6, 10 }, { 16, 30 }, { 9, 1 } }),
        .retirementIndex = 43 });
    const std::string lines = AdventureOutcome::ApplySuccess(data, Recorder());

    EXPECT_EQ(lines,
        "PromotionPercent ((+2.5%))\nMoney ((+300))\nMoney ((-50))\nNoSalaryToPromotion\n"
        "HP ((+20))\nHP ((-10))\nExpUp ((+30))\n");
    EXPECT_FLOAT_EQ(Player().promotionPercent(), 52.5f);
    EXPECT_EQ(Player().money(), 1250);
    EXPECT_TRUE(Registry().isNoMoneyToPromotion());
    EXPECT_EQ(Player().hp(), 60);
    EXPECT_EQ(Player().experience(), 30);
    EXPECT_EQ(m_moneyAdded, std::vector<int> { 300 });
}

TEST_F(AdventureOutcomeTest, FailureAppliesItsPenaltiesAndShowsTheOldChance)
{
    // Key 1 lowers the chance here, 50 - 5 = 45, and key 5 later sets it to 0 and shows that 45.
    // The lines name the full penalties, 2,000 money and 70 HP, although the player has just 1040
    // and 50.
    const AdventureData data({ .index = 5,
        .failRewardList = Rewards({ { 1, 5 }, { 2, 40 }, { 3, 2000 }, { 4, 0 }, { 6, 70 }, { 5, 0 }, { 7, 3 } }),
        .retirementIndex = 45 });
    const std::string lines = AdventureOutcome::ApplyFail(data, Recorder());

    EXPECT_EQ(lines,
        "PromotionPercent ((-5%))\nMoney +40\nMoney -2,000\nGameEnd\nHP ((-70))\n"
        "PromotionPercent 45 → ((0%))\n");
    EXPECT_EQ(Player().promotionPercent(), 0.0f);
    EXPECT_EQ(Player().money(), 0) << "money never goes below 0";
    EXPECT_EQ(Player().hp(), 0);
    EXPECT_EQ(m_moneyAdded, std::vector<int> { 40 });
}

TEST_F(AdventureOutcomeTest, EmptyListsAndNoPlayerGiveNoLines)
{
    // The success list is left empty; the fail list has an entry, so its empty result comes from
    // the missing player.
    const AdventureData data({ .index = 1, .failRewardList = Rewards({ { 3, 10 } }), .retirementIndex = 41 });
    EXPECT_EQ(AdventureOutcome::ApplySuccess(data, nullptr), "");
    Registry().myPlayerInfo.reset();
    EXPECT_EQ(AdventureOutcome::ApplyFail(data, nullptr), "");
}
} // namespace
