// A picture of the test panel for whoever lays it out (written when ORLUMET_SCREENSHOT_DIR is set).
#include "devtools/KwTest.h"
#include "engine/render/IRenderer.h"
#include "support/Screenshots.h"
#include "ui/ServicesSceneTestSupport.h"

namespace
{

class KwTestScreenshotTest : public ServicesSceneTest
{
protected:
    KwTestScreenshotTest()
        : ServicesSceneTest(engine::CreateSoftwareRenderer())
    {
    }
};

TEST_F(KwTestScreenshotTest, TestPanel)
{
    Registry().SetCheckTestMode(true);
    ASSERT_NE(world.Instantiate(KwTest::kTemplatePath, uiRoot), nullptr);
    harness.Step(2);
    SaveTestScreenshot(harness, "KwTest");
}

} // namespace
