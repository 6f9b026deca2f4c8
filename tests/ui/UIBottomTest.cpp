/*
 * Builds the bottom bar from its prefab in a test scene and checks its captions, the adventure
 * badge and the new marks. The fixture loads the shipped tables and installs a player with known
 * figures, but leaves the bar to each test, so that the registry, clock or screen size can be
 * arranged before the bar first appears. Later changes go into the shared registry and reach the
 * bar through a refresh, called directly or sent over the message bus; the results are then read
 * from the scene by path.
 */
#include "ui/UIBottom.h"

#include "UiTestSupport.h"
#include "core/PlayerInfo.h"
#include "support/Screenshots.h"

#include <memory>
#include <string>
#include <utility>

namespace
{

constexpr const char* kRoot = "UI Root/UIBottom(Clone)";

class UIBottomTest : public UiTest
{
protected:
    explicit UIBottomTest(std::unique_ptr<engine::IRenderer> renderer = nullptr)
        : UiTest(std::move(renderer))
    {
    }

    void SetUp() override
    {
        UiTest::SetUp();
        LoadShippedTables();
        // A failed ASSERT in LoadShippedTables returns only from that helper, so the setup has to
        // stop here itself.
        if (HasFatalFailure())
            return;
        Registry().myPlayerInfo = std::make_unique<PlayerInfo>(PlayerInfo::Start { .level = 3,
            .grade = 5,
            .money = 12345,
            .experience = 40,
            .hp = 50,
            .hpChargingTime = 2.0f,
            .workSpeed = 3,
            .availableWorkCount = 10,
            .numOfPossibleAdventure = 2,
            .promotionPercent = 37.5f,
            .upgradeAdventureCount = 1,
            .highScoreGrade = 5,
            .touchHPConsume = 1 });
        // No adventure comes due while the tests run.
        Registry().SetAdventureChargeTime("2030:1:1:0:0:0");
    }

    UIBottom& MakeBar()
    {
        bar = world.Instantiate("Prefabs/UIBottom", uiRoot)->GetComponent<UIBottom>();
        harness.Step();
        return *bar;
    }
    // False for an object that is not there as well as for a hidden one.
    bool Shown(const std::string& path) const
    {
        const engine::GameObject* obj = harness.Find(std::string(kRoot) + "/" + path);
        return obj && obj->ActiveInHierarchy();
    }
    std::string Label(const std::string& path) const { return harness.LabelText(std::string(kRoot) + "/" + path); }

    UIBottom* bar = nullptr;
};

TEST_F(UIBottomTest, TheBarSitsAtTheBottomWithItsCaptions)
{
    MakeBar();
    EXPECT_EQ(bar->GetTransform().LocalPosition(), (engine::Vec3 { 0.0f, UIBottom::kBarY, 0.0f }));
    EXPECT_EQ(Label("btnAdventure/label"), Text("Adventure"));
    EXPECT_EQ(Label("btnUpgrade/label"), Text("Upgrade"));
    EXPECT_EQ(Label("btnCollection/label"), Text("Collection"));
    EXPECT_EQ(Label("btnPartTimeJob/label"), Text("PartTimeWork"));
    EXPECT_TRUE(MessageManager::Instance().IsAttached(eMessageReceiver::UIBottom));
    for (const char* button : { "btnAdventure", "btnUpgrade", "btnCollection", "btnPartTimeJob" })
    {
        const auto* face = harness.Get<engine::UISprite>(std::string(kRoot) + "/" + button);
        ASSERT_NE(face, nullptr) << button;
        EXPECT_EQ(face->Width(), 170) << button;
        EXPECT_FALSE(harness.Get<engine::UISprite>(std::string(kRoot) + "/" + button + "/icon")->IsMissing());
    }
}

TEST_F(UIBottomTest, TheFillerShowsOnlyOnLongScreens)
{
    struct Case
    {
        int width;
        int height;
        bool filler;
    };
    // Height over width is about 2.17, 1.78 and 1.33 here; only the first is long enough for the
    // filler.
    for (const Case c : { Case { 1080, 2340, true }, Case { 1080, 1920, false }, Case { 1536, 2048, false } })
    {
        SCOPED_TRACE(c.height);
        Registry().SetScreenSize(c.width, c.height);
        MakeBar();
        EXPECT_EQ(bar->filler->ActiveSelf(), c.filler);
        // The old bar and its place on the bus both go before the next size is tried, so no lookup
        // or message meets it.
        world.Destroy(bar->GetGameObject());
        MessageManager::Instance().Clear();
        harness.Step();
    }
}

TEST_F(UIBottomTest, TheAdventureBadgeCountsTheStock)
{
    MakeBar();
    EXPECT_TRUE(Shown("btnAdventure/countImg"));
    EXPECT_EQ(bar->m_btnCountImg->SpriteName(), "BtnCount02");
    EXPECT_FALSE(bar->m_btnCountImg->IsMissing());

    // Two in stock less two leaves 0, which hides the badge.
    Registry().myPlayerInfo->AddNumOfPossibleAdventure(-2);
    MessageManager::Instance().SendMessage(eMessageReceiver::UIBottom, eMessageType::Refresh, "");
    EXPECT_FALSE(Shown("btnAdventure/countImg"));

    // A charge time that has passed credits the count first.
    Registry().SetAdventureChargeTime("2026:3:7:9:0:0");
    // The clock stands at 9:05, five minutes past the charge time, so the stock goes from 0 to 1
    // before the sprite is chosen.
    bar->RefreshButtonNewImg();
    EXPECT_TRUE(Shown("btnAdventure/countImg"));
    EXPECT_EQ(bar->m_btnCountImg->SpriteName(), "BtnCount01");
}

TEST_F(UIBottomTest, NewMarksFollowTheCollectionAndThePartTimeCooldown)
{
    Registry().SetIsCheckPartTimeJobTime(true);
    Registry().SetPartTimeJobChargeTime("2026:3:7:9:10:0"); // five minutes to go
    MakeBar();
    EXPECT_FALSE(Shown("btnCollection/newImg"));
    EXPECT_FALSE(Shown("btnPartTimeJob/newImg"));

    Registry().AddMyRetirement(3, true);
    // One minute past the end of the cooldown at 9:10; the refresh below shows the mark and also
    // clears the cooldown flag in the registry.
    engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 7, 9, 11, 0));
    bar->RefreshButtonNewImg();
    EXPECT_TRUE(Shown("btnCollection/newImg"));
    EXPECT_TRUE(Shown("btnPartTimeJob/newImg"));
    EXPECT_FALSE(Registry().isCheckPartTimeJobTime());
}

TEST_F(UIBottomTest, AfterTheGameEndsTheBadgesStayAsTheyWere)
{
    MakeBar();
    Registry().SetGameEnd(true);
    // The same call brings up the mark in the test above, so here only the game end can hold it
    // back.
    Registry().AddMyRetirement(3, true);
    bar->RefreshButtonNewImg();
    EXPECT_FALSE(Shown("btnCollection/newImg"));
}

class UIBottomPictureTest : public UIBottomTest
{
protected:
    UIBottomPictureTest()
        : UIBottomTest(engine::CreateSoftwareRenderer())
    {
    }
};

TEST_F(UIBottomPictureTest, Bar)
{
    Registry().AddMyRetirement(3, true);
    MakeBar();
    harness.Step(2);
    SaveTestScreenshot(harness, "UIBottom");
}

} // namespace
