/*
 * Renders frames without a window through the software renderer and reads them back as pictures,
 * then checks the window size arithmetic and the window mode calls of Application. The capture
 * tests step a Harness before they capture. The window mode test works on static state in
 * Application, so it resets that state before and after itself.
 */
#include "engine/app/Application.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UITexture.h"

#include <gtest/gtest.h>

namespace
{

using Size = engine::Application::Size;

TEST(ScreenPicture, TheNullRendererCapturesNothing)
{
    engine::Harness harness;
    harness.Step();
    EXPECT_TRUE(harness.GetWorld().CaptureScreen().Empty());
}

TEST(ScreenPicture, ACaptureShownInATextureDrawsTheScreenAgain)
{
    engine::HarnessOptions options;
    options.renderer = engine::CreateSoftwareRenderer(72, 128);
    engine::Harness harness(std::move(options));
    engine::World& world = harness.GetWorld();
    harness.Step();
    const engine::Picture black = world.CaptureScreen();
    ASSERT_FALSE(black.Empty());
    EXPECT_EQ(black.width, 72);
    EXPECT_EQ(black.height, 128);

    // A red picture over the whole frame: the next capture is red.
    auto red = std::make_shared<engine::Picture>();
    red->width = 4;
    red->height = 4;
    // Sixteen pixels for the 4 x 4 size; a count that disagrees with width times height is refused
    // by CreateTexture, as the next test checks.
    red->argb.assign(16, 0xFFFF0000u);
    auto& texture = world.CreateObject("shot").AddComponent<engine::UITexture>();
    texture.SetSize(720, 1280);
    texture.SetPicture(red);
    harness.Step();
    const engine::Picture shot = world.CaptureScreen();
    ASSERT_FALSE(shot.Empty());
    // With 72 x 128 = 9216 pixels the index is 4608, the start of row 64 when rows follow one
    // another, so an edge pixel has to be covered too. The mask drops alpha and compares the
    // colour alone.
    EXPECT_EQ(shot.argb[shot.argb.size() / 2] & 0xFFFFFFu, 0xFF0000u);

    // Freed with the widget: nothing is drawn after it goes.
    world.Destroy(texture.GetGameObject());
    harness.Step(2);
    EXPECT_EQ(world.CaptureScreen().argb[shot.argb.size() / 2] & 0xFFFFFFu, 0u);
}

TEST(ScreenPicture, PicturesWhoseSizeDoesNotMatchThePixelsAreRefused)
{
    auto renderer = engine::CreateSoftwareRenderer(16, 16);
    EXPECT_EQ(renderer->CreateTexture(4, 4, std::vector<std::uint32_t>(15)), engine::kNoTexture);
    // Zero pixels do match a 0 x 0 size, yet an empty texture is refused as well.
    EXPECT_EQ(renderer->CreateTexture(0, 0, {}), engine::kNoTexture);
    const auto id = renderer->CreateTexture(2, 2, std::vector<std::uint32_t>(4, 0xFF00FF00u));
    EXPECT_NE(id, engine::kNoTexture);
    renderer->ReleaseTexture(id);
    renderer->ReleaseTexture(id); // twice is harmless
}

TEST(WindowMode, SizesKeepTheShapeAndFitTheScreen)
{
    const Size base { 450, 800 };
    struct Case
    {
        float scale;
        Size usable;
        Size expected;
    };
    // The fourth case wants 900 x 1600, but 1040 rows are usable, so the width becomes 1040 * 450
    // / 800 = 585. A scale of 0 goes straight to that largest fit, and a usable size of 0 x 0 sets
    // no limit.
    const Case cases[] = {
        { 1.0f, { 1920, 1040 }, { 450, 800 } },
        { 1.5f, { 1920, 1400 }, { 675, 1200 } },
        { 2.0f, { 2560, 1600 }, { 900, 1600 } },
        { 2.0f, { 1920, 1040 }, { 585, 1040 } }, // too tall for the screen: as large as fits
        { 0.0f, { 1920, 1040 }, { 585, 1040 } }, // fit
        { 0.0f, { 0, 0 }, { 450, 800 } }, // no screen known: the start size
        { 1.5f, { 0, 0 }, { 675, 1200 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Application::WindowSizeFor(c.scale, base, c.usable), c.expected)
            << "scale " << c.scale << " on " << c.usable.width << " x " << c.usable.height;
}

TEST(WindowMode, WithoutAWindowTheModeIsKeptForItAndAHandlerGetsEveryChange)
{
    engine::Application::Reset();
    engine::Application::SetWindowMode({ 2.0f, true });
    EXPECT_EQ(engine::Application::GetWindowMode(), (engine::Application::WindowMode { 2.0f, true }));
    std::vector<engine::Application::WindowMode> applied;
    EXPECT_FALSE(engine::Application::HasWindow());
    engine::Application::SetWindowModeHandler([&](const auto& mode) { applied.push_back(mode); });
    EXPECT_TRUE(engine::Application::HasWindow());
    engine::Application::SetWindowMode({ 0.0f, false });
    // One entry, not two: the mode set before the handler existed is not replayed to it.
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0], (engine::Application::WindowMode { 0.0f, false }));
    engine::Application::Reset();
    engine::Application::SetWindowMode({ 1.5f, false }); // the handler went with the reset
    EXPECT_EQ(applied.size(), 1u);
    engine::Application::Reset();
}

} // namespace
