/*
 * Checks that pictures are built, drawn and sent to the window only as far as something changed,
 * and that this saving does not show in the pixels. The harness steps a World and draws it with
 * the software renderer; a counter tells whether a frame was drawn, and ReadPixels whether it is
 * right. PictureGate is also driven directly, to tell a frame that was built from one that was
 * drawn. The last two tests leave the World out and edit a DrawList by hand, so that changed areas
 * can be worked out in pixels.
 */
#include "engine/app/PictureGate.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace
{

using engine::GameObject;

constexpr const char* kAtlas = R"({"image": "Missing.png", "sprites": {
    "Desk": {"x": 0, "y": 0, "w": 28, "h": 14}}})";

engine::HarnessOptions Drawing()
{
    engine::HarnessOptions options;
    options.resourceDir = ORLUMET_RES_DIR; // the font
    // The same size as the second renderers in these tests, since pixels can be compared only
    // between pictures of one size.
    options.renderer = engine::CreateSoftwareRenderer(360, 640);
    return options;
}

// A desk, a label and a hidden marker, drawn by the software renderer.
class FrameSkipTest : public ::testing::Test
{
public:
    // The objects stand apart, at heights 300, 0 and -300. The marker is set up in full before it
    // is hidden, so that SetActive alone makes it appear.
    void SetUp() override
    {
        ASSERT_TRUE(world.AddAtlasJson("Office", kAtlas));
        desk.AddComponent<engine::UISprite>().SetSpriteName("Desk");
        desk.GetComponent<engine::UISprite>()->SizeToPicture(5.0f);
        auto& text = label.AddComponent<engine::UILabel>();
        text.SetText("1,000");
        label.GetTransform().SetLocalPosition({ 0, 300, 0 });
        marker.AddComponent<engine::UISprite>().SetSpriteName("Desk");
        marker.GetTransform().SetLocalPosition({ 0, -300, 0 });
        marker.SetActive(false);
    }

    // The counter runs on through a test, so the tests compare differences and not totals.
    std::uint64_t Drawn() const { return harness.Renderer().Stats().framesDrawn; }

    // The order of these members matters: they are made from top to bottom, so the harness must
    // come before the world taken from it, and the world before its objects.
    engine::Harness harness { Drawing() };
    engine::World& world = harness.GetWorld();
    GameObject& desk = world.CreateObject("Desk");
    GameObject& label = world.CreateObject("Label");
    GameObject& marker = world.CreateObject("Marker");
};

TEST_F(FrameSkipTest, AFrameIsDrawnOnlyWhenSomethingVisibleChanged)
{
    struct Case
    {
        const char* what;
        std::function<void(FrameSkipTest&)> change;
        bool drawn;
    };
    const Case cases[] = {
        { "nothing", [](FrameSkipTest&) {}, false },
        { "a sprite moved",
            [](FrameSkipTest& t) {
                // 20 units are 10 pixels at this picture size.
                t.desk.GetTransform().SetLocalPosition({ 20, 0, 0 });
            },
            true },
        { "a move smaller than a pixel",
            [](FrameSkipTest& t) {
                // 0.1 unit is a twentieth of a pixel, too little to change the picture.
                t.desk.GetTransform().SetLocalPosition({ 0.1f, 0, 0 });
            },
            false },
        { "a sprite's colour",
            [](FrameSkipTest& t) {
                t.desk.GetComponent<engine::UISprite>()->SetColor({ 1, 0, 0, 1 });
            },
            true },
        { "a label's text", [](FrameSkipTest& t) { t.label.GetComponent<engine::UILabel>()->SetText("2,000"); }, true },
        { "the same text again", [](FrameSkipTest& t) { t.label.GetComponent<engine::UILabel>()->SetText("1,000"); },
            false },
        { "a sprite appeared", [](FrameSkipTest& t) { t.marker.SetActive(true); }, true },
    };
    for (const Case& c : cases)
    {
        // These two steps let the first picture, or the reset after the last case, be drawn before
        // the count is taken. Otherwise that draw would be counted against the case.
        harness.Step(2);
        const std::uint64_t before = Drawn();
        harness.Step(3);
        EXPECT_EQ(Drawn(), before) << c.what << ": an unchanged frame was drawn";
        c.change(*this);
        harness.Step();
        EXPECT_EQ(Drawn(), before + (c.drawn ? 1 : 0)) << c.what;
        // The frame that draws a change must also use it up; a mark left standing would draw again
        // here.
        harness.Step(3);
        EXPECT_EQ(Drawn(), before + (c.drawn ? 1 : 0)) << c.what << ": drawn again after the change";
        // Back to the start for the next case.
        desk.GetTransform().SetLocalPosition({ 0, 0, 0 });
        desk.GetComponent<engine::UISprite>()->SetColor({ 1, 1, 1, 1 });
        label.GetComponent<engine::UILabel>()->SetText("1,000");
        marker.SetActive(false);
    }
}

