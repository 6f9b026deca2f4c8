/*
 * Checks label text on its way from markup to drawing: colour tags become runs of one colour each,
 * runs are cut by character count, and a label's draw command carries a revision that changes when
 * the text must be rendered again. The parser tests call LabelMarkup directly; the others change a
 * label in a harness world and read its runs or, after a frame, its draw command.
 */
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/TypewriterEffect.h"
#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::Color;
using engine::LabelMarkup;

const Color kWhite { 1, 1, 1, 1 };
const Color kBlack = Color::FromRgb(0, 0, 0);
const Color kRed = Color::FromRgb(0xD5, 0x3A, 0x10);
const Color kGrey = Color::FromRgb(0x80, 0x80, 0x80);

struct Run
{
    std::string text;
    Color color;
};

struct MarkupCase
{
    const char* text;
    const char* plain;
    std::vector<Run> runs;
};

TEST(LabelMarkup, ParsesColourTagsIntoRuns)
{
    // Colour tags nest like a stack: in the second case black is opened, then red, the first [-]
    // returns to black and the second to the base white. A [-] with nothing to close is dropped,
    // and a tag with no text after it makes no run. Other bracketed text stays as it is, such as
    // [b] or [12345], which is one digit short of a colour.
    const MarkupCase cases[] = {
        { "plain", "plain", { { "plain", kWhite } } },
        { "[000000]Earn [D53A10]500[-] won[-]!", "Earn 500 won!",
            { { "Earn ", kBlack }, { "500", kRed }, { " won", kBlack }, { "!", kWhite } } },
        { "[-][d53a10]x[-][000000]", "x", { { "x", kRed } } }, // the game's InsertTextColor form
        { "[808080]a[D53A10]b[-]c[-]d", "abcd", { { "a", kGrey }, { "b", kRed }, { "c", kGrey }, { "d", kWhite } } },
        { "[b]bold[/b] [12345]", "[b]bold[/b] [12345]", { { "[b]bold[/b] [12345]", kWhite } } },
        { "[GGGGGG]x", "[GGGGGG]x", { { "[GGGGGG]x", kWhite } } },
        { "a[", "a[", { { "a[", kWhite } } },
        { "[000000][-]", "", {} },
        { "안녕[D53A10]하세요[-]", "안녕하세요", { { "안녕", kWhite }, { "하세요", kRed } } },
    };
    for (const auto& c : cases)
    {
        const auto parsed = LabelMarkup::Parse(c.text, kWhite);
        EXPECT_EQ(parsed.plain, c.plain) << c.text;
        // This has to be an assert, because the loop below indexes parsed.runs up to the expected
        // count.
        ASSERT_EQ(parsed.runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < c.runs.size(); ++i)
        {
            EXPECT_EQ(parsed.runs[i].text, c.runs[i].text) << c.text << " run " << i;
            EXPECT_EQ(parsed.runs[i].color, c.runs[i].color) << c.text << " run " << i;
        }
    }
}

TEST(LabelMarkup, TruncatesByCharactersNotBytes)
{
    const auto parsed = LabelMarkup::Parse("가나[D53A10]다라[-]", kWhite);
    EXPECT_EQ(LabelMarkup::CountCharacters(parsed.plain), 4);
    // Each of these syllables takes three bytes in UTF-8, so counting bytes would keep just one of
    // them. Three characters use up the first run and take one from the second.
    const auto three = LabelMarkup::Truncate(parsed.runs, 3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0].text, "가나");
    EXPECT_EQ(three[1].text, "다");
    EXPECT_TRUE(LabelMarkup::Truncate(parsed.runs, 0).empty());
}

class LabelTest : public ::testing::Test
{
protected:
    engine::Harness harness;
    engine::GameObject& object = harness.GetWorld().CreateObject("Label");
    engine::UILabel& label = object.AddComponent<engine::UILabel>();
};

