/*
 * Runs the sprite and sound gallery without a window, on a throwaway resource folder built for
 * each test. Start attaches a gallery to a null renderer and null audio; Tap and HandleInput feed
 * it input, and Frame advances time and rebuilds the draw list that Shows searches. The last tests
 * launch the real program instead and judge it by its exit code.
 */
#include "engine/audio/IAudio.h"
#include "engine/render/IRenderer.h"
#include "engine/tools/Gallery.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using namespace engine;
namespace fs = std::filesystem;

// A resource folder with the fixture atlas, the font and one silent clip.
class GalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder;
        // TearDown frees the name for the next test.
        m_res = fs::temp_directory_path() / ("gallery-test-" + std::to_string(::getpid()));
        fs::create_directories(m_res / "Font");
        fs::create_directories(m_res / "Sound" / "Music");
        fs::copy(fs::path(ORLUMET_TEST_FIXTURES) / "engine" / "atlas", m_res / "atlas");
        fs::copy_file(fs::path(ORLUMET_RES_DIR) / "Font" / "FontKorean.ttf", m_res / "Font" / "FontKorean.ttf");
        std::ofstream wav(m_res / "Sound" / "Music" / "Title.wav", std::ios::binary);
        const char header[] = "RIFF\x2c\x1f\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0"
                              "data\xa0\x0f\0\0";
        // The header holds zero bytes, so it is written by length; the subtracted one is the
        // literal's own terminating zero.
        wav.write(header, sizeof header - 1);
        wav << std::string(0xfa0, '\0'); // a quarter of a second at 8 kHz
    }
    void TearDown() override { fs::remove_all(m_res); }

    // The first frame takes no time: it only fills the draw list, so a test can look at the page
    // before anything moves.
    void Start(const fs::path& res)
    {
        m_audio = CreateNullAudio(res.string());
        m_gallery = std::make_unique<Gallery>(res.string());
        m_gallery->Attach(*m_renderer, *m_audio);
        Frame(0.0f);
    }

    // Audio advances before the gallery, and the list is built last, so it shows the state after
    // this step.
    void Frame(float dt)
    {
        m_audio->Update(dt);
        m_gallery->Tick(dt);
        m_list.Clear();
        m_gallery->BuildDrawList(m_list, 1280.0f / 720.0f);
        m_renderer->Draw(m_list);
    }

    // Presses and releases at the middle of the rectangle, then redraws with no time passed, so an
    // animation still stands at its first frame.
    void Tap(const RectF& r)
    {
        m_gallery->HandleInput({ InputEvent::Type::PointerDown, r.x + r.w / 2, r.y + r.h / 2 });
        m_gallery->HandleInput({ InputEvent::Type::PointerUp, r.x + r.w / 2, r.y + r.h / 2 });
        Frame(0.0f);
    }

    // Looks at each run by itself: words split over two runs are not found. It sees the last built
    // list, so a Frame must follow the input.
    bool Shows(const std::string& part) const
    {
        for (const auto& text : m_list.texts)
            for (const auto& run : text.runs)
                if (run.text.find(part) != std::string::npos)
                    return true;
        return false;
    }

    // Members are destroyed in reverse order, so the gallery goes before the audio and the
    // renderer it was attached to.
    fs::path m_res;
    std::unique_ptr<IRenderer> m_renderer = CreateNullRenderer();
    std::unique_ptr<IAudio> m_audio;
    std::unique_ptr<Gallery> m_gallery;
    DrawList m_list;
};

TEST_F(GalleryTest, TapShowsASpriteWhoseFramesAnimateAndBackClosesIt)
{
    Start(m_res);
    ASSERT_EQ(m_gallery->Sprites(), (std::vector<std::string> { "Panel", "Red", "Walk_1", "Walk_2" }));
    Tap(m_gallery->SpriteCell(2));
    EXPECT_EQ(m_gallery->OpenSprite(), "Walk_1");
    EXPECT_TRUE(Shows("frame 1/2"));
    // Each step of 0.3 s moves on by one frame, and the second wraps round from Walk_2 to Walk_1.
    Frame(0.3f);
    EXPECT_EQ(m_gallery->ShownFrame(), "Walk_2");
    Frame(0.3f);
    EXPECT_EQ(m_gallery->ShownFrame(), "Walk_1");

    m_gallery->HandleInput({ InputEvent::Type::Back });
    EXPECT_EQ(m_gallery->OpenSprite(), "");
    m_gallery->HandleInput({ InputEvent::Type::Back }); // nothing left to close: harmless
    Frame(0.0f);
    EXPECT_EQ(m_gallery->CurrentPage(), Gallery::Page::Sprites);
    EXPECT_FALSE(m_gallery->WantsQuit());

    Tap(m_gallery->SpriteCell(1));
    // Red has no numbered frames, so even a whole second leaves the same picture.
    Frame(1.0f);
    EXPECT_EQ(m_gallery->ShownFrame(), "Red");
    Tap(m_gallery->SpriteCell(0)); // a tap anywhere closes it too
    EXPECT_EQ(m_gallery->OpenSprite(), "");

    m_gallery->HandleInput({ InputEvent::Type::Quit });
    EXPECT_TRUE(m_gallery->WantsQuit());
}