// Where only a part changed, that part is drawn again over the kept picture: the result must
// be the picture drawn whole.
TEST_F(FrameSkipTest, AMendedPictureIsThePictureDrawnWhole)
{
    auto whole = engine::CreateSoftwareRenderer(360, 640);
    // This renderer has no harness to load the font for it, and without the same font the label's
    // pixels would differ.
    whole->LoadFont(std::string(ORLUMET_RES_DIR) + "/Font/FontKorean.ttf");
    // The changes add up, each starting from the picture the last one left. A move or a turn has
    // to repaint the place left as well as the place taken, and the half-clear colour has to be
    // blended over the background and not over the old desk.
    const std::function<void()> changes[] = {
        [&] {
            desk.GetTransform().SetLocalPosition({ 37, -12, 0 });
        },
        [&] { desk.GetTransform().SetLocalRotation(30.0f); },
        [&] { label.GetComponent<engine::UILabel>()->SetText("123,456,789"); },
        [&] { marker.SetActive(true); },
        [&] {
            marker.GetTransform().SetLocalPosition({ 10, -250, 0 });
        },
        [&] {
            desk.GetComponent<engine::UISprite>()->SetColor({ 0.2f, 0.5f, 1, 0.5f });
        },
        [&] {
            label.GetTransform().SetLocalPosition({ -60, 200, 0 });
        },
        [&] { marker.SetActive(false); },
    };
    // Gives the renderer a finished picture to keep before the first change.
    harness.Step(2);
    for (std::size_t i = 0; i < std::size(changes); ++i)
    {
        changes[i]();
        harness.Step();
        // Both renderers work from the same commands, so a difference can come only from the
        // drawing.
        whole->Draw(harness.LastDrawList());
        EXPECT_EQ(harness.Renderer().ReadPixels(), whole->ReadPixels()) << "after change " << i;
    }
}

TEST_F(FrameSkipTest, AnUnchangedFrameStillShowsTheLastPicture)
{
    harness.Step();
    const auto first = harness.Renderer().ReadPixels();
    // A skipped frame must leave the pixels alone, not clear them.
    harness.Step(5);
    EXPECT_EQ(harness.Renderer().ReadPixels(), first);
}

