/*
 * Checks the records the registry keeps across careers: escape chances, collected endings,
 * checklists and the faces of the lower ranks. Each is loaded from a comma-separated text, changed
 * through the registry and compared with the text it writes back. Scripted random draws fix the
 * outcome of each chance, and a log capture catches the warnings given for damaged or duplicate
 * entries.
 */
#include "CoreTestSupport.h"
#include "engine/Log.h"

#include <set>

namespace
{

// The numbers given to AddRetirement are the ending's index, its first escape chance, the step
// added after each such ending and the cap.
class RecordsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        AddGrades();
        AddRetirement(2, 30.0f, 10.0f, 99.9f);
        AddRetirement(13, 99.0f, 1.0f, 99.9f);
        AddRetirement(19, 12.5f, 50.0f, 100.0f);
        AddRetirement(42, 70.0f, 5.0f, 99.0f);
        auto& g = Registry();
        // Adventure 2 leads to ending 42, while ending 2 exists as well, so a test notices if the
        // adventure's own index is used for the ending.
        g.AddAdventureData(
            2, std::make_shared<AdventureData>(AdventureData::Row { .index = 2, .retirementIndex = 42 }));
        g.AddEventStoryData(std::make_shared<EventStoryData>(EventStoryData::Row { .index = 7,
            .rankType = ToInt(eRankType::HighRank),
            .questioner = "5",
            .respondent = "3",
            .retirementIndex = 19 }));
        MakePlayer(3);
    }
};

TEST_F(RecordsTest, EndingsAreDecidedByTheirEscapeChance)
{
    auto& g = Registry();
    g.SetRetirementPercents(g.GetInitRetirementPercents());
    EXPECT_EQ(g.GetRetirementPercents(), "2=30,13=99,19=12.5,42=70");
    struct Case
    {
        eGameEndType type;
        int index;
        int draw;
        bool ends;
    };
    // A draw is compared with ten times the chance, and the career ends when the draw is greater:
    // at 30 percent 300 escapes and 301 ends it. The last three cases pass an event or adventure
    // index, which is first turned into endings 19 and 42.
    const Case cases[] = {
        { eGameEndType::NotWork, 2, 300, false },
        { eGameEndType::NotWork, 2, 301, true },
        { eGameEndType::WorkMistake, 13, 990, false },
        { eGameEndType::WorkMistake, 13, 991, true },
        { eGameEndType::EventStoryFail, 7, 125, false },
        { eGameEndType::EventStoryFail, 7, 126, true },
        { eGameEndType::AdventureFail, 2, 700, false },
    };
    for (const auto& c : cases)
    {
        engine::Random::Instance().Script({ c.draw });
        EXPECT_EQ(g.CheckGameEnd(c.type, c.index), c.ends) << EnumName(c.type) << " " << c.draw;
    }
    // At 0.5 even a draw of 1 ends the career, though ten times the chance would be 5.
    g.ChangeRetirementPercent(2, 0.5f);
    engine::Random::Instance().Script({ 1 });
    EXPECT_TRUE(g.CheckGameEnd(eGameEndType::NotWork, 2));
    g.ChangeRetirementPercent(2, 100.0f);
    engine::Random::Instance().Script({ 1000 });
    EXPECT_FALSE(g.CheckGameEnd(eGameEndType::NotWork, 2));
    // At 99.9 just the top draw ends it: 999 escapes and 1000 does not, while at 100 even 1000
    // escapes.
    g.ChangeRetirementPercent(2, 99.9f);
    engine::Random::Instance().Script({ 999, 1000 });
    EXPECT_FALSE(g.CheckGameEnd(eGameEndType::NotWork, 2));
    EXPECT_TRUE(g.CheckGameEnd(eGameEndType::NotWork, 2));
}

