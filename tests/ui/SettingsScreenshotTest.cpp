// Pictures of the settings area's popups for whoever lays them out (written when
// ORLUMET_SCREENSHOT_DIR is set).
#include "ServicesSceneTestSupport.h"
#include "engine/render/IRenderer.h"
#include "support/Screenshots.h"
#include "ui/RankingPopup.h"
#include "ui/ScreenShotPopup.h"
#include "ui/SettingPopup.h"
#include "ui/ZorvanePopup.h"

namespace
{

// Hands the base a software renderer, as the pictures need drawn pixels; the base's default is no
// renderer.
class SettingsScreenshotTest : public ServicesSceneTest
{
protected:
    SettingsScreenshotTest()
        : ServicesSceneTest(engine::CreateSoftwareRenderer())
    {
    }

    void Shoot(const std::string& name)
    {
        // Two frames let a popup that has just opened settle and be drawn before the picture is
        // taken.
        harness.Step(2);
        SaveTestScreenshot(harness, name);
    }
};

// The children are opened by their buttons, and each is closed before the next so that the
// following button can be tapped.
TEST_F(SettingsScreenshotTest, SettingsAndItsChildren)
{
    ASSERT_NE(Popups().Show<SettingPopup>(true), nullptr);
    Shoot("SettingPopup");
    ASSERT_TRUE(harness.Tap(PopupPath("SettingPopup") + "/btnLicenceCredit"));
    Shoot("SettingDetailPopup");
    ASSERT_TRUE(harness.Tap(PopupPath("SettingDetailPopup") + "/btnClose"));
    ASSERT_TRUE(harness.Tap(PopupPath("SettingPopup") + "/btnTutorial"));
    Shoot("TutorialViewPopup");
    ASSERT_TRUE(harness.Tap(PopupPath("TutorialViewPopup") + "/btnClose"));
    ASSERT_TRUE(harness.Tap(PopupPath("SettingPopup") + "/btnZorvane"));
    Shoot("ZorvanePopup");
}

TEST_F(SettingsScreenshotTest, RankingAndScreenshot)
{
    ASSERT_NE(Popups().Show<RankingPopup>(true), nullptr);
    Shoot("RankingPopup");
    Popups().Close<RankingPopup>();
    // A frame for the ranking to go, so that it does not show in the next picture.
    harness.Step();

    ScreenShotPopup* shot = Popups().Show<ScreenShotPopup>(true);
    ASSERT_NE(shot, nullptr);
    // The title is set after Show and before the picture.
    shot->Init(Text("Camera"));
    Shoot("ScreenShotPopup");
}

} // namespace
