/*
 * Draws small lists with the software renderer and compares the resulting pixels with positions
 * worked out by hand. The fixture makes a new renderer for each test and loads the atlas picture;
 * its helpers build a sprite, draw a list, copy the picture back and look up one pixel. Later
 * tests draw directly through the renderer to check text, cached renders, repeatable output,
 * screenshots and logging. Pixel lookups read the copy taken by the last helper draw, so that draw
 * has to come first.
 */
#include "engine/Log.h"
#include "engine/render/IRenderer.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace
{

using namespace engine;

// Pixels are packed as 0xAARRGGBB. This opaque black is what a list leaves where nothing is drawn,
// unless it sets its own clear colour.
constexpr std::uint32_t kClear = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kMagenta = 0xFFFF00FFu;

const std::string kAtlasPicture = std::string(ORLUMET_TEST_FIXTURES) + "/engine/atlas/Test.xpm";
const std::string kFont = std::string(ORLUMET_RES_DIR) + "/Font/FontKorean.ttf";

// The fixture atlas: Red 4x4 at (0,0), Panel 6x6 at (4,0) with a 2-pixel blue border.
const IntRect kRedRect { 0, 0, 4, 4 };
const IntRect kPanelRect { 4, 0, 6, 6 };

// A 720 x 1280 picture where world (0, 0) is pixel (360, 640) and one unit is one pixel.
class SoftwareRenderer : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so a missing picture shows up once
    // and not as a series of wrong colours.
    void SetUp() override
    {
        m_renderer = CreateSoftwareRenderer();
        m_atlas = m_renderer->LoadTexture(kAtlasPicture);
        ASSERT_NE(m_atlas, kNoTexture);
    }

    // The centre stays at its default, world (0, 0), so a sprite is centred on pixel (360, 640)
    // until a test moves it.
    SpriteCommand Sprite(IntRect source, float w, float h)
    {
        SpriteCommand s;
        s.texture = m_atlas;
        s.source = source;
        s.width = w;
        s.height = h;
        return s;
    }

    // Goes through a real draw and read-back, replacing the pixels of the draw before. The size
    // check guards the fixed row length used by the lookup.
    void Draw(const std::vector<SpriteCommand>& sprites)
    {
        DrawList list;
        for (const auto& s : sprites)
            list.Add(s);
        m_renderer->Draw(list);
        m_pixels = m_renderer->ReadPixels();
        ASSERT_EQ(m_pixels.size(), 720u * 1280u);
    }

    // Rows follow one another from the top, 720 pixels each. Coordinates are not checked, so x
    // must stay within 0 to 719 and y within 0 to 1279.
    std::uint32_t At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * 720 + x]; }

    std::unique_ptr<IRenderer> m_renderer;
    TextureId m_atlas = kNoTexture;
    std::vector<std::uint32_t> m_pixels;
};

TEST_F(SoftwareRenderer, DrawsASpriteScaledWithoutBlur)
{
    // Forty pixels around (360, 640) cover x 340 to 379 and y 620 to 659. Probing the last pixel
    // inside and the first outside catches both a shift by one and a blended edge.
    Draw({ Sprite(kRedRect, 40, 40) });
    EXPECT_EQ(At(340, 620), kRed);
    EXPECT_EQ(At(379, 659), kRed);
    EXPECT_EQ(At(339, 640), kClear);
    EXPECT_EQ(At(380, 640), kClear);
    EXPECT_EQ(At(360, 660), kClear);
}

TEST_F(SoftwareRenderer, NineSliceKeepsTheBorderAtItsScale)
{
    SpriteCommand panel = Sprite(kPanelRect, 100, 60);
    panel.border = { 2, 2, 2, 2 };
    panel.borderScale = 5.0f; // a 10-pixel border
    // The panel covers x 310 to 409 and y 610 to 669. With 2 * 5 = 10 pixels of border, the centre
    // runs from (320, 620) to (399, 659), so (321, 621) and (399, 659) lie just inside it.
    Draw({ panel });
    EXPECT_EQ(At(311, 611), kBlue); // corner
    EXPECT_EQ(At(315, 640), kBlue); // left edge
    EXPECT_EQ(At(360, 615), kBlue); // top edge
    EXPECT_EQ(At(405, 665), kBlue); // opposite corner
    EXPECT_EQ(At(321, 621), kWhite); // the centre stretches to fill the rest
    EXPECT_EQ(At(360, 640), kWhite);
    EXPECT_EQ(At(399, 659), kWhite);
}

TEST_F(SoftwareRenderer, FillAmountShowsPartOfTheSprite)
{
    // A horizontal fill is the default and keeps the left part: half of 40 pixels is x 340 to 359.
    SpriteCommand across = Sprite(kRedRect, 40, 40);
    across.fillAmount = 0.5f;
    Draw({ across });
    EXPECT_EQ(At(345, 640), kRed);
    EXPECT_EQ(At(359, 640), kRed);
    EXPECT_EQ(At(361, 640), kClear);

    // A vertical fill grows from the bottom: a quarter of 40 is 10 rows, y 650 to 659.
    SpriteCommand up = Sprite(kRedRect, 40, 40);
    up.fill = FillDirection::Vertical;
    up.fillAmount = 0.25f;
    Draw({ up });
    EXPECT_EQ(At(360, 655), kRed); // the bottom quarter
    EXPECT_EQ(At(360, 645), kClear);
}

