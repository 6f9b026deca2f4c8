#include "UiTestSupport.h"
#include "ui/CommonPopup.h"

#include <string>

namespace
{

constexpr const char* kRoot = "UI Root/CommonPopup(Clone)";

class GameManagerNoticeTest : public UiTest
{
protected:
    std::string Label(const std::string& path) const { return harness.LabelText(std::string(kRoot) + "/" + path); }
    std::string Title() const { return Label("titleBar/titleLabel"); }
    // The one-line description as shown (the markup read as colours).
    std::string Desc() const { return Label("descOne/desc"); }
};

TEST_F(GameManagerNoticeTest, CheckNetworkAsksTheInstalledCheckAndShowsTheNoticeOnlyWhenAsked)
{
    EXPECT_FALSE(Registry().CheckNetwork(false)); // nothing installed: nothing reachable
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);

    bool online = true;
    Registry().SetNetworkCheck([&] { return online; });
    EXPECT_TRUE(Registry().CheckNetwork(true));
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);

    online = false;
    EXPECT_FALSE(Registry().CheckNetwork(true));
    ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
    EXPECT_EQ(Popups().m_topPopup.Get(), nullptr); // the back key may not close it
    EXPECT_EQ(Title(), Text("Networks"));
    EXPECT_EQ(Desc(), Text("NetworkConnectionIsUnstable"));
}

TEST_F(GameManagerNoticeTest, EachPlatformFailureHasItsNoticeAndOtherResultsShowNothing)
{
    struct Case
    {
        eCallBackType type;
        const char* key; // none: no popup
    };
    // This desktop is not Android: the store texts of the other platform.
    const Case cases[] = {
        { eCallBackType::ConnectFail, "AppStoreConnectionError" },
        { eCallBackType::NetworkFail, "NetworkConnectionIsUnstable" },
        { eCallBackType::LoadDataNotExist, "LoadFromServerFail_AppStore" },
        { eCallBackType::LoadDataFail, "LoadFromServerFail" },
        { eCallBackType::Success, nullptr },
        { eCallBackType::None, nullptr },
        { static_cast<eCallBackType>(99), nullptr },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        Registry().ShowCallbackMessagePopup(c.type);
        if (!c.key)
        {
            EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
            continue;
        }
        ASSERT_TRUE(Popups().IsContainPopup<CommonPopup>());
        EXPECT_EQ(Popups().m_topPopup.Get(), nullptr);
        EXPECT_EQ(Title(), "");
        EXPECT_EQ(Desc(), Text(c.key));
        Popups().Close<CommonPopup>();
        harness.Step();
    }
}

TEST_F(GameManagerNoticeTest, TheNoticeClosesWithItsButton)
{
    Registry().ShowCallbackMessagePopup(eCallBackType::NetworkFail);
    ASSERT_TRUE(harness.Tap(std::string(kRoot) + "/btnOne/btnOk"));
    harness.Step();
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_EQ(harness.Find(kRoot), nullptr);
}

} // namespace
