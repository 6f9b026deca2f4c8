/*
 * Checks the collection screens: the summary, the list of ranks or endings behind it, and the
 * detail of one entry. Each test first puts ranks or endings into the registry, then opens a popup
 * and reads its labels, sprites and active flags by path. Some tests start at the summary and go
 * on by taps and the back button, which also exercises the callbacks between the popups; others
 * open the list directly with no callback. The registry must be filled before a popup opens, as
 * the tests look at what it shows from then on.
 */
#include "BottomTestSupport.h"
#include "engine/Format.h"
#include "ui/AdventurePopup.h"
#include "ui/CollectionDetailPopup.h"
#include "ui/CollectionPopup.h"
#include "ui/CollectionViewItem.h"
#include "ui/CollectionViewPopup.h"

#include <algorithm>
#include <vector>

namespace
{
// These names are used both to ask whether a popup is open and to build the paths of its children.
const std::string kList = "CollectionViewPopup";
const std::string kDetail = "CollectionDetailPopup";

// Row r (from 1), cell c (from 1) of the open list.
std::string Cell(int row, int cell)
{
    // Both numbers are padded to two digits to match the object names: row 1, cell 2 gives
    // scrollView/grid/scrollViewItem01/cell02.
    return engine::Format("scrollView/grid/scrollViewItem{0:00}/cell{1:00}", row, cell);
}

class CollectionScreenTest : public BottomTest
{
protected:
    // Opens the summary with the game paused and a close callback that resumes it, so a test can
    // follow the pause to the end of the chain. The refresh callback only counts its calls.
    void OpenCollection()
    {
        Registry().SetGamePause();
        CollectionPopup* popup = Popups().Show<CollectionPopup>(true);
        ASSERT_NE(popup, nullptr);
        popup->m_UIBottomRefreshCallback = [this] { ++barRefreshes; };
        popup->SetCloseCallback([] { GameManager::Instance().SetGameResume(); });
        harness.Step();
    }
    int barRefreshes = 0;
};

// The car is owned and the house is not, so one icon is opaque and the other faded. Ending 5 is
// added as new, which must mark the endings' door and leave the ranks' door unmarked.
TEST_F(CollectionScreenTest, TheSummaryShowsTheCareerAndMarksNewEndings)
{
    Registry().SetHaveCar(true);
    Registry().AddMyRetirement(5, true);
    OpenCollection();
    const std::string info = harness.LabelText(At("CollectionPopup", "infoLabel"));
    EXPECT_NE(info.find(Player().GetMyGradeName()), std::string::npos) << info;
    EXPECT_NE(info.find(Registry().GetCharacterClassTypeStr()), std::string::npos) << info;
    EXPECT_EQ(harness.Get<engine::UISprite>(At("CollectionPopup", "btnProperty/carIcon"))->GetColor().a, 1.0f);
    EXPECT_LT(harness.Get<engine::UISprite>(At("CollectionPopup", "btnProperty/houseIcon"))->GetColor().a, 1.0f);
    EXPECT_FALSE(harness.Find(At("CollectionPopup", "btnGrade/newIcon"))->ActiveSelf());
    EXPECT_TRUE(harness.Find(At("CollectionPopup", "btnRetirement/newIcon"))->ActiveSelf());
    EXPECT_EQ(harness.SpriteName(At("CollectionPopup", "character")),
        "Me_" + Registry().GetCharacterImgPath(Player().grade(), 0) + "_1")
        << "the player's own face, as in the office";
}

TEST_F(CollectionScreenTest, AnEndingSeenLosesItsNewMarkAndShowsItsDetail)
{
    // Endings 2 and 5 reached; 5 not looked at yet.
    Registry().AddMyRetirement(2, false);
    Registry().AddMyRetirement(5, true);
    OpenCollection();
    ASSERT_TRUE(harness.Tap(At("CollectionPopup", "btnRetirement")));
    ASSERT_TRUE(IsOpen(kList));
    EXPECT_FALSE(IsOpen("CollectionPopup"));

    const int listed = static_cast<int>(Registry().retirementDataList().size()) - 1;
    // Two endings reached, times 100, divided by the number listed. The integer division drops the
    // fraction: 30 listed endings would give 6 %.
    EXPECT_EQ(harness.LabelText(At(kList, "percentLabel")), engine::Format("{0} %", 200 / listed));
    // Cell 1 is ending 1, never reached: grey "???" and no tap.
    EXPECT_EQ(harness.LabelText(At(kList, Cell(1, 1) + "/nameLabel")), "???");
    EXPECT_TRUE(harness.Find(At(kList, Cell(1, 1) + "/question"))->ActiveSelf());
    // Tap reports false when nothing takes it, which is how a locked cell is told from an open
    // one.
    EXPECT_FALSE(harness.Tap(At(kList, Cell(1, 1) + "/btnItem")));
    // Ending 2 shows its own picture (the number is for an ending without one); ending 5
    // (row 2, cell 2) its new mark.
    EXPECT_EQ(harness.SpriteName(At(kList, Cell(1, 2) + "/character")), "2");
    EXPECT_TRUE(harness.Find(At(kList, Cell(1, 2) + "/character"))->ActiveSelf());
    EXPECT_FALSE(harness.Find(At(kList, Cell(1, 2) + "/number"))->ActiveSelf());
    EXPECT_EQ(harness.LabelText(At(kList, Cell(1, 2) + "/nameLabel")), Text("RetirementTitle02"));
    // With three cells in a row, ending 5 falls in row (5 - 1) / 3 + 1 = 2 and cell (5 - 1) % 3 +
    // 1 = 2.
    ASSERT_TRUE(harness.Find(At(kList, Cell(2, 2) + "/new"))->ActiveSelf());

    ASSERT_TRUE(harness.Tap(At(kList, Cell(2, 2) + "/btnItem")));
    // Opening the detail clears the mark in the registry at once. Ending 5 was the only new one,
    // so the overall flag falls with it.
    EXPECT_FALSE(Registry().GetMyRetirementIsNew(5));
    EXPECT_FALSE(Registry().IsExistMyRetirementNew());
    // The callback was given to the summary, which is closed by now, so the list must have taken
    // it over.
    EXPECT_EQ(barRefreshes, 1) << "the bar's collection mark follows";
    ASSERT_TRUE(IsOpen(kDetail));
    EXPECT_EQ(harness.LabelText(At(kDetail, "titleBar/titleLabel")), Text("RetirementTitle05"));
    EXPECT_EQ(harness.SpriteName(At(kDetail, "endingImg")), "5");
    // An ending has its own image in the detail, and the character sprite used for ranks stays
    // hidden.
    EXPECT_FALSE(harness.Find(At(kDetail, "character"))->ActiveSelf());

    // Back through the chain: the detail, the list (which refreshes the doors), the summary.
    harness.PressBack();
    harness.Step();
    EXPECT_TRUE(IsOpen(kList));
    EXPECT_FALSE(harness.Find(At(kList, Cell(2, 2) + "/new"))->ActiveSelf());
    harness.PressBack();
    harness.Step();
    ASSERT_TRUE(IsOpen("CollectionPopup"));
    EXPECT_FALSE(harness.Find(At("CollectionPopup", "btnRetirement/newIcon"))->ActiveSelf());
    harness.PressBack();
    harness.Step();
    // The pause set in OpenCollection ends only through the summary's close callback, so this
    // shows that the callback survived the trip to the list and back.
    EXPECT_FALSE(Registry().isGamePause());
}

// The interview's chance is the hiring chance, named as the interview's result names it; every
// other ending's is the chance of surviving it.
TEST_F(CollectionScreenTest, AnEndingsChanceIsNamedAsItsResultNamesIt)
{
    // Both endings are added as reached, because the cell of an unreached one takes no tap.
    Registry().AddMyRetirement(1, false);
    Registry().AddMyRetirement(2, false);
    OpenCollection();
    ASSERT_TRUE(harness.Tap(At("CollectionPopup", "btnRetirement")));
    // In the first row the cell number equals the ending's index, so one field serves for both the
    // path and the percentage.
    const struct
    {
        int cell;
        const char* key;
    } cases[] = { { 1, "EmploymentPercent" }, { 2, "PercentToSurvival" } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(harness.Tap(At(kList, Cell(1, c.cell) + "/btnItem")));
        ASSERT_TRUE(IsOpen(kDetail));
        const std::string chance = engine::Format("{0} {1}%", Text(c.key), Registry().GetRetirementPercent(c.cell));
        EXPECT_EQ(harness.LabelText(At(kDetail, "twoGroup/subDescLabel")), chance);
        // Closes the detail so that the next round's tap lands on the list again.
        harness.PressBack();
        harness.Step();
    }
}

// Opens the list twice, with no ending reached and then with all that count, and compares the
// percentage, the bonus and the names listed.
TEST_F(CollectionScreenTest, TheRetirementBarRunsFromNoneToEveryListedEnding)
{
    struct Case
    {
        bool all;
        std::string percent;
        std::string bonus;
    };
    // The safe adventure's ending can never be reached: it is neither listed nor needed.
    const AdventureData* safe = Registry().GetAdventureData(AdventurePopup::SAFE_ADVENTURE_INDEX);
    ASSERT_NE(safe, nullptr);
    const int unreachable = safe->retirementIndex();
    // The empty case has to come first: endings added to the registry stay there for the next
    // round.
    for (const Case& c : { Case { false, "0 %", "+0%" }, Case { true, "100 %", "+10%" } })
    {
        if (c.all)
            for (const auto& [index, data] : Registry().retirementDataList())
                if (index != CollectionViewPopup::HIDDEN_RETIREMENT_INDEX && index != unreachable)
                    Registry().AddMyRetirement(index, false);
        CollectionViewPopup* list = Popups().Show<CollectionViewPopup>(true);
        ASSERT_NE(list, nullptr);
        list->Init(eCollectionButtonType::Retirement, nullptr);
        harness.Step();
        std::vector<std::string> names;
        // Rows are walked until a path finds nothing. Cells whose button is inactive are skipped,
        // such as those left over when the endings do not fill the last row.
        for (int row = 1; harness.Find(At(kList, Cell(row, 1))); ++row)
            for (int cell = 1; cell <= CollectionViewItem::kCells; ++cell)
                if (const auto* button = harness.Find(At(kList, Cell(row, cell) + "/btnItem"));
                    button && button->ActiveSelf())
                    names.push_back(harness.LabelText(At(kList, Cell(row, cell) + "/nameLabel")));
        // The same count is expected in both rounds, so unreached endings are listed too.
        EXPECT_EQ(names.size(), Registry().retirementDataList().size() - 1);
        EXPECT_EQ(
            std::count(names.begin(), names.end(), Text(engine::Format("RetirementTitle{0:00}", unreachable))), 0);
        EXPECT_EQ(harness.LabelText(At(kList, "percentLabel")), c.percent);
        const std::string bonus = harness.LabelText(At(kList, "bonusLabel"));
        // Compares just the end of the label, as many characters as expected, so the wording in
        // front is free: for "+10%" the last four. The label must be at least that long, or substr
        // throws.
        EXPECT_EQ(bonus.substr(bonus.size() - c.bonus.size()), c.bonus) << bonus;
        list->Close();
        harness.Step();
    }
}

TEST_F(CollectionScreenTest, RanksAboveTheBestShowGreyAndARankShowsBothSeverances)
{
    // Moves the career to exactly rank 3, whatever rank it began with.
    Player().AddGrade(3 - Player().grade());
    CollectionViewPopup* list = Popups().Show<CollectionViewPopup>(true);
    ASSERT_NE(list, nullptr);
    list->Init(eCollectionButtonType::Grade, nullptr);
    harness.Step();
    const int grades = static_cast<int>(Registry().gradeDataList().size());
    // Three ranks reached, times 100, over the whole table, with the fraction dropped.
    EXPECT_EQ(harness.LabelText(At(kList, "percentLabel")), engine::Format("{0} %", 300 / grades));
    EXPECT_FALSE(harness.Find(At(kList, "bonusLabel"))->ActiveSelf());
    // Rank 3 (row 1, cell 3) is pictured; rank 4 keeps its name, in grey, with the question mark.
    EXPECT_EQ(harness.SpriteName(At(kList, Cell(1, 3) + "/character")), Registry().GetCharacterImgPath(3, 0) + "_1");
    EXPECT_EQ(harness.LabelText(At(kList, Cell(2, 1) + "/nameLabel")), Text("GradeName04"));
    EXPECT_TRUE(harness.Find(At(kList, Cell(2, 1) + "/question"))->ActiveSelf());
    EXPECT_FALSE(harness.Tap(At(kList, Cell(2, 1) + "/btnItem")));
    // The titles follow the ranks: title 101 opens the fifth row.
    EXPECT_EQ(harness.LabelText(At(kList, Cell(5, 1) + "/nameLabel")), Text("GradeName101"));

    // Rank 2 lies below the best rank, so its cell is open although it is not the current one.
    ASSERT_TRUE(harness.Tap(At(kList, Cell(1, 2) + "/btnItem")));
    ASSERT_TRUE(IsOpen(kDetail));
    const int base = Registry().GetGradeData(2)->severancePay();
    // The second line shows the doubled pay: a base of 2000 would read 2000 and, in brackets
    // below, 4000.
    EXPECT_EQ(harness.LabelText(At(kDetail, "twoGroup/subDescLabel")),
        engine::Format("{0} : {1}\n({2} : {3})", Text("SeverancePay"), base, Text("SeverancePayDouble"), 2 * base));
    EXPECT_EQ(harness.LabelText(At(kDetail, "titleBar/titleLabel")), Text("GradeName02"));
    EXPECT_EQ(harness.SpriteName(At(kDetail, "character")), Registry().GetCharacterImgPath(2, 0) + "_1");
}
} // namespace
