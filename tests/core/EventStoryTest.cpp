/*
 * Tests how event stories are stored by grade, drawn for the current player and given a
 * questioner, and how opening stories and numbered texts are looked up. A story goes into the
 * registry's lists, and the player's grade decides which list a lookup or draw sees. Random
 * choices are scripted, so a test names the exact position drawn. Lookups that find nothing return
 * null and log why, and the tests check the wording.
 */
#include "CoreTestSupport.h"
#include "engine/Log.h"

namespace
{

// Builds a story from the fields the draw depends on. Questioner and respondent are
// comma-separated grades, and ok pairs a reward type with its amount.
std::shared_ptr<EventStoryData> Story(int index, eRankType rank, const char* questioner, const char* respondent,
    std::initializer_list<std::pair<int, float>> ok = {})
{
    RewardList okList;
    for (const auto& [key, value] : ok)
        okList.Add(key, value);
    return std::make_shared<EventStoryData>(EventStoryData::Row { .index = index,
        .rankType = ToInt(rank),
        .questioner = questioner,
        .respondent = respondent,
        .okRewardList = okList,
        .retirementIndex = 19 });
}

using EventStoryTest = CoreTest;

TEST_F(EventStoryTest, StoriesAreFiledUnderTheGradesThatMeetThem)
{
    auto& g = Registry();
    g.AddEventStoryData(Story(1, eRankType::HighRank, "6,7", "3,4"));
    g.AddEventStoryData(Story(2, eRankType::Equal, "5", "1,2"));
    g.AddEventStoryData(Story(3, eRankType::None, "5", "5"));
    std::vector<int> grades;
    for (const auto& [grade, stories] : g.eventStoryDataList())
        grades.push_back(grade);
    // The equal-rank story is not filed under its respondents 1 and 2, so these grades have no
    // list. The map iterates in ascending order, which fixes the order expected here.
    EXPECT_EQ(grades, (std::vector<int> { 3, 4, 5 }));
    EXPECT_EQ(g.eventStoryDataList().at(3).at(1), g.eventStoryDataList().at(4).at(1));

    MakePlayer(4);
    EXPECT_EQ(g.GetEventStoryData(1)->index(), 1);
    g.RemoveEventStoryData(1);
    engine::LogCapture log;
    // Grade 4 still has its list, now without the story, so the message names the index. Grade 9
    // never had a list, and there the message names the grade.
    EXPECT_EQ(g.GetEventStoryData(1), nullptr);
    EXPECT_TRUE(log.Contains("GameManager:: GetEventStoryData - dataList is No Data. index: 1"));
    MakePlayer(9);
    EXPECT_EQ(g.GetEventStoryData(1), nullptr);
    EXPECT_TRUE(log.Contains("GameManager:: GetEventStoryData - m_eventStoryDataList is No Data. grade: 9"));
}

TEST_F(EventStoryTest, TheQuestionerIsSearchedFromTheDrawnPosition)
{
    struct Case
    {
        eRankType rank;
        const char* questioners;
        int myGrade;
        int position;
        int expected;
    };
    // The search walks forward from the drawn position to the first grade that fits. For grade 5
    // and "2,6,3,8" from position 2, it passes 3 and stops at 8. With no match the result is 0,
    // and equal rank takes the player's own grade whatever the list says.
    const Case cases[] = {
        { eRankType::HighRank, "2,6,3,8", 5, 2, 8 },
        { eRankType::HighRank, "2,6,3,8", 5, 0, 6 },
        { eRankType::HighRank, "2,3", 5, 0, 0 },
        { eRankType::HighRank, "6,2", 5, 1, 0 }, // no wrap-around
        { eRankType::LowRank, "6,2,3", 5, 0, 2 },
        { eRankType::Equal, "1,2", 7, 1, 7 },
    };
    for (const auto& c : cases)
    {
        auto story = Story(1, c.rank, c.questioners, "");
        engine::Random::Instance().Script({ c.position });
        story->SetRandomQuestioner(c.rank, c.myGrade);
        EXPECT_EQ(story->randomQuestioner(), c.expected) << c.questioners << " from " << c.position;
    }
    auto empty = Story(1, eRankType::HighRank, "", "3");
    EXPECT_EQ(empty->randomQuestioner(), 0);
    engine::LogCapture log;
    empty->SetRandomQuestioner(eRankType::HighRank, 3);
    EXPECT_TRUE(log.Contains("Defines:: SetRandomQuestioner - m_questionerList count is 0"));
}

TEST_F(EventStoryTest, ADrawSkipsLifeEventsThatHappenedAndRefusesInvalidOnes)
{
    auto& g = Registry();
    MakePlayer(3);
    g.AddEventStoryData(Story(1, eRankType::HighRank, "5", "3"));
    g.AddEventStoryData(Story(2, eRankType::HighRank, "5", "3", { { ToInt(eOkRewardType::BuyCar), 5000 } }));
    g.AddEventStoryData(Story(3, eRankType::HighRank, "5", "3", { { ToInt(eOkRewardType::GetMarried), 100 } }));
    g.AddEventStoryData(Story(4, eRankType::HighRank, "5", "3", { { ToInt(eOkRewardType::BuyLotto), 100 } }));
    g.SetHaveCar(true);

    // The first number picks the story and the second the questioner. With a car owned, the
    // candidates are stories 1, 3 and 4, so position 1 is story 3.
    engine::Random::Instance().Script({ 1, 0 });
    EventStoryData* drawn = g.GetRandomEventStoryData();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->index(), 3); // the car story stood aside
    EXPECT_EQ(drawn->randomQuestioner(), 5);

