/*
 * Checks line breaking, UTF-8 decoding, frame fitting, the null renderer's estimates and atlas
 * loading without opening a font or a picture. Character widths are handed to the layout as plain
 * numbers, so expected breaks can be counted by hand. Turning a pixel into a world point uses the
 * view of the last list drawn, so those tests draw once before they ask.
 */
#include "engine/render/Atlas.h"
#include "engine/render/IRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Viewport.h"

#include <gtest/gtest.h>

namespace
{

using namespace engine;

// Joins the pieces of a line into one string, so run boundaries and colours drop out of the
// comparison. A code point counts as one unit wide, which makes wrap a number of characters; 0
// turns wrapping off.
std::vector<std::string> Lines(const std::vector<TextRun>& runs, int wrap)
{
    std::vector<std::string> out;
    for (const auto& line : LayoutText(
             runs, [](char32_t) { return 1; }, wrap))
    {
        std::string text;
        for (const auto& piece : line.pieces)
            text += piece.text;
        out.push_back(text);
    }
    return out;
}

struct WrapCase
{
    const char* text;
    int wrap;
    std::vector<std::string> lines;
};

TEST(TextLayout, WrapsAtSpacesElseBetweenCharacters)
{
    // The limit is inclusive: "aaa bbb" is 3 + 1 + 3 = 7 wide and fits in 7. The space at a break
    // belongs to neither line, and empty text still yields one empty line.
    const WrapCase cases[] = {
        { "aaa bbb ccc", 7, { "aaa bbb", "ccc" } },
        { "aaa bbb ccc", 0, { "aaa bbb ccc" } },
        { "가나다라마바", 4, { "가나다라", "마바" } },
        { "오늘도 야근입니다", 5, { "오늘도", "야근입니다" } },
        { "aaaaaaaa", 3, { "aaa", "aaa", "aa" } },
        { "ab cd", 2, { "ab", "cd" } },
        { "ab\ncd", 0, { "ab", "cd" } },
        { "", 5, { "" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines({ { c.text, Color {} } }, c.wrap), c.lines) << c.text << " / " << c.wrap;
}

TEST(TextLayout, KeepsTheColourOfEachRunAcrossLines)
{
    const Color red { 1, 0, 0, 1 };
    // At 2 units a character, "abc" fills the width of 6 exactly and d moves down. The second run
    // is therefore split, and both halves must still point to run 1.
    const auto lines = LayoutText(
        { { "ab", Color {} }, { "cd", red } }, [](char32_t) { return 2; }, 6);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    EXPECT_EQ(lines[0].pieces[1].text, "c");
    EXPECT_EQ(lines[0].pieces[1].run, 1u);
    EXPECT_EQ(lines[0].pieces[1].x, 4);
    EXPECT_EQ(lines[1].pieces[0].text, "d");
    EXPECT_EQ(lines[1].pieces[0].run, 1u);
}

TEST(TextLayout, BrokenUtf8ReadsAsReplacementCharacters)
{
    std::size_t pos = 0;
    const std::string broken = "\xE0\x41";
    // 0xE0 opens a three-byte sequence that 0x41 cannot continue. One bad byte is consumed, so the
    // A behind it is still read.
    EXPECT_EQ(NextCodePoint(broken, pos), U'\xFFFD');
    EXPECT_EQ(NextCodePoint(broken, pos), U'A');
    pos = 0;
    EXPECT_EQ(NextCodePoint("한", pos), U'\xD55C');
    EXPECT_EQ(pos, 3u);
}

struct FitCase
{
    int outputWidth, outputHeight;
    float viewHeight;
    Viewport expected;
};

TEST(Viewport, LetterboxesTheFrameIntoTheOutput)
{
    // The scale is the smaller of width / 720 and height / view height, and what remains is halved
    // into bars: (1000 - 720) / 2 = 140.
    const FitCase cases[] = {
        { 720, 1280, 1280, { 0, 0, 720, 1280, 1.0f } },
        { 450, 800, 1280, { 0, 0, 450, 800, 0.625f } }, // the default window
        { 1000, 1280, 1280, { 140, 0, 720, 1280, 1.0f } }, // wider: bars at the sides
        { 720, 1600, 1280, { 0, 160, 720, 1280, 1.0f } }, // taller, but the world shows no more
        { 720, 1600, 1600, { 0, 0, 720, 1600, 1.0f } }, // taller and the world shows more
        { 1080, 1920, 1280, { 0, 0, 1080, 1920, 1.5f } },
    };
    for (const auto& c : cases)
    {
        const Viewport v = Viewport::Fit(c.outputWidth, c.outputHeight, 0, 0, c.viewHeight);
        EXPECT_EQ(v.x, c.expected.x) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.y, c.expected.y) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.width, c.expected.width) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(v.height, c.expected.height) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_FLOAT_EQ(v.scale, c.expected.scale) << c.outputWidth << "x" << c.outputHeight;
    }
}

TEST(Viewport, PixelsTurnIntoWorldPointsOfTheLastDrawnView)
{
    auto renderer = CreateNullRenderer(450, 800);
    DrawList list;
    list.viewCenterX = 100;
    renderer->Draw(list);
    float x = 0, y = 0;
    // The scale is 450 / 720 = 0.625, so 225 pixels left of the centre are 360 units. World y
    // grows upward and pixel y downward, hence +640 at the top.
    renderer->PixelToWorld(0, 0, x, y);
    EXPECT_NEAR(x, 100 - 360, 1.0f);
    EXPECT_NEAR(y, 640, 1.0f);
    renderer->PixelToWorld(225, 400, x, y);
    EXPECT_NEAR(x, 100, 1.0f);
    EXPECT_NEAR(y, 0, 1.0f);

    auto wide = CreateNullRenderer(1000, 1280);
    wide->Draw(DrawList {});
    wide->PixelToWorld(140, 1279, x, y); // the left edge of the frame, past the bar
    EXPECT_NEAR(x, -360, 1.0f);
    EXPECT_NEAR(y, -640, 1.0f);
}

TEST(NullRenderer, EstimatesTextAndKeepsItsSize)
{
    auto renderer = CreateNullRenderer(300, 500);
    EXPECT_EQ(renderer->OutputWidth(), 300);
    EXPECT_EQ(renderer->OutputHeight(), 500);
    TextCommand label;
    label.runs = { { "ab가", Color {} } };
    EXPECT_FLOAT_EQ(renderer->MeasureText(label).width, 48.0f); // 12 + 12 + 24
    EXPECT_FLOAT_EQ(renderer->MeasureText(label).height, 24.0f);
    // "ab" takes 24 and the next letter would make 48, past 30, so there are two lines of 24.
    label.wrapWidth = 30;
    EXPECT_FLOAT_EQ(renderer->MeasureText(label).height, 48.0f);
    EXPECT_EQ(renderer->LoadTexture("/nonexistent.png"), kNoTexture);
    EXPECT_FALSE(renderer->SaveScreenshot("/tmp/never.png"));
}

TEST(Atlas, AFaultyFileAddsNoneOfItsSprites)
{
    AtlasSet atlases;
    ASSERT_TRUE(atlases.LoadJson("A", R"({"sprites": {"Desk": {"x": 0, "y": 0, "w": 2, "h": 2}}})"));
    std::string error;
    // Chair is complete but shares the file with Zed, which lacks y, w and h.
    EXPECT_FALSE(
        atlases.LoadJson("B", R"({"sprites": {"Chair": {"x": 0, "y": 0, "w": 2, "h": 2}, "Zed": {"x": 1}}})", &error));
    EXPECT_NE(error.find("Zed"), std::string::npos);
    EXPECT_EQ(atlases.Find("Chair"), nullptr);
    EXPECT_EQ(atlases.SpriteNames(), std::vector<std::string> { "Desk" });
    EXPECT_EQ(atlases.AtlasNames(), std::vector<std::string> { "A" });
}

} // namespace