TEST_F(RecordsTest, AnEndingRaisesItsChanceUpToTheCap)
{
    auto& g = Registry();
    g.SetRetirementPercents(g.GetInitRetirementPercents());
    EXPECT_FLOAT_EQ(g.GetNextRetirementPercent(2), 40.0f);
    g.IncreaseRetirementPercent(eGameEndType::NotWork, 2);
    EXPECT_FLOAT_EQ(g.GetRetirementPercent(2), 40.0f);
    // 99 + 1 would be 100, so the cap of 99.9 holds it back.
    g.IncreaseRetirementPercent(eGameEndType::WorkMistake, 13);
    EXPECT_FLOAT_EQ(g.GetRetirementPercent(13), 99.9f);
    g.IncreaseRetirementPercent(eGameEndType::AdventureFail, 2);
    EXPECT_FLOAT_EQ(g.GetRetirementPercent(42), 75.0f);
    // Two steps of 50 from 12.5 pass through 62.5 to 112.5, which the cap cuts to 100.
    g.IncreaseRetirementPercent(eGameEndType::EventStoryFail, 7);
    g.IncreaseRetirementPercent(eGameEndType::EventStoryFail, 7);
    EXPECT_FLOAT_EQ(g.GetRetirementPercent(19), 100.0f);
    EXPECT_EQ(g.GetRetirementPercents(), "2=40,13=99.9,19=100,42=75");
}

TEST_F(RecordsTest, AnEndingWithoutAnEntryHappensAndGetsOne)
{
    auto& g = Registry();
    g.SetRetirementPercents("");
    engine::LogCapture log;
    // A draw of 1 would be an escape at the table's 30 percent. The career ends all the same,
    // because a missing entry leaves no chance to escape.
    engine::Random::Instance().Script({ 1 });
    EXPECT_TRUE(g.CheckGameEnd(eGameEndType::NotWork, 2));
    EXPECT_TRUE(log.Contains("GameManager:: GetRetirementPercent - m_retirementPercentList is null. index: 2"));
    // The entry now exists and holds the table's first chance.
    EXPECT_FLOAT_EQ(g.GetRetirementPercent(2), 30.0f);
    // Raising a missing entry only creates it at its first value: 99 stays 99 and the step of 1 is
    // not added.
    g.IncreaseRetirementPercent(eGameEndType::WorkMistake, 13);
    EXPECT_TRUE(
        log.Contains("GameManager:: IncreaseRetirementPercent - m_retirementPercentList is null. retirementIndex: 13"));
    EXPECT_FLOAT_EQ(g.GetRetirementPercent(13), 99.0f);
    // Adding over an existing entry warns and keeps the old 99; the 5 is ignored.
    g.AddRetirementPercent(13, 5.0f);
    EXPECT_TRUE(log.Contains("GameManager:: AddRetirementPercent - m_retirementPercentList is null. index: 13"));
    EXPECT_FLOAT_EQ(g.GetRetirementPercent(13), 99.0f);
}

TEST_F(RecordsTest, CollectedEndingsKeepTheirNewMark)
{
    auto& g = Registry();
    g.SetMyRetirements("3=True,5=False");
    EXPECT_EQ(g.GetMyRetirementListCount(), 2);
    EXPECT_TRUE(g.IsExistMyRetirementNew());
    g.SetMyRetirementIsNew(3, false);
    EXPECT_FALSE(g.IsExistMyRetirementNew());
    g.AddMyRetirement(eGameEndType::AdventureFail, 2, true);
    // A second ending of the same kind does not overwrite the mark, so 42 stays new although false
    // is passed here.
    g.AddMyRetirement(eGameEndType::AdventureFail, 2, false);
    EXPECT_TRUE(g.GetMyRetirementIsNew(42));
    EXPECT_EQ(g.GetMyRetirements(), "3=False,5=False,42=True");
    // Started only now, so the two warnings below must come from the next two calls.
    engine::LogCapture log;
    g.AddMyRetirement(5, true);
    g.SetMyRetirementIsNew(8, true);
    EXPECT_TRUE(log.Contains("GameManager:: AddMyRetirement - m_myRetirementList ContainsKey 5"));
    EXPECT_TRUE(log.Contains("GameManager:: SetMyRetirementIsNew - m_myRetirementList Not ContainsKey 8"));
}

