/*
 * Checks widgets through a harness that steps the world, sends pointer events and exposes the last
 * draw list; sizes, draw commands, clicks and layout are compared with numbers worked out by hand.
 * A shared fixture loads a small atlas and builds buttons that record their names when clicked.
 * The camera and audio tests stand apart: they make their own harness, one with a fixed output
 * size, the other with a temporary resource folder holding a generated sound.
 */
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/testing/Harness.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using engine::GameObject;

// The tests below compute from these numbers: "Desk" is 28 by 14 for the size and aspect checks,
// and "Panel" has borders of 5 for slicing, so a change here changes expected values there.
constexpr const char* kAtlas = R"({"image": "Office.png", "sprites": {
    "Desk": {"x": 0, "y": 0, "w": 28, "h": 14},
    "Panel": {"x": 30, "y": 0, "w": 15, "h": 15, "border": [5, 5, 5, 5]},
    "BtnOk": {"x": 0, "y": 20, "w": 20, "h": 10},
    "BtnOkPress": {"x": 0, "y": 30, "w": 20, "h": 10}}})";

class WidgetTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no test of this fixture runs without
    // its atlas.
    void SetUp() override { ASSERT_TRUE(world.AddAtlasJson("Office", kAtlas)); }

    GameObject& Button(const std::string& name, float x, float y, int size, GameObject* parent = nullptr)
    {
        GameObject& object = world.CreateObject(name, parent);
        object.GetTransform().SetLocalPosition({ x, y, 0 });
        auto& sprite = object.AddComponent<engine::UISprite>();
        sprite.SetSpriteName("BtnOk");
        sprite.SetSize(size, size);
        object.AddComponent<engine::BoxCollider>();
        // The name is captured by value, because the click comes after this call has returned and
        // the caller's string may be gone.
        object.AddComponent<engine::UIButton>().SetOnClick([this, name] { clicks.push_back(name); });
        return object;
    }

    engine::Harness harness;
    engine::World& world = harness.GetWorld();
    std::vector<std::string> clicks;
};

TEST_F(WidgetTest, SpriteSizesToItsPictureAndKeepsTheAspect)
{
    auto& sprite = world.CreateObject("Desk").AddComponent<engine::UISprite>();
    sprite.SetSpriteName("Desk");
    // At 5 units per picture pixel, 28 x 14 becomes 140 x 70. The aspect stays free until it is
    // set below; then the height follows the width at 2 to 1, so 56 gives 28.
    sprite.SizeToPicture(5.0f);
    EXPECT_EQ(sprite.Width(), 140);
    EXPECT_EQ(sprite.Height(), 70);
    EXPECT_EQ(sprite.KeepAspectRatio(), engine::AspectRatioSource::Free);
    sprite.SetKeepAspectRatio(engine::AspectRatioSource::BasedOnWidth);
    sprite.SetWidth(56);
    EXPECT_EQ(sprite.Height(), 28);
    EXPECT_EQ(sprite.AtlasName(), "Office");
    EXPECT_TRUE(sprite.HasSprite("BtnOkPress"));
}

TEST_F(WidgetTest, SpriteCommandsCarryTheAtlasRectSliceFillAndInheritedAlpha)
{
    GameObject& parent = world.CreateObject("Parent");
    parent.AddComponent<engine::UIPanel>().SetAlpha(0.5f);
    parent.GetTransform().SetLocalPosition({ 100, 50, 0 });
    parent.GetTransform().SetLocalScale({ 2, 2, 1 });
    auto& sprite = parent.AddChild("Panel").AddComponent<engine::UISprite>();
    sprite.SetSpriteName("Panel");
    sprite.SetSliced(true);
    sprite.SetBorderScale(5.0f);
    sprite.SetSize(60, 40);
    sprite.SetFillAmount(0.25f);
    // The parent's scale applies to offset and size alike: centre x is 100 + 10 * 2 = 120 and the
    // width is 60 * 2 = 120.
    sprite.GetTransform().SetLocalPosition({ 10, 0, 0 });
    harness.Step();
    ASSERT_EQ(harness.LastDrawList().sprites.size(), 1u);
    const auto& c = harness.LastDrawList().sprites[0];
    EXPECT_EQ(c.source, (engine::IntRect { 30, 0, 15, 15 }));
    EXPECT_EQ(c.border, (engine::Border { 5, 5, 5, 5 }));
    EXPECT_FLOAT_EQ(c.borderScale, 10.0f); // 5 per art pixel, times the parent's scale
    EXPECT_FLOAT_EQ(c.centerX, 120.0f);
    EXPECT_FLOAT_EQ(c.width, 120.0f);
    EXPECT_FLOAT_EQ(c.color.a, 0.5f);
    EXPECT_FLOAT_EQ(c.fillAmount, 0.25f);
}