TEST_F(SoftwareRenderer, ClipRectangleCutsTheSprite)
{
    SpriteCommand s = Sprite(kRedRect, 40, 40);
    // The clip is given in world units, not pixels. Its left edge at x = 0 is pixel 360, which
    // splits the sprite in the middle.
    s.clip = RectF { 0, -100, 100, 200 }; // only the right half of the world
    Draw({ s });
    EXPECT_EQ(At(350, 640), kClear);
    EXPECT_EQ(At(365, 640), kRed);
}

TEST_F(SoftwareRenderer, ColourAlphaAndRotationApply)
{
    SpriteCommand tinted = Sprite(kPanelRect, 60, 60);
    tinted.border = { 2, 2, 2, 2 };
    // The border takes 2 * 10 = 20 pixels on either side of 60, leaving a white centre 20 pixels
    // wide. Halving its red gives 0x80 while green and blue stay full.
    tinted.borderScale = 10.0f;
    tinted.color = { 0.5f, 1.0f, 1.0f, 1.0f };
    SpriteCommand faded = Sprite(kRedRect, 20, 20);
    faded.centerX = 200;
    faded.color.a = 0.5f;
    // World y = 300 is pixel row 640 - 300 = 340. Turned by 90 degrees, the 80 x 20 sprite covers
    // x 350 to 369 and y 300 to 379.
    SpriteCommand turned = Sprite(kRedRect, 80, 20);
    turned.centerY = 300;
    turned.rotationDegrees = 90;
    Draw({ tinted, faded, turned });
    EXPECT_EQ(At(360, 640), 0xFF80FFFFu);
    const std::uint32_t half = At(560, 640);
    // Half of 255 over black is about 128; the tolerance of 2 leaves room for rounding in the
    // blend.
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 128, 2);
    EXPECT_EQ(half & 0xFFFFu, 0u);
    EXPECT_EQ(At(360, 340 - 30), kRed); // now tall
    EXPECT_EQ(At(360 - 30, 340), kClear);
}

TEST_F(SoftwareRenderer, MissingTextureDrawsACheckerAndWhiteIsPlain)
{
    SpriteCommand missing = Sprite({}, 100, 100);
    missing.texture = kNoTexture;
    SpriteCommand plain = Sprite({}, 20, 20);
    plain.texture = kWhiteTexture;
    plain.centerX = 200;
    plain.color = Color::FromRgb(0x12, 0x34, 0x56);
    Draw({ missing, plain });
    std::set<std::uint32_t> colours;
    // The sprite covers x 310 to 409 and y 590 to 689; the scan stays one pixel inside so that
    // background cannot supply the black squares of the checker.
    for (int y = 591; y < 689; ++y)
        for (int x = 311; x < 409; ++x)
            colours.insert(At(x, y));
    EXPECT_EQ(colours, (std::set<std::uint32_t> { kMagenta, kClear }));
    EXPECT_EQ(At(560, 640), 0xFF123456u);
}

TEST_F(SoftwareRenderer, LettersAreDrawnWhereTheLabelIs)
{
    ASSERT_TRUE(m_renderer->LoadFont(kFont));
    TextCommand label;
    label.cacheKey = 1;
    label.runs = { { "Hello 안녕", Color {} } };
    label.outline = true;
    label.outlineColor = Color::FromRgb(0, 0, 255);
    DrawList list;
    // A background unlike the white letters, the blue outline and black lets the loop below sort
    // each pixel by its colour alone.
    list.clearColor = Color::FromRgb(0x10, 0x10, 0x10);
    list.Add(label);
    m_renderer->Draw(list);
    const auto pixels = m_renderer->ReadPixels();
    const TextSize size = m_renderer->MeasureText(label);
    EXPECT_GT(size.width, 100.0f);
    EXPECT_GE(size.height, 24.0f);
    int white = 0, outline = 0, blurred = 0, outside = 0;
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x)
        {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * 720 + x];
            if (p == 0xFF101010u)
                continue;
            // The label is centred on (360, 640). Two extra pixels on each side allow for drawing
            // slightly beyond the measured size.
            const bool inside = std::abs(x - 360) <= size.width / 2 + 2 && std::abs(y - 640) <= size.height / 2 + 2;
            if (!inside)
                ++outside;
            else if (p == kWhite)
                ++white;
            else if (p == kBlue)
                ++outline;
            else
                ++blurred; // a pixel font drawn crisp has no blended edges
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(outline, 100);
    EXPECT_EQ(blurred, 0);
    EXPECT_EQ(outside, 0);
}

