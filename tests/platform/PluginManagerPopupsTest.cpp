/*
 * Checks which notice the facade opens when a share, a view or a cloud request cannot be served,
 * by reading the popup's labels in a UI scene. The fakes are installed but the facade is not
 * started, so each test begins without a sign-in and makes one service unavailable or relies on
 * the fakes' defaults. Notices open within the call, so nothing here pumps the queue.
 */
#include "../ui/UiTestSupport.h"
#include "engine/services/FakePlatformServices.h"
#include "platform/PluginManager.h"
#include "ui/CommonPopup.h"

namespace
{

// Label puts this node in front of its paths, so tests name labels relative to the popup.
constexpr const char* kRoot = "UI Root/CommonPopup(Clone)";

// The notices the facade opens, in a scene with the popup framework.
class PluginPopupsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        PluginManager::ResetInstance();
        m_fake = engine::services::FakePlatformServices::Create();
        // Only the services move into the facade; m_fake keeps its handles to the individual
        // fakes, through which the tests steer and inspect them.
        PluginManager::Instance().SetServices(std::move(m_fake.services));
    }
    void TearDown() override
    {
        // The facade goes first, while the scene its popups live in still exists.
        PluginManager::ResetInstance();
        UiTest::TearDown();
    }

    std::string Label(const std::string& path) const { return harness.LabelText(std::string(kRoot) + "/" + path); }
    static PluginManager& Plugin() { return PluginManager::Instance(); }

    engine::services::FakePlatformServices m_fake;
};

TEST_F(PluginPopupsTest, AnUnavailableNetworkShowsTheSNSFailNotice)
{
    m_fake.share->SetComposerAvailable(false);
    // One pixel of four bytes, the smallest picture whose buffer fits its size.
    Plugin().SNSShareTwitter({ 1, 1, std::vector<std::uint8_t>(4, 0), "" });
    ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
    EXPECT_EQ(Popups().m_topPopup.Get(), nullptr); // the back key may not close it
    EXPECT_EQ(Label("titleBar/titleLabel"), Text("Alert"));
    EXPECT_EQ(Label("descOne/desc"), Text("SNSFail"));
    EXPECT_TRUE(m_fake.share->SharedItems().empty());
}

TEST_F(PluginPopupsTest, TheDesktopHasNoStorySharingAndSaysSo)
{
    Plugin().SNSShareInstagram({ 1, 1, std::vector<std::uint8_t>(4, 0), "" });
    ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
    EXPECT_EQ(Label("descOne/desc"), Text("SNSFail"));
}

TEST_F(PluginPopupsTest, AViewWithoutNetworkShowsTheNetworkNoticeOnly)
{
    m_fake.cloudFolder->SetReachable(false);
    Plugin().ShowAchievementUI();
    ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
    EXPECT_EQ(Label("titleBar/titleLabel"), Text("Networks"));
    EXPECT_EQ(Label("descOne/desc"), Text("NetworkConnectionIsUnstable"));
    // The network is checked before the view is asked for, so the game service never hears of the
    // request.
    EXPECT_EQ(m_fake.game->CallCount(engine::services::FakeGameServices::Call::ShowView), 0);
}

TEST_F(PluginPopupsTest, ACloudLoadAskedWithItsNoticeShowsItWithoutNetwork)
{
    m_fake.cloudFolder->SetReachable(false);
    std::vector<eCallBackType> answers;
    Plugin().LoadDataFromServer([&](eCallBackType type, const std::string&) { answers.push_back(type); }, true);
    // The caller gets its answer as well as the notice, and gets it without waiting for the popup
    // to be closed.
    EXPECT_EQ(answers, std::vector<eCallBackType> { eCallBackType::NetworkFail });
    EXPECT_TRUE(Popups().IsContainPopup<CommonPopup>());

    // The game's own background saves ask for no notice.
    Popups().Close<CommonPopup>();
    // The load's popup has been closed, so one found now could come only from this save, whose
    // last argument asks for none.
    Plugin().SaveDataAtServer(nullptr, false);
    EXPECT_FALSE(Popups().IsContainPopup<CommonPopup>());
}

} // namespace
