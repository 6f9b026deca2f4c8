// Pictures of the templates for whoever lays them out: each case draws one screen with the
// software renderer and writes it to shots/ in the build folder.
#include "UiTestSupport.h"
#include "engine/render/IRenderer.h"
#include "ui/CommonPopup.h"
#include "ui/WaitingPopup.h"

#include <filesystem>
#include <functional>
#include <string>

namespace
{

class PopupScreenshotTest : public UiTest
{
protected:
    PopupScreenshotTest()
        : UiTest(engine::CreateSoftwareRenderer())
    {
    }

    void Shoot(const std::string& name)
    {
        harness.Step(2);
        const std::filesystem::path dir = std::filesystem::path(ORLUMET_RES_DIR).parent_path() / "shots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(harness.SaveScreenshot((dir / (name + ".png")).string())) << name;
    }
};

TEST_F(PopupScreenshotTest, GenericPopups)
{
    CommonPopup* popup = Popups().Show<CommonPopup>(true);
    ASSERT_NE(popup, nullptr);
    popup->Init(Text("Networks"), Text("NetworkConnectionIsUnstable"), "((Keep)) the job.", nullptr,
        CommonPopup::ButtonType::Two);
    Shoot("CommonPopup");
    popup->Close();

    WaitingPopup* waiting = Popups().Show<WaitingPopup>(false);
    ASSERT_NE(waiting, nullptr);
    waiting->Init(Text("Networks"), Text("Loading_LoadData"), nullptr);
    Shoot("WaitingPopup");
}

} // namespace