TEST_F(WidgetTest, AMissingSpriteDrawsThePlaceholderAndWarnsOncePerName)
{
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i)
    {
        auto& sprite = world.CreateObject("Missing").AddComponent<engine::UISprite>();
        sprite.SetSpriteName("NoSuchSprite");
        EXPECT_TRUE(sprite.IsMissing());
    }
    // Four sprites share two distinct missing names, so two warnings are expected, yet all four
    // are still drawn.
    world.CreateObject("Other").AddComponent<engine::UISprite>().SetSpriteName("AnotherMissing");
    harness.Step();
    EXPECT_EQ(log.Warnings().size(), 2u);
    ASSERT_EQ(harness.LastDrawList().sprites.size(), 4u);
    EXPECT_EQ(harness.LastDrawList().sprites[0].texture, engine::kNoTexture);
}

// Animations size their sprite to its picture at every frame: a missing one must not grow.
TEST_F(WidgetTest, AMissingSpriteSizedToItsPictureKeepsItsSize)
{
    auto& sprite = world.CreateObject("Missing").AddComponent<engine::UISprite>();
    sprite.SetSpriteName("NoSuchSprite");
    sprite.SetSize(40, 30);
    // If the current size passed for the picture's, three calls at scale 5 would turn a width of
    // 40 into 5000.
    for (int frame = 0; frame < 3; ++frame)
        sprite.SizeToPicture(5.0f);
    EXPECT_EQ(sprite.Width(), 40);
    EXPECT_EQ(sprite.Height(), 30);
}

TEST_F(WidgetTest, ATapGoesToTheTopmostEnabledCollider)
{
    // Positions are centres: "under" spans x from -50 to 50 and "over" from -30 to 70, so x = 10
    // lies in both.
    GameObject& under = Button("under", 0, 0, 100);
    GameObject& over = Button("over", 20, 0, 100); // added later: drawn over
    harness.TapAt(10, 0);
    EXPECT_EQ(clicks, (std::vector<std::string> { "over" }));

    over.GetComponent<engine::BoxCollider>()->SetEnabled(false);
    harness.TapAt(10, 0);
    over.GetComponent<engine::BoxCollider>()->SetEnabled(true);
    under.GetTransform().SetDepth(1); // an explicit depth lifts it over its sibling
    harness.TapAt(10, 0);
    over.SetActive(false);
    under.GetTransform().SetDepth(0);
    harness.TapAt(60, 0); // only the hidden one covers this point
    EXPECT_EQ(clicks, (std::vector<std::string> { "over", "under", "under" }));

    GameObject& child = Button("child", 0, 0, 20, &under); // children are over their parent
    harness.TapAt(0, 0);
    EXPECT_EQ(clicks.back(), "child");
    // An object drawn later covers the deeper children of one drawn before it.
    over.SetActive(true);
    over.GetTransform().SetDepth(1);
    // x = 5 lies in all three; depth 1 puts "over" above "under" and the child that belongs to it.
    harness.TapAt(5, 0);
    EXPECT_EQ(clicks.back(), "over");
    (void)child;
}

TEST_F(WidgetTest, AClickNeedsTheReleaseOnTheSameCollider)
{
    Button("a", -100, 0, 50);
    Button("b", 100, 0, 50);
    // The press lands on "a" and the release on "b", so neither counts as clicked.
    harness.Send({ engine::InputEvent::Type::PointerDown, -100, 0 });
    harness.Send({ engine::InputEvent::Type::PointerUp, 100, 0 });
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WidgetTest, ButtonShowsItsPressedFaceAndIgnoresThePointerWhenDisabled)
{
    GameObject& object = Button("ok", 0, 0, 100);
    auto& button = *object.GetComponent<engine::UIButton>();
    auto& sprite = *object.GetComponent<engine::UISprite>();
    button.SetPressedSprite("BtnOkPress");
    std::vector<bool> presses;
    button.SetOnPress([&](bool p) { presses.push_back(p); });

    harness.Send({ engine::InputEvent::Type::PointerDown, 0, 0 });
    EXPECT_EQ(sprite.SpriteName(), "BtnOkPress");
    harness.Send({ engine::InputEvent::Type::PointerUp, 0, 0 });
    EXPECT_EQ(sprite.SpriteName(), "BtnOk");
    EXPECT_EQ(presses, (std::vector<bool> { true, false }));

    button.SetIsEnabled(false);
    EXPECT_EQ(sprite.GetColor(), button.DisabledColor());
    harness.TapAt(0, 0);
    // The single "ok" comes from the press and release above; the tap on the disabled button adds
    // none.
    EXPECT_EQ(clicks, (std::vector<std::string> { "ok" }));
    button.SetIsEnabled(true);
    EXPECT_EQ(sprite.GetColor(), (engine::Color { 1, 1, 1, 1 }));
}

TEST_F(WidgetTest, GridLaysOutActiveChildrenInCells)
{
    GameObject& grid = world.CreateObject("Grid");
    auto& layout = grid.AddComponent<engine::UIGrid>();
    layout.SetCellSize(100, 50);
    layout.SetMaxPerLine(3);
    for (int i = 0; i < 5; ++i)
        grid.AddChild("cell" + std::to_string(i));
    // An inactive child takes no cell: children 0, 2, 3 and 4 fill cells 0 to 3, and with three
    // per line child 4 starts the second row, 50 below.
    grid.Child(1).SetActive(false);
    harness.Step(); // Start repositions
    EXPECT_EQ(grid.Child(0).GetTransform().LocalPosition(), (engine::Vec3 { 0, 0, 0 }));
    EXPECT_EQ(grid.Child(2).GetTransform().LocalPosition(), (engine::Vec3 { 100, 0, 0 }));
    EXPECT_EQ(grid.Child(4).GetTransform().LocalPosition(), (engine::Vec3 { 0, -50, 0 }));
}