    g.SetHaveCar(false);
    g.SetGetMarried(false);
    // Without a car all four stories are candidates, and position 2 is the marriage. It is refused
    // after the draw and not replaced by another story, so callers must expect null.
    engine::Random::Instance().Script({ 2 });
    EXPECT_EQ(g.GetRandomEventStoryData(), nullptr); // marriage needs a car
    g.SetWinLotto(true);
    engine::Random::Instance().Script({ 3, 0 });
    ASSERT_NE(g.GetRandomEventStoryData(), nullptr); // the lottery can come again
}

TEST_F(EventStoryTest, DrawsWithoutStoriesWarn)
{
    auto& g = Registry();
    MakePlayer(2);
    engine::LogCapture log;
    EXPECT_EQ(g.GetRandomEventStoryData(), nullptr);
    EXPECT_TRUE(log.Contains("GameManager:: GetRandomEventStoryData - m_eventStoryDataList is No Data. grade: 2"));
    g.AddEventStoryData(Story(1, eRankType::HighRank, "5", "2"));
    // The grade keeps an empty list after the removal, which is a different case with its own
    // message from a grade without a list.
    g.RemoveEventStoryData(1);
    EXPECT_EQ(g.GetRandomEventStoryData(), nullptr);
    EXPECT_TRUE(log.Contains("GameManager:: GetRandomEventStoryData - checkDataList count is 0"));
}

TEST_F(EventStoryTest, OpeningStoriesRepeatFromTheRepeatNumber)
{
    auto& g = Registry();
    AddEtc(2, 4);
    for (int i = 1; i <= 6; ++i)
        g.AddOpeningStoryData(
            std::make_shared<OpeningStory>(OpeningStory::Row { .index = i, .clickTextViewTime = 3.0f }));
    MakePlayer(1);
    // The level picks the story directly for levels 1 to 3.
    for (int career = 1; career <= 3; ++career)
    {
        EXPECT_EQ(g.GetOpeningStoryData()->index(), career);
        Player().AddLevel(1);
    }
    // The player is now at level 4, the repeat number, and the draw covers the stories after it, 5
    // and 6 of the six.
    for (int i = 0; i < 40; ++i)
    {
        const int index = g.GetOpeningStoryData()->index();
        EXPECT_TRUE(index == 5 || index == 6) << index;
    }
    // Level 4 - 10 gives -6, which matches no story and must not be used as an index.
    Player().AddLevel(-10);
    engine::LogCapture log;
    EXPECT_EQ(g.GetOpeningStoryData(), nullptr);
    EXPECT_TRUE(log.Contains("GameManager:: GetOpeningStoryData - index is InValid. index: -6"));
}

TEST_F(EventStoryTest, TextListsAreNumberedFromOne)
{
    auto& g = Registry();
    auto tutorial = std::make_shared<TutorialTextData>(TutorialTextData::Row { .index = 1, .count = 3 });
    engine::LogCapture log;
    g.AddTutorialTextData(tutorial);
    // Adding the same number again warns and leaves the count at 1.
    g.AddTutorialTextData(tutorial);
    EXPECT_TRUE(log.Contains("GameManager:: AddTutorialTextData - m_tutorialTextDataList Contains data."));
    EXPECT_EQ(g.GetTutorialTextDataListCount(), 1);
    EXPECT_EQ(g.GetTutorialTextData(1)->count(), 3);
    EXPECT_EQ(g.GetPushMessageData(2), nullptr);
    EXPECT_TRUE(log.Contains("GameManager:: GetPushMessageData - m_pushMessageDataList not exist data. index: 2"));
}

} // namespace