TEST_F(SoftwareRenderer, UnchangedLabelsAreRenderedOnce)
{
    ASSERT_TRUE(m_renderer->LoadFont(kFont));
    TextCommand label;
    label.cacheKey = 7;
    label.revision = 1;
    label.runs = { { "Money 12,000", Color {} } };
    DrawList list;
    list.Add(label);
    for (int i = 0; i < 5; ++i)
        m_renderer->Draw(list);
    // The render count adds up over the draws, so five frames with the same key and revision must
    // leave it at 1.
    EXPECT_EQ(m_renderer->Stats().textRenders, 1u);

    list.texts[0].revision = 2;
    list.texts[0].centerY = 100; // moving alone would not count
    m_renderer->Draw(list);
    m_renderer->Draw(list);
    EXPECT_EQ(m_renderer->Stats().textRenders, 2u);
    // The new revision takes the place of the old one under key 7, so one entry remains and not
    // two.
    EXPECT_EQ(m_renderer->Stats().cachedTexts, 1u);

    // Frames that do not use the label let its cached render expire; twenty are enough for the
    // cache to become empty.
    DrawList empty;
    for (int i = 0; i < 20; ++i)
        m_renderer->Draw(empty);
    EXPECT_EQ(m_renderer->Stats().cachedTexts, 0u);
}

TEST_F(SoftwareRenderer, PicturesAreTheSameOnEveryRun)
{
    ASSERT_TRUE(m_renderer->LoadFont(kFont));
    DrawList list;
    SpriteCommand s = Sprite(kPanelRect, 70, 90);
    s.border = { 2, 2, 2, 2 };
    s.borderScale = 5;
    s.rotationDegrees = 30;
    list.Add(s);
    TextCommand label;
    label.runs = { { "같은 그림", Color {} } };
    label.wrapWidth = 60;
    list.Add(label);
    m_renderer->Draw(list);
    auto other = CreateSoftwareRenderer();
    // The list carries the texture id given by the first renderer. The second one loads the same
    // picture first, so that the id means the same picture there.
    other->LoadTexture(kAtlasPicture);
    other->LoadFont(kFont);
    other->Draw(list);
    EXPECT_TRUE(m_renderer->ReadPixels() == other->ReadPixels());
}

TEST_F(SoftwareRenderer, KeptScaledCopiesDrawTheSamePixels)
{
    // The sprites cover the different ways of blending: opaque, partly transparent, tinted at half
    // alpha, and faded as a whole. A kept copy that mixed these up would change the picture.
    DrawList list;
    list.clearColor = Color::FromRgb(0x20, 0x30, 0x40);
    list.Add(Sprite(kRedRect, 40, 40)); // opaque
    SpriteCommand mixed = Sprite({ 10, 0, 6, 6 }, 30, 30); // partly transparent
    mixed.centerX = 100;
    list.Add(mixed);
    mixed.centerY = 100;
    mixed.color = { 1.0f, 0.5f, 0.5f, 0.5f };
    list.Add(mixed);
    SpriteCommand faded = Sprite(kRedRect, 40, 40);
    faded.centerX = -100;
    faded.color.a = 0.25f;
    list.Add(faded);
    m_renderer->Draw(list);
    const auto first = m_renderer->ReadPixels();
    m_renderer->Draw(list);
    m_renderer->Draw(list); // from here on drawn from kept copies
    EXPECT_TRUE(first == m_renderer->ReadPixels());
}

TEST_F(SoftwareRenderer, ScreenshotsArePngOrJpeg)
{
    Draw({ Sprite(kRedRect, 40, 40) });
    // The process id in the name keeps test runs going on at the same time out of one another's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("render-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto firstBytes = [](const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::string head(4, '\0');
        in.read(head.data(), 4);
        return head;
    };
    ASSERT_TRUE(m_renderer->SaveScreenshot((dir / "shot.png").string()));
    ASSERT_TRUE(m_renderer->SaveScreenshot((dir / "shot.jpg").string()));
    // The format follows the file extension. A PNG begins with 0x89 and then the letters, hence
    // the offset of 1; a JPEG begins with FF D8.
    EXPECT_EQ(firstBytes(dir / "shot.png").substr(1, 3), "PNG");
    EXPECT_EQ(firstBytes(dir / "shot.jpg").substr(0, 2), "\xFF\xD8");
    LogCapture log;
    EXPECT_FALSE(m_renderer->SaveScreenshot((dir / "missing" / "shot.png").string()));
    EXPECT_TRUE(log.Contains("SaveScreenshot"));
    std::filesystem::remove_all(dir);
}

TEST_F(SoftwareRenderer, UnreadablePictureIsLoggedOnce)
{
    LogCapture log;
    EXPECT_EQ(m_renderer->LoadTexture("/nonexistent/a.png"), kNoTexture);
    EXPECT_EQ(m_renderer->LoadTexture("/nonexistent/a.png"), kNoTexture);
    // The failure is remembered by path, so the second request gives the same answer without a
    // second warning.
    EXPECT_EQ(log.Warnings().size(), 1u);
    // A path that is already loaded gives back its existing id.
    EXPECT_EQ(m_renderer->LoadTexture(kAtlasPicture), m_atlas);
}

} // namespace