TEST_F(WidgetTest, ProgressBarSetsTheFillOfItsForeground)
{
    GameObject& bar = world.CreateObject("Bar");
    auto& fg = bar.AddChild("Fg").AddComponent<engine::UISprite>();
    auto& progress = bar.AddComponent<engine::UIProgressBar>();
    progress.SetForeground(&fg);
    // A value above 1 fills the bar and no more.
    progress.SetValue(1.5f);
    EXPECT_FLOAT_EQ(fg.FillAmount(), 1.0f);
    progress.SetValue(0.4f);
    EXPECT_FLOAT_EQ(fg.FillAmount(), 0.4f);
}

TEST(Camera, TallerOutputsShowMoreWorldAndWiderOnesLetterbox)
{
    struct Case
    {
        float aspect; // height / width
        float viewHeight;
    };
    // Up to 1280 / 720 the view height stays 1280; taller outputs keep the width of 720 instead,
    // so aspect 2 gives 720 * 2 = 1440.
    const Case cases[]
        = { { 1280.0f / 720.0f, 1280.0f }, { 2.0f, 1440.0f }, { 800.0f / 450.0f, 1280.0f }, { 1.0f, 1280.0f } };
    for (const auto& c : cases)
        EXPECT_NEAR(engine::Camera::FrameRuleViewHeight(c.aspect), c.viewHeight, 0.01f) << c.aspect;

    engine::HarnessOptions options;
    options.width = 450;
    options.height = 800;
    engine::Harness harness(std::move(options));
    auto& camera = harness.GetWorld().CreateObject("Camera").AddComponent<engine::Camera>();
    camera.GetTransform().SetLocalPosition({ 0, 100, 0 });
    camera.SetOrthographicSize(1280.0f / 800.0f); // the game's screen ratio for 450 x 800
    harness.Step();
    EXPECT_FLOAT_EQ(harness.LastDrawList().viewHeight, 1280.0f);
    EXPECT_FLOAT_EQ(harness.LastDrawList().viewCenterY, 100.0f);
}

// A silent 0.1 s WAV (8 kHz, 8 bit, mono) in a resource folder of the test's own.
std::string MakeResourceDirWithClip()
{
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("orlumet_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir / "audio");
    std::ofstream out(dir / "audio" / "Beep.wav", std::ios::binary);
    // Copies the bytes as they lie in memory, which gives the little-endian order WAV needs on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t samples = 800;
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format
    // chunk, 8 for the data header and 800 samples make 836.
    u32(36 + samples);
    out << "WAVEfmt ";
    u32(16);
    // PCM, one channel, then 8000 samples and 8000 bytes a second, since a sample is a single byte
    // of 8 bits.
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    out << "data";
    u32(samples);
    // Eight-bit WAV samples are unsigned, so silence is the middle value 0x80, not zero.
    out << std::string(samples, static_cast<char>(0x80));
    // The stream closes as it goes out of scope here, so its buffered bytes are written before the
    // caller opens the file.
    return dir.string();
}

TEST(AudioSource, PlaysItsClipOnTheNullBackend)
{
    const std::string res = MakeResourceDirWithClip();
    engine::HarnessOptions options;
    options.resourceDir = res;
    engine::Harness harness(std::move(options));
    GameObject& object = harness.GetWorld().CreateObject("Sound");
    auto& source = object.AddComponent<engine::AudioSource>();
    engine::LogCapture log;
    // A clip that cannot be found leaves the source empty, and Play then starts nothing.
    source.SetClip("Sound/Effect/NoSuchClip");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.HasClip());

    // The name is relative to the resource folder and leaves out the extension.
    source.SetClip("audio/Beep");
    ASSERT_TRUE(source.HasClip());
    EXPECT_NEAR(source.ClipLength(), 0.1f, 1e-3f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // This passes 0.2 s, twice the clip's length; the looping source below must outlast the same
    // time.
    harness.Step(10, 0.02f);
    EXPECT_FALSE(source.IsPlaying()); // a clip that is not looping ends

    source.SetLoop(true);
    source.Play();
    harness.Step(10, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    // The loop takes its backend back: the source's voice went with it, nothing dangles.
    object.SetActive(true);
    auto loopAudio = engine::CreateNullAudio(res);
    harness.GetWorld().Attach(harness.Renderer(), *loopAudio);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Detach has to come before the reset: the world was given a reference to this backend and
    // must let go of it before it is destroyed. The source is then asked once more with no backend
    // left.
    harness.GetWorld().Detach();
    loopAudio.reset();
    EXPECT_FALSE(source.IsPlaying());
    std::filesystem::remove_all(res);
}

} // namespace
