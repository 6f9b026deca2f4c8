// The back key over screens opened from other screens in the running office: it closes the
// topmost popup that allows it, never one hidden or covered under it.
#include "scenes/GameMainTestSupport.h"
#include "ui/UIBottom.h"
#include "ui/UITop.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// Which office button opens the first screen.
enum class eOpener
{
    Collection,
    PartTimeJob,
    Setting,
    Upgrade,
};

struct BackKeyCase
{
    const char* name;
    // The first screen, and the button on it that opens the second.
    eOpener opener;
    const char* screen;
    const char* button;
    // The popups open after each press of the back key, in order; the last press leaves the
    // office running.
    std::vector<std::vector<std::string>> openAfterEachPress;
};

void PrintTo(const BackKeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class BackKeyOverScreensTest : public GameMainTest, public ::testing::WithParamInterface<BackKeyCase>
{
protected:
    void Open(eOpener opener) const
    {
        switch (opener)
        {
        case eOpener::Collection:
            return Bottom().OnClickCollection();
        case eOpener::PartTimeJob:
            // Paid in money, and never the two-job ending.
            Registry().ChangeRetirementPercent(15, 100.0f);
            Bottom().OnClickPartTimeJob();
            return Draws({ 2, 150 });
        case eOpener::Setting:
            return Top().OnClickSetting();
        case eOpener::Upgrade:
            return Bottom().OnClickUpgrade();
        }
    }
};

const BackKeyCase kCases[] = {
    { "HelpOverTheCollection", eOpener::Collection, "CollectionPopup", "btnProperty", { { "CollectionPopup" }, {} } },
    { "PaydayOverTheSideJob", eOpener::PartTimeJob, "PartTimeJobPopup", "btnOk", { {} } },
    { "LoadQuestionOverTheSettings", eOpener::Setting, "SettingPopup", "btnLoad", { { "SettingPopup" }, {} } },
    { "TutorialListOverTheSettings", eOpener::Setting, "SettingPopup", "btnTutorial", { { "SettingPopup" }, {} } },
    { "LeadershipListOverTheUpgradeMenu", eOpener::Upgrade, "UpgradePopup", "btnLeaderShip",
        { { "UpgradePopup" }, {} } },
    { "HealthListOverTheUpgradeMenu", eOpener::Upgrade, "UpgradePopup", "btnHealth", { { "UpgradePopup" }, {} } },
};

const char* const kScreens[] = { "CollectionPopup", "CommonPopup", "PartTimeJobPopup", "SettingPopup",
    "TutorialViewPopup", "UpgradePopup", "UpgradeViewPopup" };

TEST_P(BackKeyOverScreensTest, EachPressClosesTheTopmostScreen)
{
    const BackKeyCase& c = GetParam();
    // Grade 6 at best opens the leadership list.
    SetGrade(6);
    SetGrade(3);
    EnterOffice();
    Open(c.opener);
    ASSERT_TRUE(TapPopup(c.screen, c.button));
    Harness().Step();
    ASSERT_TRUE(Registry().isGamePause());
    for (std::size_t press = 0; press < c.openAfterEachPress.size(); ++press)
    {
        SCOPED_TRACE("press " + std::to_string(press + 1));
        Harness().PressBack();
        Harness().Step();
        const std::vector<std::string>& expected = c.openAfterEachPress[press];
        for (const char* screen : kScreens)
        {
            const bool wanted = std::find(expected.begin(), expected.end(), screen) != expected.end();
            EXPECT_EQ(IsOpen(screen), wanted) << screen;
        }
        EXPECT_EQ(PopupManager::Instance().GetCurrentPopupCount(), static_cast<int>(expected.size()));
        EXPECT_EQ(Registry().isGamePause(), !expected.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyOverScreensTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<BackKeyCase>& info) { return info.param.name; });

// A notice that does not allow the back key leaves the key nothing to close: the screen under
// it stays (closing it would resume the office under the notice).
TEST_F(GameMainTest, ANoticeWithoutTheBackKeyKeepsTheScreenUnderItOpen)
{
    EnterOffice();
    Top().OnClickSetting();
    ASSERT_TRUE(TapPopup("SettingPopup", "btnMail"));
    Harness().PressBack();
    Harness().Step();
    EXPECT_TRUE(IsOpen("SettingPopup"));
    EXPECT_TRUE(IsOpen("CommonPopup"));
    EXPECT_TRUE(Registry().isGamePause());
    ASSERT_TRUE(TapPopup("CommonPopup", "btnOne/btnOk"));
    Harness().Step();
    Harness().PressBack();
    Harness().Step();
    EXPECT_EQ(PopupManager::Instance().GetCurrentPopupCount(), 0);
    EXPECT_FALSE(Registry().isGamePause());
}

} // namespace
