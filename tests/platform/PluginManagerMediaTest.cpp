/*
 * Checks what the share methods hand to the fake share service: the target, the text, the link and
 * whether a picture went along. Shares to networks are recorded within the call, while a story
 * first writes its picture to a file and needs Settle before it appears.
 */
#include "PluginTestSupport.h"

#include <filesystem>

namespace
{
using engine::services::SharePicture;

// Two by two pixels of four bytes each make the 16 bytes; size and buffer have to be changed
// together.
SharePicture Picture()
{
    return { 2, 2, std::vector<std::uint8_t>(16, 200), "" };
}

class PluginMediaTest : public PluginTest
{
protected:
    void SetUp() override
    {
        // The base SetUp discards the LocalizeManager, so the texts can only be loaded after it.
        PluginTest::SetUp();
        LocalizeManager::Instance().Init();
        LocalizeManager::Instance().LoadLocalization();
    }
};

TEST_F(PluginMediaTest, NetworksGetThePictureAndWhatsAppTheMessage)
{
    Plugin().SNSShareFaceBook(Picture());
    Plugin().SNSShareTwitter(Picture());
    Plugin().SNSShareWhatsApp(Picture());
    Plugin().SNSShareEtc(Picture());
    const auto& shared = m_fake.share->SharedItems();
    ASSERT_EQ(shared.size(), 4u);
    // In the order of the calls above, since shares are recorded in sequence.
    const char* targets[] = { "Facebook", "Twitter", "WhatsApp", "Sheet" };
    for (std::size_t i = 0; i < shared.size(); ++i)
    {
        EXPECT_EQ(shared[i].target, targets[i]);
        EXPECT_TRUE(shared[i].hadPicture);
    }
    EXPECT_EQ(shared[0].text, "");
    EXPECT_EQ(shared[2].text, LocalizeManager::Instance().Get("SNSMessage"));
    EXPECT_FALSE(shared[2].text.empty());
    EXPECT_EQ(shared[0].link, std::string(BuildSettings::kAndroidStoreUrl));
}

TEST_F(PluginMediaTest, AnUnavailableNetworkSharesNothing)
{
    m_fake.share->SetComposerAvailable(false);
    Plugin().SNSShareFaceBook(Picture());
    Plugin().SNSShareWhatsApp(Picture());
    // The desktop has no story sharing.
    Plugin().SNSShareInstagram(Picture());
    EXPECT_TRUE(m_fake.share->SharedItems().empty());
}

TEST_F(PluginMediaTest, AStoryIsMadeFromThePictureFile)
{
    TempDir data;
    // The story's picture is written below the data folder, so this has to be set before sharing.
    engine::Paths::SetDataDir(data.Str());
    m_fake.share->SetStoryShareAvailable(true);
    Plugin().SNSShareInstagram(Picture());
    Settle();
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Orlumet_kr.jpg"));
    ASSERT_EQ(m_fake.share->SharedItems().size(), 1u);
    EXPECT_EQ(m_fake.share->SharedItems()[0].target, "Story");
    EXPECT_EQ(m_fake.share->SharedItems()[0].link, std::string(BuildSettings::kAndroidStoreUrl));
}

} // namespace
