// The staged popups drawn at their telling moments, to look at (ORLUMET_SCREENSHOT_DIR), and
// checked for pictures the atlases lack.
#include "AnnouncementTestSupport.h"
#include "support/Screenshots.h"
#include "ui/FeverTimePopup.h"
#include "ui/GameEndPopup.h"
#include "ui/PromotionFailPopup.h"
#include "ui/PromotionPopup.h"
#include "ui/PromotionSuccessPopup.h"
#include "ui/ResultPopup.h"

#include <string>
#include <vector>

namespace
{

// Turns on the drawn mode of the base fixture, without which the harness gets no software renderer
// to make pictures with.
class AnnouncementScreenshotTest : public AnnouncementTest
{
protected:
    AnnouncementScreenshotTest()
        : AnnouncementTest(true)
    {
    }

    // Steps one frame, so that changes made just before are in the picture, then checks the
    // sprites under the UI root before saving. The check runs even when no folder is named and
    // nothing is written.
    void Shoot(const std::string& name)
    {
        Frame();
        std::vector<engine::UISprite*> sprites;
        uiRoot->GetComponentsInChildren(sprites);
        for (const engine::UISprite* sprite : sprites)
        {
            // A sprite under a hidden parent is not on the screen, so its picture is not asked for
            // here.
            if (!sprite->GetGameObject().ActiveInHierarchy())
                continue;
            EXPECT_FALSE(sprite->IsMissing()) << name << ": " << sprite->SpriteName();
        }
        SaveTestScreenshot(harness, name);
    }
};

// The run times pick the moments. The success popup is caught at 1.5 s, in the middle of its show,
// and again at 3.5 s; a change to a popup's timing means changing these too.
TEST_F(AnnouncementScreenshotTest, PromotionScreeningAndItsVerdicts)
{
    Popups().Show<PromotionPopup>(false)->Init(Text("ScreeningOfPromotion"), nullptr);
    Run(2.0f, 0.05f);
    Shoot("PromotionPopup");
    Run(4.0f, 0.1f);

    Popups().Show<PromotionSuccessPopup>(true)->Init(Text("PromotionSuccessTitle"),
        "You are now ((Staff)).\nSeverance at this rank (x2)\n2,000 → ((4,000))", Text("GradeDesc03"),
        "Character_Grade03_{0}");
    Run(1.5f, 0.05f);
    Shoot("PromotionSuccessPopup_ring");
    Run(2.0f, 0.1f);
    Shoot("PromotionSuccessPopup");
    Popups().Close<PromotionSuccessPopup>();

    Popups().Show<PromotionFailPopup>(true)->Init(
        Text("PromotionFailTitle"), Text("PromotionFailDesc"), "Character_Grade03_{0}");
    Run(3.5f, 0.1f);
    Shoot("PromotionFailPopup");
}

// One popup left open and caught twice, 1.5 s and 3.5 s after it opens.
TEST_F(AnnouncementScreenshotTest, FeverTime)
{
    Popups().Show<FeverTimePopup>(false);
    Run(1.5f, 0.05f);
    Shoot("FeverTimePopup");
    Run(2.0f, 0.1f);
    Shoot("FeverTimePopup_dark");
}

TEST_F(AnnouncementScreenshotTest, GameEndAndResult)
{
    const auto open = [&](eGameEndType type, int index)
    {
        Popups().Show<GameEndPopup>(false)->Init(
            type, index, index, "Staff", eSubGrade::None, 4000, 10.0f, 12.5f, nullptr);
    };
    // The seal fills by frames, 25 of them: 2.5 s at these frames of 0.1 s.
    open(eGameEndType::OverWork, 8);
    // The frame time matters here: with frames of 0.05 s the seal's 25 frames would take 1.25 s
    // instead, and this picture would show a later moment. The second picture comes at 4.5 + 3.7 =
    // 8.2 s.
    Run(4.5f, 0.1f);
    Shoot("GameEndPopup_seal");
    Run(3.7f, 0.1f);
    Shoot("GameEndPopup");
    Popups().Close<GameEndPopup>();
    open(eGameEndType::VolunteeredRetirement, 17);
    Run(8.0f, 0.1f);
    Shoot("GameEndPopup_volunteer");
    Popups().Close<GameEndPopup>();

    ResultPopup& result = *Popups().Show<ResultPopup>(false);
    result.Init(eGameEndType::OverWork, 8, Text("RetirementTitle08"), Text("RetirementDesc08"), Text("GradeName03"),
        eSubGrade::None, 4000, 10.0f, 12.5f, nullptr);
    // Taken after a single frame, with no run before it; the share picture follows half a second
    // after the click handler is called directly.
    Shoot("ResultPopup");
    result.OnClickShare();
    Run(0.5f, 0.1f);
    Shoot("ResultPopup_share");
}

} // namespace
