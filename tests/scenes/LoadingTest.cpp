/*
 * Drives the loading scene between two others and checks its wait, its tip, its walking figure and
 * what it does to the music. The fixture first runs the title, so that services and a career
 * exist. EnterLoading then writes the two scene numbers and scripts the random draws before it
 * loads scene 2, which makes the figure, wait and tip predictable. After that the cases read
 * labels and sprites by their path, or run frames until the scene hands over to the next.
 */
#include "scenes/Loading.h"

#include "engine/Format.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UISprite.h"
#include "platform/SoundManager.h"
#include "support/SceneTestSupport.h"

#include <vector>

namespace
{

constexpr const char* kTip = "UI Root/textLabel";

class LoadingTest : public SceneTest
{
protected:
    // Services up and a career loaded, as the title leaves them.
    void SetUp() override
    {
        SceneTest::SetUp();
        Enter(0);
        Frame(5);
    }

    // Enters the loading scene with these draws: the figure, the wait in ticks, the tip.
    void EnterLoading(int prev, int next, std::initializer_list<int> draws)
    {
        // The scene takes its route from the registry and its choices from the random script as it
        // starts, so these lines must come before LoadScene. Two frames later its labels and
        // sprites can be read.
        Registry().SetPrevSceneNum(prev);
        Registry().SetNextSceneNum(next);
        engine::Random::Instance().Script(draws);
        World().LoadScene(2);
        Frame(2);
        ASSERT_EQ(World().CurrentScene(), 2);
    }
    Loading& Scene() { return *World().FindComponent<Loading>(); }
};

TEST_F(LoadingTest, GoesWhereTheRegistrySaysAfterThreeToFiveSeconds)
{
    struct Case
    {
        int checkCount;
        float seconds;
    };
    // The wait is one second less than the drawn count: a draw of 4 gives 3 seconds, 6 gives 5.
    for (const Case c : { Case { 4, 3.0f }, Case { 5, 4.0f }, Case { 6, 5.0f } })
    {
        SCOPED_TRACE(c.checkCount);
        EnterLoading(1, 0, { 3, c.checkCount, 7 });
        EXPECT_EQ(Scene().checkCount(), c.checkCount);
        EXPECT_EQ(Scene().prevScene(), eSceneType::Opening);
        EXPECT_EQ(Scene().nextScene(), eSceneType::StartMenu);
        const double start = World().GetTime().UnscaledElapsedTime();
        // Seven seconds is only the limit for giving up; the longest case should be over before
        // 5.25.
        ASSERT_TRUE(RunUntilScene(0, 7.0f));
        const double waited = World().GetTime().UnscaledElapsedTime() - start;
        // Each tick waits for more than a second, so the frames add a little.
        EXPECT_GE(waited, c.seconds);
        EXPECT_LT(waited, c.seconds + 0.25);
    }
}

TEST_F(LoadingTest, ClearsTheProcessWideListsAndListensForTheTestPanel)
{
    EnterLoading(0, 0, { 0, 6, 5 });
    EXPECT_EQ(UpdateManager::Instance().Count(), 0u);
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_TRUE(MessageManager::Instance().IsAttached(eMessageReceiver::Loading));
    EXPECT_EQ(harness.LabelText(kTip), Text("LoadingText05"));
    EXPECT_EQ(harness.LabelText("UI Root/loadingLabel"), Text("Loading"));
    // The panel's messages step through the tips from 01, whatever tip was drawn: here 05 was
    // showing before the first message.
    for (int n = 1; n <= 3; ++n)
    {
        MessageManager::Instance().SendMessage(eMessageReceiver::Loading, eMessageType::Test_AddLoadingText, "");
        EXPECT_EQ(harness.LabelText(kTip), Text(engine::Format("LoadingText{0:00}", n)));
    }
}

TEST_F(LoadingTest, TheTipIsOneOfTheTableAndTheFigureWalks)
{
    const int count = Registry().etcData()->loadingTextCount();
    // Draws below and above the table's range are included: 0 must show tip 1, and count + 5 must
    // show the last tip.
    for (int draw : { 0, 1, count, count + 5 })
    {
        SCOPED_TRACE(draw);
        EnterLoading(0, 0, { 26, 6, draw });
        const int tip = std::clamp(draw, 1, count);
        EXPECT_EQ(harness.LabelText(kTip), Text(engine::Format("LoadingText{0:00}", tip)));
        EXPECT_FALSE(harness.LabelText(kTip).empty());
    }
    EXPECT_EQ(Scene().characterImgNum(), 26);
    const std::string figure = "UI Root/walker/character";
    EXPECT_EQ(harness.SpriteName(figure), "Character_04_03_1");
    // The walk swaps two pictures: the second shows after 0.45 seconds, and by 0.87 the first is
    // back.
    RunFor(0.45f);
    EXPECT_EQ(harness.SpriteName(figure), "Character_04_03_2");
    RunFor(0.42f);
    EXPECT_EQ(harness.SpriteName(figure), "Character_04_03_1");
}

TEST_F(LoadingTest, EveryFigureWalksOnItsFeetAtTheSameLine)
{
    // A seated figure (a bust behind a desk) gets legs; a standing one walks on its own.
    struct Case
    {
        int figure;
        bool legs;
    };
    // Collects the bottom edge of each figure, so that they can be compared once the loop is done.
    std::vector<float> feet;
    for (const Case c : { Case { 0, true }, Case { 8, false }, Case { 12, true }, Case { 26, false } })
    {
        SCOPED_TRACE(c.figure);
        EnterLoading(0, 0, { c.figure, 6, 1 });
        const engine::GameObject* legs = harness.Find("UI Root/walker/legs");
        ASSERT_NE(legs, nullptr);
        EXPECT_EQ(legs->ActiveSelf(), c.legs);
        const auto* body = harness.Find("UI Root/walker/character")->GetComponent<engine::UISprite>();
        // The feet belong to the legs when these are shown, otherwise to the body itself.
        const engine::UISprite* lowest = c.legs ? legs->GetComponent<engine::UISprite>() : body;
        if (c.legs)
        {
            EXPECT_EQ(lowest->SpriteName(), "LoadingLegs_1");
            // The legs hang right under the body.
            EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().y - body->Height(),
                lowest->GetTransform().LocalPosition().y + lowest->Height());
        }
        // The edges are reckoned as y + Height and y - Height. A body at y 100 with height 40 ends
        // at 60; legs of height 15 then sit at 45, and their feet are at 30.
        feet.push_back(lowest->GetTransform().LocalPosition().y - lowest->Height());
    }
    for (const float y : feet)
        EXPECT_FLOAT_EQ(y, feet.front());
}

