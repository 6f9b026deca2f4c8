/*
 * Checks which notices the platform facade opens as a CommonPopup, and when it stays silent. Each
 * test bends one of the fakes, such as the share composer or the cloud folder, calls the facade
 * and reads the notice's labels in the scene. The facade is a singleton, so it is reset around
 * each test and given new fake services. Requests that fail for lack of a network are also checked
 * for not reaching the service behind.
 */
#include "UiTestSupport.h"
#include "engine/Format.h"
#include "engine/services/FakePlatformServices.h"
#include "platform/PluginManager.h"
#include "ui/CommonPopup.h"

namespace
{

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
        // The facade takes over the services, while m_fake keeps the handles the tests use to
        // change their behaviour.
        PluginManager::Instance().SetServices(std::move(m_fake.services));
    }
    void TearDown() override
    {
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
    Plugin().SNSShareTwitter({ 1, 1, std::vector<std::uint8_t>(4, 0), "" });
    ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
    EXPECT_EQ(Popups().m_topPopup.Get(), nullptr); // the back key may not close it
    EXPECT_EQ(Label("titleBar/titleLabel"), Text("Alert"));
    EXPECT_EQ(Label("descOne/desc"), Text("SNSFail"));
    // The notice stands in for the sharing, so nothing may have reached the share service.
    EXPECT_TRUE(m_fake.share->SharedItems().empty());
}

TEST_F(PluginPopupsTest, TheDesktopHasNoStorySharingAndSaysSo)
{
    // The composer is left as the fake sets it up; the notice appears without the test switching
    // anything off.
    Plugin().SNSShareInstagram({ 1, 1, std::vector<std::uint8_t>(4, 0), "" });
    ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
    EXPECT_EQ(Label("descOne/desc"), Text("SNSFail"));
}

// The desktop's share pages cannot take the picture: the game says where it left it and what
// opened. A platform whose composer takes the picture says nothing.
TEST_F(PluginPopupsTest, APictureLeftInAFileIsNamedWithWhatOpened)
{
    const engine::services::SharePicture picture { 1, 1, std::vector<std::uint8_t>(4, 0), "" };
    // No picture path is set yet, so this share must pass without a notice. Setting the path below
    // is the only change that makes the notices appear.
    Plugin().SNSShareTwitter(picture);
    EXPECT_FALSE(Popups().IsContainPopup<CommonPopup>());

    const std::string path = "/home/player/.local/share/orlumet/Orlumet_kr.jpg";
    m_fake.share->SetPicturePath(path);
    struct Case
    {
        // A pointer to the share method lets the same checks run over all four of them.
        void (PluginManager::*share)(const PluginManager::Texture&);
        const char* key;
    };
    for (const Case& c : { Case { &PluginManager::SNSShareTwitter, "SharePageOpened" },
             Case { &PluginManager::SNSShareFaceBook, "SharePageOpened" },
             Case { &PluginManager::SNSShareWhatsApp, "SharePageOpened" },
             Case { &PluginManager::SNSShareEtc, "ShareFolderOpened" } })
    {
        SCOPED_TRACE(c.key);
        (Plugin().*c.share)(picture);
        ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
        EXPECT_EQ(Label("titleBar/titleLabel"), Text("SharedTitle"));
        // The expected text is built from the same template, then loses its highlight marks
        // because the label is read without them: "in ((file))" becomes "in file". Each mark is
        // two characters long, and the search starts again until none is left.
        std::string shown = engine::Format(Text(c.key), path);
        for (const char* mark : { "((", "))" })
            for (auto at = shown.find(mark); at != std::string::npos; at = shown.find(mark))
                shown.erase(at, 2);
        EXPECT_EQ(Label("descOne/desc"), shown);
        // The comparison above would also hold for a template without a place for the path, so the
        // path itself is looked for too.
        EXPECT_NE(shown.find(path), std::string::npos);
        // Without closing it here, the next round could find this notice and pass without one of
        // its own.
        Popups().Close<CommonPopup>();
        harness.Step();
    }
}

TEST_F(PluginPopupsTest, AViewWithoutNetworkShowsTheNetworkNoticeOnly)
{
    m_fake.cloudFolder->SetReachable(false);
    Plugin().ShowAchievementUI();
    ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
    EXPECT_EQ(Label("titleBar/titleLabel"), Text("Networks"));
    EXPECT_EQ(Label("descOne/desc"), Text("NetworkConnectionIsUnstable"));
    // The facade has to stop before it asks the service for the view, not just report the failure
    // afterwards.
    EXPECT_EQ(m_fake.game->CallCount(engine::services::FakeGameServices::Call::ShowView), 0);
}

TEST_F(PluginPopupsTest, ACloudLoadAskedWithItsNoticeShowsItWithoutNetwork)
{
    m_fake.cloudFolder->SetReachable(false);
    std::vector<eCallBackType> answers;
    Plugin().LoadDataFromServer([&](eCallBackType type, const std::string&) { answers.push_back(type); }, true);
    // Nothing is pumped in between, so the failure must be answered within the call itself, and
    // just once.
    EXPECT_EQ(answers, std::vector<eCallBackType> { eCallBackType::NetworkFail });
    EXPECT_TRUE(Popups().IsContainPopup<CommonPopup>());

    // The game's own background saves ask for no notice.
    Popups().Close<CommonPopup>();
    // The network is still unreachable, so the false flag alone keeps the notice away. The earlier
    // notice was closed first, as it would otherwise be found here.
    Plugin().SaveDataAtServer(nullptr, false);
    EXPECT_FALSE(Popups().IsContainPopup<CommonPopup>());
}

} // namespace
