// The registry's notices and tutorials go through the notices the game installed.
#include "core/Notices.h"

#include "CoreTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Records what the registry asked to show; a tutorial shows only while `shows` is set.
struct RecordingNotices : Notices
{
    struct Message
    {
        std::string title, desc;
        bool backKeyCloses;
    };
    std::vector<Message> messages;
    std::vector<int> tutorials;
    // Holds the callback of the last tutorial shown, so a test decides when that tutorial closes.
    CloseCallback onClose;
    bool shows = true;

    void ShowMessage(const std::string& title, const std::string& desc, bool backKeyCloses) override
    {
        messages.push_back({ title, desc, backKeyCloses });
    }
    bool ShowTutorial(int index, CloseCallback close) override
    {
        // A refusal drops the callback without running it, so the registry must rely on the
        // returned false alone.
        if (!shows)
            return false;
        tutorials.push_back(index);
        onClose = std::move(close);
        return true;
    }
};

class NoticesTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        auto installed = std::make_unique<RecordingNotices>();
        // The plain pointer is taken before ownership moves to Notices. It must not be used after
        // Notices::Reset.
        notices = installed.get();
        Notices::Install(std::move(installed));
    }
    void TearDown() override
    {
        // The recorder is removed before the base fixture is torn down, the reverse of the setup
        // order.
        Notices::Reset();
        CoreTest::TearDown();
    }

    RecordingNotices* notices = nullptr;
};

TEST_F(NoticesTest, AnOfflineCheckAsksForTheNetworkNoticeThatTheBackKeyCannotClose)
{
    // Both calls report no connection; the argument only decides whether the notice is shown as
    // well.
    EXPECT_FALSE(Registry().CheckNetwork(false));
    EXPECT_TRUE(notices->messages.empty());
    EXPECT_FALSE(Registry().CheckNetwork(true));
    ASSERT_EQ(notices->messages.size(), 1u);
    EXPECT_EQ(notices->messages[0].title, "Networks");
    EXPECT_EQ(notices->messages[0].desc, "NetworkConnectionIsUnstable");
    EXPECT_FALSE(notices->messages[0].backKeyCloses);
}

TEST_F(NoticesTest, EachPlatformFailureHasItsNoticeAndOtherResultsShowNothing)
{
    struct Case
    {
        eCallBackType type;
        const char* key; // none: no notice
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
    // Values without a notice, including 99, which matches no named result used here, must pass
    // silently.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        // One recorder serves all rows, so the previous row's message has to go before counting.
        notices->messages.clear();
        Registry().ShowCallbackMessagePopup(c.type);
        if (!c.key)
        {
            EXPECT_TRUE(notices->messages.empty());
            continue;
        }
        // The assert ends the test if nothing was recorded, since messages[0] would then be read
        // from an empty list.
        ASSERT_EQ(notices->messages.size(), 1u);
        EXPECT_EQ(notices->messages[0].title, "");
        EXPECT_EQ(notices->messages[0].desc, c.key);
        EXPECT_FALSE(notices->messages[0].backKeyCloses);
    }
}

TEST_F(NoticesTest, AnOfficeTutorialPausesTheGameUntilItClosesAndIsThenSeen)
{
    Registry().ShowTutorialPopupAtGameMain(3);
    // Showing the tutorial pauses the game at once, but it counts as seen only after closing.
    ASSERT_EQ(notices->tutorials, std::vector<int> { 3 });
    EXPECT_TRUE(Registry().isGamePause());
    EXPECT_FALSE(Registry().GetTutorialCheck(3));

    // Stands in for the player closing the tutorial: the callback both resumes the game and marks
    // number 3 as seen.
    notices->onClose();
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_TRUE(Registry().GetTutorialCheck(3));

    Registry().ShowTutorialPopupAtGameMain(3); // seen: not again
    EXPECT_EQ(notices->tutorials.size(), 1u);
}

TEST_F(NoticesTest, ATutorialThatCannotShowLeavesTheGameRunningAndUnseen)
{
    struct Case
    {
        const char* name;
        bool atGameMain;
    };
    // The two entry points are held to the same rule. A tutorial marked as seen without being
    // shown would be skipped later, and a pause would have no closing callback to end it.
    for (const Case c : { Case { "office", true }, Case { "elsewhere", false } })
    {
        SCOPED_TRACE(c.name);
        notices->shows = false;
        if (c.atGameMain)
            Registry().ShowTutorialPopupAtGameMain(5);
        else
            Registry().ShowTutorialPopupAtOhers(5);
        EXPECT_FALSE(Registry().isGamePause());
        EXPECT_FALSE(Registry().GetTutorialCheck(5));
    }
}

TEST_F(NoticesTest, WithNothingInstalledNothingShowsAndTheGameRuns)
{
    // Removes the recorder from SetUp, so the calls below run with no notices installed. The
    // tutorial then behaves like one that cannot show: no pause, and number 2 stays unseen.
    Notices::Reset();
    Registry().ShowTutorialPopupAtGameMain(2);
    Registry().ShowCallbackMessagePopup(eCallBackType::NetworkFail);
    EXPECT_FALSE(Registry().isGamePause());
    EXPECT_FALSE(Registry().GetTutorialCheck(2));
}

} // namespace
