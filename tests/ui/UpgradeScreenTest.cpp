/*
 * Plays through the upgrade screens as a player would: the menu opens the list of one upgrade
 * family, a row opens the purchase question, and the answer leads to a notice. The menu stays
 * hidden under the list and returns when the list closes; only closing the menu itself resumes the
 * game. A purchase has to reach the player's figures, the saved store, the rows on screen and the
 * menu's refresh action, and the tests check that a refused one reaches none of the first two.
 */
#include "BottomTestSupport.h"
#include "core/UpgradeLadder.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "ui/CommonPopup.h"
#include "ui/UpgradePopup.h"
#include "ui/UpgradeViewItem.h"
#include "ui/UpgradeViewPopup.h"

namespace
{
const std::string kList = "UpgradeViewPopup";
const std::string kNotice = "CommonPopup";

// Path of a row inside the list popup. Rows count from 1 and are padded to two digits, so Row(1)
// ends in scrollViewItem01.
std::string Row(int index)
{
    return "scrollView/grid/scrollViewItem" + engine::Format("{0:00}", index);
}

class UpgradeScreenTest : public BottomTest
{
protected:
    // The menu as the bottom bar opens it: the game paused, resumed when it closes.
    void OpenMenu()
    {
        Registry().SetGamePause();
        UpgradePopup* menu = Popups().Show<UpgradePopup>(true);
        ASSERT_NE(menu, nullptr);
        menu->SetCloseCallback([] { GameManager::Instance().SetGameResume(); });
        // A counter takes the place of the menu's refresh action, so a test can tell how often a
        // purchase asked for one.
        menu->m_refreshAction = [this] { ++refreshes; };
        harness.Step();
    }
    UpgradeViewItem* Item(int index) const { return harness.Get<UpgradeViewItem>(At(kList, Row(index))); }
    // A new player of a rank, as if promoted there.
    void PromoteTo(int grade)
    {
        // AddGrade takes steps, so going from rank 5 to 6 adds 1. The assert makes sure that the
        // highest rank reached moved along with it.
        Player().AddGrade(grade - Player().grade());
        ASSERT_EQ(Player().highScoreGrade(), grade);
    }
    int refreshes = 0;
};

TEST_F(UpgradeScreenTest, RowsAreBoughtInOrderOnlyWithTheMoneyAndTheGameIsSaved)
{
    OpenMenu();
    ASSERT_TRUE(harness.Tap(At("UpgradePopup", "btnWork")));
    ASSERT_TRUE(IsOpen(kList));
    EXPECT_FALSE(IsOpen("UpgradePopup")) << "the menu waits hidden";
    EXPECT_EQ(harness.LabelText(At(kList, "titleBar/titleLabel")), Text("UpgradeWork"));

    const UpgradeWorkData& first = *Registry().GetUpgradeWorkData(1);
    EXPECT_EQ(harness.LabelText(At(kList, Row(1) + "/readyGroup/priceLabel")),
        engine::Format("{0} : {1}", Text("Price"), engine::GroupedNumber(first.price())));
    // Row 2 is greyed out and cannot be tapped before row 1 is bought.
    EXPECT_FALSE(harness.Tap(At(kList, Row(2) + "/btnBuy")));
    EXPECT_FALSE(IsOpen(kNotice));

    // Without the money: the notice with the missing amount, and nothing taken.
    Player().AddMoney(first.price() - 1);
    ASSERT_TRUE(harness.Tap(At(kList, Row(1) + "/btnBuy")));
    ASSERT_TRUE(IsOpen(kNotice));
    EXPECT_EQ(harness.LabelText(At(kNotice, "titleBar/titleLabel")), Text("LackOfMoneyTitle"));
    EXPECT_EQ(harness.LabelText(At(kNotice, "descTwo/subDesc")), Text("LackOfMoney") + " : 1");
    ASSERT_TRUE(harness.Tap(At(kNotice, "btnOne/btnOk")));
    harness.Step();
    EXPECT_TRUE(IsOpen(kList));
    EXPECT_EQ(Player().upgradeWorkCount(), 0);
    EXPECT_EQ(Saves(), 0);

    // Exactly the price: asked, bought, the stat raised and the game saved.
    Player().AddMoney(1);
    // Read before the purchase, as the check below is on the increase.
    const int touch = Player().touchWorkAbility();
    ASSERT_TRUE(harness.Tap(At(kList, Row(1) + "/btnBuy")));
    // The question, the success message and the lack of money all use the same popup, so the title
    // tells which one is showing.
    EXPECT_EQ(harness.LabelText(At(kNotice, "titleBar/titleLabel")), Text("Purchase"));
    EXPECT_FALSE(harness.Find(At(kNotice, "btnClose"))->ActiveSelf());
    ASSERT_TRUE(harness.Tap(At(kNotice, "btnTwo/btnOk")));
    EXPECT_EQ(harness.LabelText(At(kNotice, "titleBar/titleLabel")), Text("PurchaseSuccess"));
    // Good news said once: the body says something the title does not.
    EXPECT_EQ(harness.LabelText(At(kNotice, "descOne/desc")), Text("PurchaseSuccessDesc"));
    EXPECT_EQ(Player().money(), 0);
    EXPECT_EQ(Player().upgradeWorkCount(), 1);
    EXPECT_EQ(Player().touchWorkAbility(), touch + first.upgradeTouchWorkAbility());
    EXPECT_EQ(Saves(), 1);
    // Read back from the store and not from the player, to show that the save held the new count.
    EXPECT_EQ(GuardedKeyStore::GetInt("upgradeWorkCount"), 1);
    EXPECT_EQ(refreshes, 1);
    // The three row states side by side: bought without a buy button, next in line with an enabled
    // one, and later with a disabled one.
    EXPECT_FALSE(Item(1)->m_btnBuy->GetGameObject().ActiveSelf()) << "row 1 shows bought";
    EXPECT_TRUE(Item(1)->m_completeGroup->ActiveSelf());
    EXPECT_TRUE(Item(2)->m_btnBuy->IsEnabled()) << "row 2 is next";
    EXPECT_FALSE(Item(3)->m_btnBuy->IsEnabled());

    // The success notice, then the list, then the menu close in turn; the last resumes.
    harness.PressBack();
    harness.Step();
    EXPECT_TRUE(IsOpen(kList));
    harness.PressBack();
    harness.Step();
    EXPECT_TRUE(IsOpen("UpgradePopup"));
    // The pause belongs to the menu, so closing the notice and the list must not resume the game.
    EXPECT_TRUE(Registry().isGamePause());
    harness.PressBack();
    harness.Step();
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
}

TEST_F(UpgradeScreenTest, AListShowsItsFamilysCountAsBoughtRows)
{
    struct Case
    {
        const char* button;
        eUpgradeButtonType family;
        int bought;
    };
    // The adventure family starts with its first row owned.
    for (const Case& c : { Case { "btnAdventure", eUpgradeButtonType::Adventure, 1 },
             Case { "btnHealth", eUpgradeButtonType::Health, 0 } })
    {
        SCOPED_TRACE(c.button);
        OpenMenu();
        ASSERT_TRUE(harness.Tap(At("UpgradePopup", c.button)));
        UpgradeViewPopup* list = harness.Get<UpgradeViewPopup>("UI Root/" + kList + "(Clone)");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(static_cast<int>(list->itemList().size()), UpgradeLadder::RowCount(c.family));
        for (int i = 0; i < static_cast<int>(list->itemList().size()); ++i)
        {
            UpgradeViewItem& item = *list->itemList()[i];
            // i counts from 0 while the rows count from 1. With one bought, i = 0 is complete, i =
            // 1 is the next to buy, and from i = 2 on the buy button is disabled.
            EXPECT_EQ(item.m_completeGroup->ActiveSelf(), i < c.bought) << i;
            EXPECT_EQ(item.m_btnBuy->IsEnabled(), i <= c.bought) << i;
        }
        // The list closes before the menu, each with a frame to settle, so the next case opens its
        // menu afresh.
        list->Close();
        harness.Step();
        Popups().Close<UpgradePopup>();
        harness.Step();
    }
}

TEST_F(UpgradeScreenTest, LeadershipOpensOnlyAboveManager)
{
    OpenMenu();
    // The rank changes while the menu is already open, so the button has to judge it at the tap.
    // Rank 5 is still refused and 6 is the first let in.
    PromoteTo(5);
    ASSERT_TRUE(harness.Tap(At("UpgradePopup", "btnLeaderShip")));
    EXPECT_EQ(harness.LabelText(At(kNotice, "titleBar/titleLabel")), Text("UpgradeLeaderShipDisabledTitle"));
    EXPECT_FALSE(IsOpen(kList));
    Popups().Close<CommonPopup>();
    harness.Step();

    PromoteTo(6);
    ASSERT_TRUE(harness.Tap(At("UpgradePopup", "btnLeaderShip")));
    ASSERT_TRUE(IsOpen(kList));
    // The back key closes the list, never the hidden menu under it.
    harness.PressBack();
    harness.Step();
    EXPECT_FALSE(IsOpen(kList));
    EXPECT_TRUE(IsOpen("UpgradePopup"));
    harness.PressBack();
    harness.Step();
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
}

TEST_F(UpgradeScreenTest, ARowGoneBeforeTheAnswerBuysNothingAndSavesNothing)
{
    OpenMenu();
    ASSERT_TRUE(harness.Tap(At("UpgradePopup", "btnTalking")));
    // Plenty of money, so that a lack of it cannot be why the purchase fails.
    Player().AddMoney(1000000);
    ASSERT_TRUE(harness.Tap(At(kList, Row(1) + "/btnBuy")));
    ASSERT_EQ(harness.LabelText(At(kNotice, "titleBar/titleLabel")), Text("Purchase"));
    // The row's data disappears between the question and the answer, so the purchase has to look
    // it up again when confirmed.
    Registry().ClearUpgradeTalkingData();

    // Has to exist before the tap, as the message is logged while the answer is handled.
    engine::LogCapture log;
    ASSERT_TRUE(harness.Tap(At(kNotice, "btnTwo/btnOk")));
    harness.Step();
    EXPECT_TRUE(log.Contains("UpgradeViewPopup:: OnClickBuyTalking - data is null. index: 1"));
    EXPECT_FALSE(IsOpen(kNotice)) << "no success notice";
    // The purchase must fail as a whole: no money taken, no count raised, nothing saved and no
    // refresh, with the list still open.
    EXPECT_EQ(Player().money(), 1000000);
    EXPECT_EQ(Player().upgradeTalingCount(), 0);
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(IsOpen(kList));
}
} // namespace
