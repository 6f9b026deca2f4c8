/*
 * Plays career endings and fever time in the office scene, using the GameMainTest fixture under a
 * separate name for each group of tests. A test sets the grade, story or counters that lead to the
 * event, fixes the random draws where chance decides, and moves time by hand with Step or RunFor.
 * It then compares the popups on screen with the state held by the player and the registry. The
 * last group takes a popup's template out of the shared registry for one tap and puts it back.
 */
#include "GameMainTestSupport.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "office/EmployerCharacter.h"

// Endings, fever time and the tutorials between them, played to the end.
namespace
{

// A low draw passes a chance but escapes an ending, and a high one does the opposite, so the same
// constant can mean good or bad luck depending on which roll the game makes next.
constexpr int kPass = 1;
constexpr int kStrike = 1000;
const std::string kResultTitle = "UI Root/Popup/ResultPopup(Clone)/body/titleBar/titleLabel";

std::string Text(const std::string& key)
{
    return LocalizeManager::Instance().Get(key);
}

using EndingTest = GameMainTest;

TEST_F(EndingTest, EndingsTheBarsRaiseShowTheirTitles)
{
    struct Case
    {
        eGameEndType type;
        int index;
        std::string title;
    };
    const RetirementData* twoJob = nullptr;
    for (const auto& [index, data] : Registry().retirementDataList())
        if (data->type() == "TwoJob")
            twoJob = data.get();
    ASSERT_NE(twoJob, nullptr);
    // The titles are built before the loop body first runs, so twoJob is not read again after
    // SetUp has been called inside it. The format pads the index to two digits, so an index of 7
    // would give RetirementTitle07.
    for (const Case& c : { Case { eGameEndType::TwoJob, 15, engine::Format("RetirementTitle{0:00}", twoJob->index()) },
             Case { eGameEndType::AdventureFail, 1, "AdventureTitle01" } })
    {
        // gtest has already run SetUp before this body and will run TearDown after it. The extra
        // pair gives each case a new office, so both must stand being called again.
        SetUp();
        SetGrade(7);
        EnterOffice();
        ASSERT_TRUE(Main().ShowGameEnd(c.type, c.index));
        Harness().RunFor(kEndingTime);
        ASSERT_TRUE(IsOpen("ResultPopup"));
        EXPECT_EQ(Harness().LabelText(kResultTitle), Text(c.title));
        // The next career is already in place while the result shows: grade 7 drops by two to 5.
        EXPECT_EQ(Player().grade(), 5);
        TearDown();
    }
}

TEST_F(EndingTest, TheFirstEndingsTutorialComesBeforeTheResult)
{
    Registry().SetTutorialCheck(11, false);
    EnterOffice();
    ASSERT_TRUE(Main().ShowGameEnd(eGameEndType::NoWork, 3));
    Harness().RunFor(kEndingTime);
    EXPECT_TRUE(IsOpen("TutorialPopup"));
    EXPECT_FALSE(IsOpen("ResultPopup"));
    // Closing the tutorial both marks it as seen and lets the result that waited behind it open.
    Harness().PressBack();
    Harness().Step();
    EXPECT_TRUE(Registry().GetTutorialCheck(11));
    EXPECT_TRUE(IsOpen("ResultPopup"));
}

TEST_F(EndingTest, AnEndingAlreadyCollectedEntersTheCollectionQuietly)
{
    EnterOffice();
    const int retirementIndex = Registry().GetRetirementIndex(eGameEndType::NoWork, 3);
    Registry().AddMyRetirement(retirementIndex, false);
    // The capture starts after the entry is added by hand, so a logged AddMyRetirement could come
    // only from the ending itself.
    engine::LogCapture log;
    ASSERT_TRUE(Main().ShowGameEnd(eGameEndType::NoWork, 3));
    EXPECT_FALSE(log.Contains("AddMyRetirement"));
}

TEST_F(EndingTest, TheNegativeAnswerEndingComesAtTheRefusalLimit)
{
    SetGrade(5);
    EnterOffice();
    const int limit = Registry().etcData()->negativeAnswerCheckNum();
    AddStory(910, eRankType::HighRank, "6", Rewards({}), Rewards({ { 1, 1.0f } }));
    // Counting from 1 stops one short of the limit: with a limit of 10 this adds 9 refusals, and
    // the tap on btnCancel below is the tenth.
    for (int i = 1; i < limit; ++i)
        Player().AddNegativeAnswerCount();
    Main().ShowEventStory(910, "Character_Grade06_{0}");
    Harness().Step();
    Draws({ kStrike });
    ASSERT_TRUE(TapPopup("EventStoryPopup", "btnCancel"));
    Harness().Step();
    EXPECT_FALSE(IsOpen("EventStoryPopup"));
    EXPECT_TRUE(IsOpen("GameEndPopup"));
    EXPECT_TRUE(Registry().IsExistMyRetirement(static_cast<int>(eGameEndType::NegativeAnswer)));
    PlayEndingToRestart();
    EXPECT_EQ(Player().grade(), 3);
}

TEST_F(EndingTest, APresidentsRefusalAtTheLimitIsAnOrdinaryRefusal)
{
    SetGrade(12);
    EnterOffice();
    const int limit = Registry().etcData()->negativeAnswerCheckNum();
    AddStory(911, eRankType::HighRank, "12", Rewards({}), Rewards({ { 1, 1.0f } }));
    for (int i = 1; i < limit; ++i)
        Player().AddNegativeAnswerCount();
    Main().ShowEventStory(911, "Character_Grade12_{0}");
    Harness().Step();
    // The draw would strike at a lower grade, so the career going on is due to grade 12 and not to
    // luck.
    Draws({ kStrike });
    ASSERT_TRUE(TapPopup("EventStoryPopup", "btnCancel"));
    ASSERT_TRUE(IsOpen("CommonPopup"));
    EXPECT_TRUE(TapPopup("CommonPopup", "btnOne/btnOk"));
    Harness().Step();
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_FALSE(Registry().isGameEnd());
}

using FeverTest = GameMainTest;

TEST_F(FeverTest, FeverTimeStartsWithItsPopupAndEndsWithTheBossesWalk)
{
    SetGrade(4);
    EnterOffice();
    Registry().SetGamePause();
    Main().StartFeverTime();
    Harness().Step();
    EXPECT_TRUE(IsOpen("FeverTimePopup"));
    // Fever time does not begin with its popup. It starts, and the pause is lifted, once the popup
    // has gone.
    EXPECT_FALSE(Registry().isFeverTime());
    Harness().RunFor(6.0f);
    EXPECT_FALSE(IsOpen("FeverTimePopup"));
    EXPECT_TRUE(Registry().isFeverTime());
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_TRUE(Main().employerChar->GetGameObject().ActiveSelf());
    // The back key does nothing while the boss is in.
    Harness().PressBack();
    Harness().Step();
    EXPECT_FALSE(IsOpen("GameExitPopup"));
    Harness().RunFor(60.0f);
    EXPECT_FALSE(Registry().isFeverTime());
    EXPECT_FALSE(Main().employerChar->GetGameObject().ActiveSelf());
}

TEST_F(FeverTest, TheFirstFeverTimeComesWithItsTutorial)
{
    Registry().SetTutorialCheck(7, false);
    SetGrade(4);
    EnterOffice();
    Player().AddProcessingWorkCount(9.0f);
    Draws({ kPass });
    Main().RemoveWork(4, 1, 0, 1, 1);
    Harness().Step();
    ASSERT_TRUE(IsOpen("TutorialPopup"));
    Harness().PressBack();
    Harness().Step();
    EXPECT_TRUE(Registry().GetTutorialCheck(7));
    EXPECT_TRUE(IsOpen("FeverTimePopup"));
}

TEST_F(FeverTest, AnEndingDuringFeverTimeEndsItAndLeavesNoBoss)
{
    SetGrade(4);
    EnterOffice();
    Registry().SetGamePause();
    Main().StartFeverTime();
    Harness().RunFor(6.0f);
    ASSERT_TRUE(Registry().isFeverTime());
    ASSERT_TRUE(Main().ShowGameEnd(eGameEndType::NotWork, 2));
    // Checked without a Step in between: the ending must clear fever time and hide the boss within
    // the same call.
    EXPECT_FALSE(Registry().isFeverTime());
    EXPECT_FALSE(Main().employerChar->GetGameObject().ActiveSelf());
}

} // namespace