// The frame's picture is built only after a change: through each kind of setter the change
// is in the picture, and a frame after it builds nothing. A move under a pixel is built but
// not drawn.
TEST_F(FrameSkipTest, EveryKindOfChangeIsDrawnAndAQuietFrameBuildsNothing)
{
    GameObject& camera = world.CreateObject("Camera");
    camera.AddComponent<engine::Camera>();
    auto& panel = world.CreateObject("Panel").AddComponent<engine::UIPanel>();
    GameObject& boxed = panel.GetGameObject().AddChild("Boxed");
    boxed.AddComponent<engine::UISprite>().SetSpriteName("Desk");
    boxed.GetComponent<engine::UISprite>()->SetSize(100, 100);
    boxed.GetTransform().SetLocalPosition({ -100, -150, 0 });
    // Cover starts exactly over Boxed. A later case moves Boxed to x = -40, where it spans -90 to
    // 10 while Cover spans -150 to -50. They still share 40 units, so the drawing order case has
    // something to change.
    GameObject& cover = panel.GetGameObject().AddChild("Cover");
    cover.AddComponent<engine::UISprite>().SetSpriteName("Desk");
    cover.GetComponent<engine::UISprite>()->SetSize(100, 100);
    cover.GetComponent<engine::UISprite>()->SetColor({ 1, 0, 0, 1 });
    cover.GetTransform().SetLocalPosition({ -100, -150, 0 });
    const auto sprite = [this] { return desk.GetComponent<engine::UISprite>(); };
    const auto text = [this] { return label.GetComponent<engine::UILabel>(); };
    struct Case
    {
        const char* what;
        std::function<void()> change;
        bool drawn = true;
    };
    // The cases run in this order on one scene and are not undone, so each starts from what the
    // earlier ones left. Changes to the desk come before it is hidden, and the marker is shown and
    // given a parent before it is destroyed. A case added after that must not touch the marker.
    const Case cases[] = {
        { "a move",
            [&] {
                desk.GetTransform().SetLocalPosition({ 30, 10, 0 });
            } },
        { "a move under a pixel",
            [&] {
                // From 30 to 30.1 is a twentieth of a pixel. The gate has to build the picture to
                // find that out, but the renderer then has nothing to draw.
                desk.GetTransform().SetLocalPosition({ 30.1f, 10, 0 });
            },
            false },
        { "a turn", [&] { desk.GetTransform().SetLocalRotation(45.0f); } },
        { "a scale",
            [&] {
                desk.GetTransform().SetLocalScale({ 2, 2, 1 });
            } },
        { "a world position",
            [&] {
                label.GetTransform().SetWorldPosition({ 50, 250, 0 });
            } },
        { "a child's world position",
            [&] {
                boxed.GetTransform().SetWorldPosition({ -40, -150, 0 });
            } },
        { "the drawing order", [&] { boxed.GetTransform().SetDepth(10); } },
        { "a sprite's picture", [&] { sprite()->SetSpriteName(""); } },
        { "a sprite's picture back", [&] { sprite()->SetSpriteName("Desk"); } },
        { "a sprite's colour",
            [&] {
                sprite()->SetColor({ 0, 1, 0, 1 });
            } },
        { "a sprite's alpha", [&] { sprite()->SetAlpha(0.5f); } },
        { "a sprite's size", [&] { sprite()->SetSize(40, 60); } },
        { "a sprite's fill", [&] { sprite()->SetFillAmount(0.5f); } },
        { "a label's text", [&] { text()->SetText("2,000"); } },
        { "a label's font size", [&] { text()->SetFontSize(60); } },
        { "a label's colour",
            [&] {
                text()->SetColor({ 1, 0, 0, 1 });
            } },
        { "an object hidden", [&] { desk.SetActive(false); } },
        { "an object shown", [&] { marker.SetActive(true); } },
        { "a widget switched off", [&] { text()->SetEnabled(false); } },
        { "a widget added", [&] { label.AddComponent<engine::UISprite>().SetSpriteName("Desk"); } },
        { "an object moved under another", [&] { marker.SetParent(&label); } },
        { "an object destroyed", [&] { world.Destroy(marker); } },
        { "a panel's alpha", [&] { panel.SetAlpha(0.3f); } },
        { "a panel's clipping",
            [&]
            {
                // Two setters in one case, which together may cost only one drawn frame.
                panel.SetClipRegion({ -100, -150, 40, 40 });
                panel.SetClipping(true);
            } },
        { "the camera's clear colour",
            [&] {
                camera.GetComponent<engine::Camera>()->SetClearColor({ 0, 0, 1, 1 });
            } },
        { "the camera moved",
            [&] {
                camera.GetTransform().SetLocalPosition({ 0, 40, 0 });
            } },
    };
    // Neither renderer belongs to the harness, so both need the font loaded here. The gate draws
    // with the first, and the second gets a list built without the gate.
    auto mine = engine::CreateSoftwareRenderer(360, 640);
    auto whole = engine::CreateSoftwareRenderer(360, 640);
    for (auto* renderer : { mine.get(), whole.get() })
        renderer->LoadFont(std::string(ORLUMET_RES_DIR) + "/Font/FontKorean.ttf");
    engine::PictureGate gate;
    engine::DrawList list;
    harness.Step();
    // With no earlier picture to rely on, the first call must draw. This is also the picture the
    // first case starts from.
    ASSERT_TRUE(gate.Draw(world, *mine, list));
    for (const Case& c : cases)
    {
        // Running the world without a change must not count as a change.
        harness.Step(2);
        EXPECT_FALSE(gate.Draw(world, *mine, list)) << c.what << ": a quiet frame was built";
        const std::uint64_t drawn = mine->Stats().framesDrawn;
        c.change();
        harness.Step(); // a destroy takes effect at the end of the frame
        // The harness has its own renderer and draws in the step above. The gate must still notice
        // the change afterwards, so drawing it elsewhere may not use it up.
        EXPECT_TRUE(gate.Draw(world, *mine, list)) << c.what;
        EXPECT_EQ(mine->Stats().framesDrawn, drawn + (c.drawn ? 1 : 0)) << c.what;
        engine::DrawList fresh;
        // Built straight from the world, so a change that the gate missed shows up as a
        // difference. The second argument is the picture's height over its width.
        world.BuildDrawList(fresh, 640.0f / 360.0f);
        whole->Draw(fresh);
        EXPECT_EQ(mine->ReadPixels(), whole->ReadPixels()) << c.what;
    }
}