TEST_F(LoadingTest, WithNoTipCountTheFirstTipShows)
{
    // A reference into the data the registry holds now. The new row is filled from it before
    // SetEtcData swaps the data, so it mustn't be used after that call.
    const auto& etc = *Registry().etcData();
    Registry().SetEtcData(std::make_shared<EtcData>(EtcData::Row { .repeatOpeningNum = etc.repeatOpeningNum(),
        .skipOpeningNum = etc.skipOpeningNum(),
        .feverTimeCheckNum = etc.feverTimeCheckNum(),
        .feverTimePercent = etc.feverTimePercent(),
        .eventStoryCheckNum = etc.eventStoryCheckNum(),
        .eventStoryPercent = etc.eventStoryPercent(),
        .partTimeJobRewardMin = etc.partTimeJobRewardMin(),
        .partTimeJobRewardMax = etc.partTimeJobRewardMax(),
        .contractEmployeeFailCount = etc.contractEmployeeFailCount(),
        .promotionFailCount = etc.promotionFailCount(),
        .negativeAnswerCheckNum = etc.negativeAnswerCheckNum(),
        .goodIconMaxCount = etc.goodIconMaxCount(),
        .lowRankEmployeeAngerCheckNum = etc.lowRankEmployeeAngerCheckNum(),
        .addPromotionPercentAtClassType = etc.addPromotionPercentAtClassType(),
        .employerTextCount = etc.employerTextCount() }));
    // Only the figure and the wait are scripted; the tip must come out as 01 with no draw given
    // for it.
    EnterLoading(0, 0, { 0, 6 });
    EXPECT_EQ(harness.LabelText(kTip), Text("LoadingText01"));
}

TEST_F(LoadingTest, GoingBackIntoTheSameSceneKeepsItsMusic)
{
    // The source belongs to the sound manager, not to a scene, so the same pointer can be watched
    // across the scene changes below.
    engine::AudioSource* title = SoundManager::Instance()->BGMSource(eSceneType::StartMenu);
    ASSERT_NE(title, nullptr);
    RunFor(1.0f);
    ASSERT_TRUE(title->IsPlaying());
    EnterLoading(0, 0, { 0, 4, 1 });
    ASSERT_TRUE(RunUntilScene(0, 6.0f));
    // Two more seconds let any fade finish before the volume is compared with the title's full
    // volume.
    RunFor(2.0f);
    EXPECT_TRUE(title->IsPlaying());
    EXPECT_NEAR(title->Volume(), SoundManager::BGMVolume(eSceneType::StartMenu), 0.01f);

    // Into another scene the music fades out as the loading scene leaves.
    EnterLoading(0, 1, { 0, 4, 1 });
    // A draw of 4 means a wait of about three seconds, which leaves the rest of the 4.5 for the
    // fade.
    RunFor(4.5f);
    EXPECT_FALSE(title->IsPlaying());
}

} // namespace