namespace
{

using MissingPopupTest = GameMainTest;

// A screen whose template is missing must leave the office running when its button is tapped.
TEST_F(MissingPopupTest, AButtonWhosePopupIsMissingLeavesTheGameRunning)
{
    EnterOffice();
    struct Case
    {
        const char* button;
        const char* templatePath;
    };
    for (const Case& c :
        { Case { "btnSetting", "Prefabs/SettingPopup" }, Case { "btnRanking", "Prefabs/RankingPopup" } })
    {
        auto& templates = engine::TemplateRegistry::Instance();
        const engine::TemplateRegistry::Builder* builder = templates.Find(c.templatePath);
        ASSERT_NE(builder, nullptr) << c.templatePath;
        // Copied by value before Unregister, because the pointer from Find may not outlive the
        // entry it points to.
        const engine::TemplateRegistry::Builder kept = *builder;
        templates.Unregister(c.templatePath);
        engine::GameObject* object = Harness().GetWorld().FindByName(c.button);
        ASSERT_NE(object, nullptr) << c.button;
        const engine::Vec3 at = object->GetTransform().WorldPosition();
        // Makes sure that nothing covers the button; otherwise the tap would miss it and the
        // checks below would pass without testing anything.
        EXPECT_EQ(Harness().GetWorld().HitTest(at.x, at.y), object) << c.button;
        Harness().TapAt(at.x, at.y);
        Harness().Step();
        // Put back before the checks, since the registry is shared with whatever runs next.
        templates.Register(c.templatePath, kept);
        EXPECT_FALSE(Registry().isGamePause()) << c.button;
        EXPECT_EQ(PopupManager::Instance().GetCurrentPopupCount(), 0) << c.button;
    }
}

} // namespace