TEST_F(LabelTest, KeepsTheMarkupFreeTextAndBumpsTheRevisionOnlyOnChange)
{
    label.SetText("[D53A10]3[-] days");
    EXPECT_EQ(label.ProcessedText(), "3 days");
    EXPECT_EQ(label.Text(), "[D53A10]3[-] days");

    struct Step
    {
        const char* what;
        void (*change)(engine::UILabel&);
        bool rerenders;
    };
    // The steps share one label and build on each other: "same text" repeats the text set above,
    // and "same font size" relies on the 36 set just before it. The colour step keeps the alpha at
    // 0.3, so it is the change from white to black that needs a new revision.
    const Step steps[] = {
        { "same text", [](engine::UILabel& l) { l.SetText("[D53A10]3[-] days"); }, false },
        { "alpha", [](engine::UILabel& l) { l.SetAlpha(0.3f); }, false },
        { "position",
            [](engine::UILabel& l) {
                l.GetTransform().SetLocalPosition({ 5, 5, 0 });
            },
            false },
        { "new text", [](engine::UILabel& l) { l.SetText("4 days"); }, true },
        { "colour",
            [](engine::UILabel& l) {
                l.SetColor({ 0, 0, 0, 0.3f });
            },
            true },
        { "font size", [](engine::UILabel& l) { l.SetFontSize(36); }, true },
        { "same font size", [](engine::UILabel& l) { l.SetFontSize(36); }, false },
        { "wrap", [](engine::UILabel& l) { l.SetWrapWidth(300); }, true },
        { "align", [](engine::UILabel& l) { l.SetAlignment(engine::TextAlign::Left); }, true },
        { "outline", [](engine::UILabel& l) { l.SetOutline(true); }, true },
        { "effect colour",
            [](engine::UILabel& l) {
                l.SetEffectColor({ 1, 1, 1, 1 });
            },
            true },
    };
    for (const auto& step : steps)
    {
        harness.Step();
        // Taken by value, so that it still holds the old number after the next frame.
        const auto before = harness.LastDrawList().texts.at(0).revision;
        step.change(label);
        harness.Step();
        const auto& command = harness.LastDrawList().texts.at(0);
        EXPECT_EQ(command.revision != before, step.rerenders) << step.what;
        EXPECT_EQ(command.cacheKey, label.CacheKey()) << step.what;
    }
    EXPECT_FLOAT_EQ(harness.LastDrawList().texts.at(0).alpha, 0.3f);
}

TEST_F(LabelTest, AScaledParentReRendersTheLabelAtTheScaledSize)
{
    label.SetText("x");
    label.SetFontSize(12);
    harness.Step();
    const auto before = harness.LastDrawList().texts.at(0).revision;
    object.GetTransform().SetLocalScale({ 2, 2, 1 });
    harness.Step();
    // The font size of 12 times the scale of 2: the text is rendered at its final size.
    EXPECT_EQ(harness.LastDrawList().texts.at(0).fontSize, 24);
    EXPECT_NE(harness.LastDrawList().texts.at(0).revision, before);
}

TEST_F(LabelTest, TypewriterRevealsCharactersAndReportsTheEndOnce)
{
    label.SetText("[D53A10]abc[-]def");
    auto& typewriter = object.AddComponent<engine::TypewriterEffect>();
    typewriter.SetCharsPerSecond(10);
    int finished = 0;
    typewriter.SetOnFinished([&] { ++finished; });
    EXPECT_EQ(label.Runs().size(), 0u);
    // At 10 characters per second a frame of 0.1 s reveals one. Two frames show "ab", five in all
    // are still one short of the end, and the sixth completes "abcdef" and fires the callback.
    harness.Step(2, 0.1f);
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_EQ(label.Runs()[0].text, "ab");
    EXPECT_EQ(label.ProcessedText(), "abcdef");
    harness.Step(3, 0.1f);
    EXPECT_EQ(finished, 0);
    harness.Step(1, 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(typewriter.IsActive());
    EXPECT_EQ(label.Runs().back().text, "def");

    typewriter.ResetToBeginning();
    typewriter.Finish();
    // Finishing again without a reset reports nothing, so the count is 2: one for the typed run
    // and one for the first Finish().
    typewriter.Finish();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(label.Runs().size(), 2u);
}

} // namespace
