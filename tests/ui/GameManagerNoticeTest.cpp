/*
 * Checks the notices the game manager opens itself, above all the one for a failed network check.
 * CheckNetwork returns the answer of the installed check, and its flag decides whether a failure
 * also opens a CommonPopup. The tests read that popup's labels by path and close it with its
 * single button.
 */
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
    // The lambda holds the variable by reference, so changing online below changes the check's
    // answer without installing it again.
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

TEST_F(GameManagerNoticeTest, TheNoticeClosesWithItsButton)
{
    Registry().ShowCallbackMessagePopup(eCallBackType::NetworkFail);
    ASSERT_TRUE(harness.Tap(std::string(kRoot) + "/btnOne/btnOk"));
    harness.Step();
    // Both the manager's count and the scene are checked, since the popup has to leave both.
    EXPECT_EQ(Popups().GetCurrentPopupCount(), 0);
    EXPECT_EQ(harness.Find(kRoot), nullptr);
}

} // namespace