TEST_F(GalleryTest, SoundsPlayOnTap)
{
    Start(m_res);
    Tap(m_gallery->PageTab(Gallery::Page::Sounds));
    EXPECT_EQ(m_gallery->CurrentPage(), Gallery::Page::Sounds);
    ASSERT_EQ(m_gallery->Sounds(), std::vector<std::string> { "Sound/Music/Title" });
    Tap(m_gallery->SoundRow(0));
    EXPECT_EQ(m_gallery->PlayingSound(), 0);
    EXPECT_TRUE(Shows("250 ms"));
    // 0.3 s outlasts the 0.25 s clip, and -1 means that nothing plays.
    Frame(0.3f);
    EXPECT_EQ(m_gallery->PlayingSound(), -1);
}

TEST_F(GalleryTest, DragScrollsTheGridWithoutTapping)
{
    const fs::path many = m_res / "many";
    fs::create_directories(many / "atlas");
    std::ofstream json(many / "atlas" / "Many.json");
    json << "{\"sprites\": {";
    // Forty sprites, S0 to S39, share one 4 by 4 rectangle of a page whose picture is never
    // written.
    for (int i = 0; i < 40; ++i)
        json << (i ? "," : "") << "\"S" << i << "\": {\"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4}";
    json << "}}";
    // Closed before Start, so the buffered text is in the file when the gallery reads it.
    json.close();
    Start(many);
    const RectF before = m_gallery->SpriteCell(0);
    m_gallery->HandleInput({ InputEvent::Type::PointerDown, before.x + 10, before.y + 10 });
    m_gallery->HandleInput({ InputEvent::Type::PointerMove, before.x + 10, before.y + 160 });
    m_gallery->HandleInput({ InputEvent::Type::PointerMove, before.x + 10, before.y + 310 });
    m_gallery->HandleInput({ InputEvent::Type::PointerUp, before.x + 10, before.y + 310 });
    Frame(0.0f);
    // The grid follows the pointer one to one: from +10 to +310 is 300. The release ends a drag,
    // so it opens no sprite.
    EXPECT_FLOAT_EQ(m_gallery->SpriteCell(0).y, before.y + 300);
    EXPECT_EQ(m_gallery->OpenSprite(), "");
    // The picture of a missing page is the placeholder, never a crash.
    EXPECT_FALSE(m_list.sprites.empty());
}

TEST_F(GalleryTest, SaysSoWhenThereAreNoAtlases)
{
    const fs::path empty = m_res / "empty";
    fs::create_directories(empty);
    Start(empty);
    EXPECT_TRUE(m_gallery->Sprites().empty());
    EXPECT_TRUE(Shows("No atlases"));
    Tap(m_gallery->PageTab(Gallery::Page::Sounds));
    EXPECT_TRUE(Shows("No sounds"));
}

// Returns the program's exit code, or -1 when the shell did not exit normally. The binary's path
// is quoted here, but paths within the arguments must be quoted by the caller.
int RunOrlumet(const std::string& arguments)
{
    const std::string command = std::string("\"") + ORLUMET_BINARY + "\" " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(GalleryTest, HeadlessRunWritesAPictureOfTheGallery)
{
    const fs::path shot = m_res / "g.png";
    EXPECT_EQ(RunOrlumet("gallery --res-dir \"" + m_res.string() + "\" --headless --frames 5 --screenshot \""
                  + shot.string() + "\""),
        0);
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 1000u);
    // The game itself needs its tables: a resource folder of pictures alone is bad input.
    EXPECT_EQ(RunOrlumet("--data-dir \"" + (m_res / "data").string() + "\" --res-dir \"" + m_res.string()
                  + "\" --headless --frames 2 --scene 0"),
        2);
}

TEST_F(GalleryTest, BadArgumentsAreAUsageError)
{
    // Each row breaks one command line in its own way, and all must exit with 2, the code that bad
    // input gives as well.
    for (const char* arguments : { "--frames 3", "--headless --frames 0", "--headless --scene 9",
             "gallery --screenshot x.png", "gallery --headless --frames x", "--no-such-option" })
        EXPECT_EQ(RunOrlumet(arguments), 2) << arguments;
}

} // namespace
