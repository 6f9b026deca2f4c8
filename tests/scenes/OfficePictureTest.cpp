// The office shows its whole frame, bars and window band included, in a window of any size:
// also as the first scene a window shows, and after the window changes size.
#include "GameMainTestSupport.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Camera.h"
#include "engine/ui/UISprite.h"

namespace
{

class OfficePictureTest : public GameMainTest
{
protected:
    // One frame drawn for an output of this size, as the window loop draws it.
    engine::DrawList FrameAt(engine::Harness& harness, int width, int height)
    {
        m_output = engine::CreateNullRenderer(width, height);
        engine::World& world = harness.GetWorld();
        world.Attach(*m_output, harness.Audio());
        engine::DrawList list;
        for (int frame = 0; frame < 2; ++frame)
        {
            world.Tick(engine::Harness::kFrameTime);
            world.BuildDrawList(list, static_cast<float>(height) / static_cast<float>(width));
        }
        return list;
    }

    std::unique_ptr<engine::IRenderer> m_output;
};

TEST_F(OfficePictureTest, TheWholeFrameFillsTheWindowAtEverySize)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
    };
    // The first is the window the office opens in; the others are what it is resized to.
    const Case cases[] = {
        { "the window at start, 450 x 800", 450, 800 },
        { "Fit on a 1280 x 1024 screen", 553, 984 },
        { "1.5 times", 675, 1200 },
        { "a taller window", 450, 900 },
        { "a wide full screen", 1920, 1080 },
        { "back to the window at start", 450, 800 },
    };
    engine::HarnessOptions options;
    options.resourceDir = ORLUMET_RES_DIR;
    options.width = cases[0].width;
    options.height = cases[0].height;
    engine::Harness harness(std::move(options));
    harness.GetWorld().LoadScene(static_cast<int>(eSceneType::GameMain));
    harness.Step(2);

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const engine::DrawList list = FrameAt(harness, c.width, c.height);
        const float aspect = static_cast<float>(c.height) / static_cast<float>(c.width);
        // The frame's full width, or its full height, at the largest scale that fits.
        EXPECT_FLOAT_EQ(list.viewHeight, engine::Camera::FrameRuleViewHeight(aspect));
        const engine::Viewport view = engine::Viewport::Fit(c.width, c.height, 0, 0, list.viewHeight);
        EXPECT_TRUE(view.width == c.width || view.height == c.height) << view.width << " x " << view.height;
        for (const char* path :
            { "UI Root/UITop(Clone)", "UI Root/UIBottom(Clone)", "UI Root/GameMain/SkyBackground(Clone)" })
        {
            const engine::GameObject* object = harness.Find(path);
            ASSERT_NE(object, nullptr) << path;
            const float y = object->GetTransform().WorldPosition().y;
            EXPECT_LT(std::abs(y - list.viewCenterY), list.viewHeight / 2.0f) << path << " at " << y;
        }
    }
}

// A test that enters the office again makes its new harness before the old one goes: the new
// office draws with its own renderer and the atlases, a popup over it, as the first one did.
TEST_F(OfficePictureTest, TheOfficeEnteredAgainInANewHarnessDrawsItsPictures)
{
    for (int entry = 0; entry < 2; ++entry)
    {
        SCOPED_TRACE(entry == 0 ? "the first office" : "the office entered again");
        engine::Harness& harness = EnterOffice(true);
        Bottom().OnClickCollection();
        harness.RunFor(1.5f);
        EXPECT_TRUE(IsOpen("CollectionPopup"));
        EXPECT_EQ(&harness.GetWorld().Renderer(), &harness.Renderer());
        const auto* avatar = harness.Get<engine::UISprite>("UI Root/GameMain/Staff/MyCharacter(Clone)/characterImg");
        ASSERT_NE(avatar, nullptr);
        EXPECT_FALSE(avatar->IsMissing()) << avatar->SpriteName();
    }
}

} // namespace