TEST_F(RecordsTest, BooleanListsReadAnyCaseAndSkipDamage)
{
    auto& g = Registry();
    engine::LogCapture log;
    // The empty piece and the lone 7 are passed over silently, while x=True, 4=maybe and the
    // second 1 each warn. The first value of a repeated key wins, and 9=True=1 is read up to its
    // second equals sign.
    g.SetTutorialCheckList("1=TRUE,2=false,,7,x=True,4=maybe,1=False,9=True=1");
    EXPECT_EQ(g.GetTutorialCheckList(), "1=True,2=False,9=True");
    EXPECT_TRUE(log.Contains("GameManager:: AddTutorialCheck - m_tutorialCheckList ContainsKey 1"));
    EXPECT_EQ(log.Warnings().size(), 3u); // x=True, 4=maybe, the second 1
    g.SetTutorialCheck(7, true);
    EXPECT_TRUE(g.GetTutorialCheck(7));
    // A key that was never set reads as false.
    EXPECT_FALSE(g.GetTutorialCheck(8));

    g.SetMySubGradeList("101=True,103=True");
    g.SetMySubGrade(104, true);
    EXPECT_EQ(g.GetMySubGradeListStr(), "101=True,103=True,104=True");
    EXPECT_FALSE(g.GetMySubGrade(102));

    // One bad entry does not spoil the list: the text that is no number and the piece without a
    // value are dropped, and 2=30.5 stays.
    g.SetRetirementPercents("2=30.5,13=abc,19");
    EXPECT_EQ(g.GetRetirementPercents(), "2=30.5");
}

TEST_F(RecordsTest, FacesOfTheLowerRanks)
{
    auto& g = Registry();
    engine::LogCapture log;
    // Too few numbers leave the array as it was, here still all zero; with four numbers the first
    // three are taken.
    g.SetLowCharImgNumArr("4,2");
    EXPECT_EQ(g.GetLowCharImgNumArrStr(), "0,0,0");
    EXPECT_TRUE(log.Contains("GameManager:: SetLowCharImgNumArr - arr length is error. arr lengh: 2"));
    g.SetLowCharImgNumArr("4,2,7,1");
    EXPECT_EQ(g.GetLowCharImgNumArrStr(), "4,2,7");
    g.SetLowCharImgNumArr("");
    EXPECT_EQ(g.GetLowCharImgNumArrStr(), "1,2,3");
    // An index past the end gives some face from 1 to 8 along with a warning, so just the range
    // can be checked.
    const int face = g.GetLowCharImgNum(3);
    EXPECT_GE(face, 1);
    EXPECT_LE(face, 8);
    EXPECT_TRUE(log.Contains("GameManager:: GetLowCharImgNum - index is over. index: 3"));

    for (int seed = 0; seed < 50; ++seed)
    {
        engine::Random::Instance().Seed(static_cast<std::uint64_t>(seed));
        g.InitLowCharImgNumArr();
        // A set drops duplicates, so a size of 3 proves that the three faces differ.
        const std::set<int> faces { g.GetLowCharImgNum(0), g.GetLowCharImgNum(1), g.GetLowCharImgNum(2) };
        EXPECT_EQ(faces.size(), 3u);
        EXPECT_GE(*faces.begin(), 1);
        EXPECT_LE(*faces.rbegin(), 8);
    }
    // Twenty draws that never differ leave the rest unset.
    engine::Random::Instance().Script({ 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 6 });
    // The first 5 fills one slot and the repeats use up the tries. The 6 closing the script would
    // have filled a second slot if it had been drawn.
    g.InitLowCharImgNumArr();
    EXPECT_EQ(g.GetLowCharImgNumArrStr(), "5,0,0");
    // Draws left in the script would otherwise be handed to whatever asks the shared generator
    // next.
    engine::Random::Instance().ClearScript();
}

} // namespace