// A plain box in world units; on a 360 x 640 picture a world unit is half a pixel and the
// origin is at pixel (180, 320).
engine::SpriteCommand Box(float x, float y, float size, engine::Color color)
{
    engine::SpriteCommand box;
    box.texture = engine::kWhiteTexture;
    box.centerX = x;
    box.centerY = y;
    box.width = box.height = size;
    box.color = color;
    return box;
}

// The window is given the parts drawn again, and the whole picture when it was drawn whole:
// the pixels outside the parts are those it already shows.
TEST(PartialPresent, TheWindowGetsThePartsDrawnAgain)
{
    auto made = engine::CreateSoftwareRenderer(360, 640);
    // A cast to a reference throws if the factory made another kind of renderer, so no null check
    // is needed.
    auto& renderer = dynamic_cast<engine::SdlRenderer&>(*made);
    // Holds one entry for each call of the presenter; an empty entry stands for the whole picture.
    std::vector<std::vector<engine::IntRect>> presents;
    renderer.SetPresenter([&](const std::vector<engine::IntRect>& parts) { presents.push_back(parts); });
    const engine::Color red { 1, 0, 0, 1 };
    const engine::Color green { 0, 1, 0, 1 };
    engine::DrawList list;
    list.Add(Box(-100, 0, 40, red));
    list.Add(Box(100, 100, 20, green));
    // Applies one change, draws and presents it, and compares the pixels before and after. A part
    // includes its left and top edges but not its right and bottom ones. An empty list covers
    // everything, so the scan is skipped for it.
    const auto frame = [&](const std::function<void()>& change)
    {
        const auto before = renderer.ReadPixels();
        change();
        renderer.Draw(list);
        renderer.Present();
        // Nothing outside what the window was given changed.
        const auto after = renderer.ReadPixels();
        const std::vector<engine::IntRect> parts = presents.empty() ? std::vector<engine::IntRect> {} : presents.back();
        for (int y = 0; y < 640 && !parts.empty(); ++y)
            for (int x = 0; x < 360; ++x)
            {
                const auto at = static_cast<std::size_t>(y * 360 + x);
                const bool inside = std::any_of(parts.begin(), parts.end(),
                    [&](const engine::IntRect& r) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; });
                if (!inside && before[at] != after[at])
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") changed outside the parts given";
            }
    };
    using Parts = std::vector<engine::IntRect>;
    frame([] {});
    EXPECT_EQ(presents, (std::vector<Parts> { {} })) << "the first frame is drawn whole";
    // A move: the box's old and new places, which touch, as one part.
    frame([&] { list.sprites[0].centerX = -80; });
    ASSERT_EQ(presents.size(), 2u);
    // The box covers columns 120 to 140 before and 130 to 150 after. Joined, that is 30 pixels
    // from 120, with the rows still 310 to 330.
    EXPECT_EQ(presents[1], (Parts { { 120, 310, 30, 20 } }));
    // Nothing changed: nothing is sent.
    frame([] {});
    EXPECT_EQ(presents.size(), 2u);
    // Two changes far apart: two parts.
    frame(
        [&]
        {
            list.sprites[0].color = green;
            list.sprites[1].centerY = 80;
        });
    ASSERT_EQ(presents.size(), 3u);
    // The recoloured box needs just its own 20 x 20 pixels. The other one moves from rows 265 to
    // 275 down to rows 275 to 285; the two places touch and become one part 20 high.
    EXPECT_EQ(presents[2], (Parts { { 130, 310, 20, 20 }, { 225, 265, 10, 20 } }));
    // Two frames drawn before one is shown: the window gets the parts of both.
    list.sprites[0].centerX = -160;
    // Drawn without Present, so the renderer has to hold on to these parts until the next one.
    renderer.Draw(list);
    frame([&] { list.sprites[1].centerX = 140; });
    ASSERT_EQ(presents.size(), 4u);
    // Old and new places lie apart this time, so each is a part of its own: columns 130 and 90 for
    // the first box, 225 and 245 for the second.
    EXPECT_EQ(
        presents[3], (Parts { { 130, 310, 20, 20 }, { 90, 310, 20, 20 }, { 225, 275, 10, 10 }, { 245, 275, 10, 10 } }));
    // The window lost its picture: all of it again.
    renderer.Invalidate();
    // The list is the same as before, so only Invalidate can cause this present.
    frame([] {});
    ASSERT_EQ(presents.size(), 5u);
    EXPECT_TRUE(presents[4].empty());
}

