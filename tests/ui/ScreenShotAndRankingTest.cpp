/*
 * Checks the popup that captures the screen and shares it, and the popup that opens the
 * leaderboards and achievements. Most cases run on fake services whose recorded calls are
 * inspected after taps and a few stepped frames, and one uses the desktop services to check the
 * file written to disk. The network is switched off through the fake cloud folder. Cases without a
 * fixture reset the shared singletons themselves, before and after.
 */
#include "ServicesSceneTestSupport.h"
#include "engine/render/IRenderer.h"
#include "engine/services/GameServiceTypes.h"
#include "support/TempDir.h"
#include "ui/CommonPopup.h"
#include "ui/GameServicesViewPopup.h"
#include "ui/RankingPopup.h"
#include "ui/ScreenShotPopup.h"

#include <filesystem>

namespace
{

TEST(ScreenShotPreview, FitsIntoFourHundredTwentyBySevenHundredTwenty)
{
    struct Case
    {
        int width;
        int height;
        int expectedWidth;
        int expectedHeight;
    };
    // Width is limited first, then height, and a picture that already fits isn't enlarged. 400 x
    // 800 is within the width but too high: 720 / 800 is 0.9, which gives 360 x 720. 1280 x 720 is
    // cut to 420 wide, and 720 x 420 / 1280 = 236.25 becomes 236.
    const Case cases[] = {
        { 1080, 1920, 405, 720 }, // 420 x 747 first, then 720 high
        { 400, 800, 360, 720 },
        { 720, 1280, 405, 720 },
        { 300, 500, 300, 500 },
        { 1280, 720, 420, 236 },
    };
    // There is no fixture here, so the test starts from an empty world and clears it again at the
    // end for the tests that follow.
    engine::World::ResetInstance();
    auto& widget = engine::World::Instance().CreateObject("preview").AddComponent<engine::UITexture>();
    for (const Case& c : cases)
    {
        ScreenShotPopup::SizePreview(widget, c.width, c.height);
        EXPECT_EQ(widget.Width(), c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(widget.Height(), c.expectedHeight) << c.width << " x " << c.height;
        EXPECT_EQ(widget.KeepAspectRatio(), engine::AspectRatioSource::Free);
    }
    engine::World::ResetInstance();
}

class ScreenShotPopupTest : public ServicesSceneTest
{
protected:
    // The software renderer gives the popup real pixels to capture.
    ScreenShotPopupTest()
        : ServicesSceneTest(engine::CreateSoftwareRenderer())
    {
    }
};

TEST_F(ScreenShotPopupTest, CapturesTheScreenOnceAndSharesThatPicture)
{
    harness.Step();
    ScreenShotPopup* popup = Popups().Show<ScreenShotPopup>(true);
    ASSERT_NE(popup, nullptr);
    // The title reads "Camera" before Init is called, and Init replaces it.
    EXPECT_EQ(harness.LabelText(PopupPath("ScreenShotPopup") + "/titleBar/titleLabel"), Text("Camera"));
    popup->Init("Story");
    EXPECT_EQ(harness.LabelText(PopupPath("ScreenShotPopup") + "/titleBar/titleLabel"), "Story");
    // The captured picture is looked at only after a frame has been stepped.
    harness.Step();
    ASSERT_NE(popup->m_texture2D, nullptr);
    EXPECT_EQ(popup->m_texture2D->width, 720);
    EXPECT_EQ(popup->m_texture2D->height, 1280);
    // The 720 x 1280 screen fits the preview at 405 x 720, as in the size table above.
    EXPECT_EQ(popup->m_texture->Width(), 405);
    EXPECT_EQ(harness.LabelText(PopupPath("ScreenShotPopup") + "/m_desc"), Text("YouWantToPost"));
    // Kept to compare the pointer later: the same object, not just equal pixels, shows that no new
    // capture was made.
    const auto picture = popup->m_texture2D;

    // Twitter comes twice, so a target can be used again and the four different buttons give five
    // shared items.
    for (const char* button : { "btnTwitter", "btnFaceBook", "btnWhatsApp", "btnEtc", "btnTwitter" })
        ASSERT_TRUE(harness.Tap(PopupPath("ScreenShotPopup") + "/" + button)) << button;
    harness.Step();
    EXPECT_EQ(popup->m_texture2D, picture); // never captured again
    const auto& shared = m_fake.share->SharedItems();
    ASSERT_EQ(shared.size(), 5u);
    for (const auto& item : shared)
        EXPECT_TRUE(item.hadPicture) << item.target;
    EXPECT_TRUE(Popups().IsContainPopup<ScreenShotPopup>()); // it stays open
}

TEST_F(ScreenShotPopupTest, WithoutNetworkNothingIsSharedAndTheNetworkPopupShows)
{
    ScreenShotPopup* popup = Popups().Show<ScreenShotPopup>(true);
    ASSERT_NE(popup, nullptr);
    popup->Init(Text("Camera"));
    // Cut only after the popup is open, so it is the tap that has to notice the missing network.
    m_fake.cloudFolder->SetReachable(false);
    ASSERT_TRUE(harness.Tap(PopupPath("ScreenShotPopup") + "/btnTwitter"));
    EXPECT_TRUE(m_fake.share->SharedItems().empty());
    EXPECT_EQ(harness.LabelText(PopupPath("CommonPopup") + "/titleBar/titleLabel"), Text("Networks"));
}

TEST_F(ScreenShotPopupTest, OnTheDesktopSharingWritesThePictureAndOpensTheSharePage)
{
    TempDir data;
    // The data folder is where the shared picture is expected below, so it is moved to a temporary
    // one before the services are created.
    engine::Paths::SetDataDir(data.Str());
    std::filesystem::create_directories(data.Path() / "cloud");
    // Replaces the fake services before the popup is shown, so the tap runs the desktop sharing.
    PluginManager::Instance().SetServices(PluginManager::CreateDesktopServices((data.Path() / "cloud").string()));
    harness.Step();
    ASSERT_NE(Popups().Show<ScreenShotPopup>(true), nullptr);
    ASSERT_TRUE(harness.Tap(PopupPath("ScreenShotPopup") + "/btnTwitter"));
    harness.Step(2);
    const std::filesystem::path picture = data.Path() / "Orlumet_kr.jpg";
    ASSERT_TRUE(std::filesystem::exists(picture));
    // A size above 1000 bytes rules out an empty or barely started file.
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
    ASSERT_FALSE(opened.empty());
    EXPECT_NE(opened.back().find("twitter"), std::string::npos) << opened.back();
}

TEST(ScreenShotWithoutPicture, EachShareButtonWarnsWithItsOwnName)
{
    engine::World::ResetInstance();
    engine::LogCapture log;
    // Instantiated directly and used without stepping a frame, so the handlers run while there is
    // still no picture.
    engine::GameObject* root = engine::World::Instance().Instantiate("Prefabs/ScreenShotPopup");
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<ScreenShotPopup>();
    GameManager::ResetInstance();
    // Reports a working network, so that the handlers get as far as the check for the picture.
    GameManager::Instance().SetNetworkCheck([] { return true; });
    popup->OnClickInstagram();
    popup->OnClickEtc();
    EXPECT_TRUE(log.Contains("ScreenShotPopup:: OnClickInstagram - m_texture2D is null."));
    EXPECT_TRUE(log.Contains("ScreenShotPopup:: OnClickEtc - m_texture2D is null."));
    // Removes the network check set above, so that it doesn't carry over into other tests.
    GameManager::ResetInstance();
    engine::World::ResetInstance();
}

// Signed in, as after the start menu's start-up.
class RankingPopupTest : public ServicesSceneTest
{
protected:
    void SetUp() override
    {
        ServicesSceneTest::SetUp();
        // Needs the services that the base fixture sets up, so it comes after the base call. The
        // frames that follow give the sign-in time to finish.
        PluginManager::Instance().Init();
        harness.Step(5);
    }
};

TEST_F(RankingPopupTest, OpensTheLeaderboardsAndTheAchievementsViews)
{
    ASSERT_NE(Popups().Show<RankingPopup>(true), nullptr);
    const std::string ranking = PopupPath("RankingPopup");
    EXPECT_EQ(harness.LabelText(ranking + "/titleBar/titleLabel"), Text("Ranking"));
    EXPECT_EQ(harness.LabelText(ranking + "/btnLeaderBoard/label"), Text("LeaderBoard"));
    EXPECT_EQ(harness.LabelText(ranking + "/btnAchievement/label"), Text("Achievement"));
    std::vector<engine::services::GameView> views;
    // Subscribed before the first tap so that no request is missed. The list ends up holding the
    // views in the order they were asked for.
    PluginManager::Instance().Services()->Game().ViewRequested().Subscribe(
        [&](const engine::services::GameViewRequest& request) { views.push_back(request.view); });
    ASSERT_TRUE(harness.Tap(ranking + "/btnLeaderBoard"));
    harness.Step(2);
    // The view's overlay covers the ranking popup; the back key closes it and comes back here.
    ASSERT_TRUE(Popups().IsContainPopup<GameServicesViewPopup>());
    // The overlay has to go first, or it would still cover the button tapped next.
    harness.PressBack();
    harness.Step(2);
    EXPECT_FALSE(Popups().IsContainPopup<GameServicesViewPopup>());
    ASSERT_TRUE(harness.Tap(ranking + "/btnAchievement"));
    harness.Step(2);
    EXPECT_TRUE(Popups().IsContainPopup<GameServicesViewPopup>());
    EXPECT_EQ(views,
        (std::vector<engine::services::GameView> {
            engine::services::GameView::Leaderboards, engine::services::GameView::Achievements }));
}

TEST_F(RankingPopupTest, WithoutNetworkNoViewOpens)
{
    ASSERT_NE(Popups().Show<RankingPopup>(true), nullptr);
    m_fake.cloudFolder->SetReachable(false);
    ASSERT_TRUE(harness.Tap(PopupPath("RankingPopup") + "/btnLeaderBoard"));
    harness.Step(2);
    // Counts the calls to the service, which shows that the view wasn't even requested, not merely
    // that no popup appeared.
    EXPECT_EQ(m_fake.game->CallCount(engine::services::FakeGameServices::Call::ShowView), 0);
    EXPECT_TRUE(Popups().IsContainPopup<CommonPopup>());
}

} // namespace