// The back of a frame that stands still (a picture over the whole frame and a half-clear panel
// over most of it) is kept as one picture while boxes move in front of it: every frame is the
// frame drawn whole, through the back's changes too.
TEST(BackPicture, FramesOverAKeptBackAreTheFramesDrawnWhole)
{
    auto made = engine::CreateSoftwareRenderer(360, 640);
    // A picture with clear and solid pixels, drawn enlarged.
    std::vector<std::uint32_t> argb(16 * 16);
    for (std::size_t i = 0; i < argb.size(); ++i)
        argb[i] = i % 3 == 0 ? 0x00000000u : (i % 3 == 1 ? 0xFFFF8000u : 0xFF2040A0u);
    engine::DrawList list;
    // Box makes a square of 1280 units. Cutting the width to 720 then gives exactly the 360 x 640
    // pixels of the frame.
    engine::SpriteCommand wall = Box(0, 0, 1280, { 1, 1, 1, 1 });
    wall.texture = made->CreateTexture(16, 16, argb);
    wall.source = { 0, 0, 16, 16 };
    wall.width = 720;
    list.Add(wall);
    // 1000 units are 500 pixels, so the panel spans the full width and 500 of the 640 rows. At
    // half alpha, painting it a second time over itself would change the colours, which the pixel
    // comparison would catch.
    list.Add(Box(0, 0, 1000, { 0.2f, 0.6f, 0.3f, 0.5f }));
    // These become sprites 2 to 4, after the wall at 0 and the panel at 1. The steps below address
    // them by these numbers.
    for (int i = 0; i < 3; ++i)
        list.Add(Box(-200.0f + 200.0f * i, 0, 60, { 1, 0, 0, 0.7f }));
    // Every few frames, the picture against one drawn afresh.
    const auto frame = [&](const char* what, int count)
    {
        made->Draw(list);
        if (count % 4 != 0)
            return;
        auto fresh = engine::CreateSoftwareRenderer(360, 640);
        fresh->CreateTexture(16, 16, argb);
        fresh->Draw(list);
        EXPECT_EQ(made->ReadPixels(), fresh->ReadPixels()) << what << ", frame " << count;
    };
    // Boxes moving every frame, long enough for the back to be kept.
    for (int count = 0; count < 40; ++count)
    {
        // The three boxes take turns, while the wall and the panel behind them stay as they are.
        list.sprites[2 + count % 3].centerY = static_cast<float>(count * 7 % 300);
        frame("a box moving over the back", count);
    }
    struct Step
    {
        const char* what;
        std::function<void()> change;
    };
    // The steps run in order on one list. Swapping entries 1 and 2 puts a box behind the panel,
    // which changes the back without changing any colour or size. The next step swaps them again,
    // so a picture kept for the swapped order must not be used any longer.
    const Step steps[] = {
        { "every box moved",
            [&]
            {
                for (int i = 2; i < 5; ++i)
                    list.sprites[i].centerX += 300;
            } },
        { "a box turned", [&] { list.sprites[3].rotationDegrees = 30; } },
        { "the panel's colour",
            [&] {
                list.sprites[1].color = { 0.9f, 0.1f, 0.1f, 0.4f };
            } },
        { "a box at the back", [&] { std::swap(list.sprites[1], list.sprites[2]); } },
        { "the back as it was", [&] { std::swap(list.sprites[1], list.sprites[2]); } },
    };
    for (const Step& step : steps)
    {
        step.change();
        // Counts 0 to 32 give nine comparisons: the first on the very frame of the change, the
        // others over the frames that follow it.
        for (int count = 0; count < 33; ++count)
        {
            list.sprites[4].centerY = static_cast<float>(count * 11 % 400 - 200);
            frame(step.what, count);
        }
    }
}

} // namespace
