#include "engine/app/MainLoop.h"
#include "engine/audio/IAudio.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Viewport.h"
#include "engine/tools/Gallery.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace
{

using namespace engine;
namespace fs = std::filesystem;

constexpr const char* kResVariable = "ORLUMET_WINDOW_TEST_RES";
constexpr const char* kTitle = "GalleryWindowTest";

// Passes everything on to the gallery and writes down what it showed after each event.
class Recorder : public ILoopClient
{
public:
    explicit Recorder(const std::string& res)
        : m_gallery(res)
        , m_shot((fs::path(res) / "window.png").string())
    {
    }

    void Attach(IRenderer& renderer, IAudio& audio) override
    {
        m_renderer = &renderer;
        m_gallery.Attach(renderer, audio);
    }
    void Detach() override { m_gallery.Detach(); }
    void HandleInput(const InputEvent& event) override
    {
        m_gallery.HandleInput(event);
        m_log.emplace_back(event.type, m_gallery.OpenSprite());
    }
    void Tick(float dt) override
    {
        // A picture of the window itself, once the sprite has been drawn open.
        if (!m_saved && m_wasOpen && !m_gallery.OpenSprite().empty())
            m_saved = m_renderer->SaveScreenshot(m_shot);
        m_wasOpen = !m_gallery.OpenSprite().empty();
        m_gallery.Tick(dt);
        m_elapsed += dt;
    }
    void BuildDrawList(DrawList& list, float aspect) override { m_gallery.BuildDrawList(list, aspect); }
    // A driver that never closes the window must not hang the test.
    bool WantsQuit() const override { return m_gallery.WantsQuit() || m_elapsed > 20.0f; }

    Gallery m_gallery;
    std::string m_shot;
    IRenderer* m_renderer = nullptr;
    std::vector<std::pair<InputEvent::Type, std::string>> m_log;
    float m_elapsed = 0.0f;
    bool m_saved = false;
    bool m_wasOpen = false;
};

// Runs inside the virtual display that the test below starts.
TEST(Window, InsideVirtualDisplay)
{
    const char* res = std::getenv(kResVariable);
    if (res == nullptr)
        GTEST_SKIP() << "runs only inside the virtual display of Window.GalleryOpensClicksAndCloses";

    // Where the sprite "Red" lies in the 450 x 800 window.
    Gallery layout(res);
    auto null = CreateNullRenderer(450, 800);
    auto silent = CreateNullAudio(res);
    layout.Attach(*null, *silent);
    DrawList list;
    layout.BuildDrawList(list, 800.0f / 450.0f);
    const RectF cell = layout.SpriteCell(1);
    ASSERT_EQ(layout.Sprites()[1], "Red");
    const Viewport view = Viewport::Fit(450, 800, 0, 0, list.viewHeight);
    const int x = static_cast<int>(std::lround(view.WorldToPixelX(cell.x + cell.w / 2)));
    const int y = static_cast<int>(std::lround(view.WorldToPixelY(cell.y + cell.h / 2)));
    layout.Detach();

    // Under Xvfb no window manager runs: click and focus, never activate. SIGTERM is how a
    // desktop closes the window here; it reaches the loop as SDL_QUIT like the close button.
    const std::string driver = std::string("(W=$(xdotool search --sync --name '^") + kTitle + "$' | head -n1); "
        + "sleep 1; xdotool mousemove --window $W " + std::to_string(x) + " " + std::to_string(y)
        + " click 1; sleep 0.5; xdotool windowfocus $W; sleep 0.3; xdotool key Escape; sleep 0.5; kill -TERM "
        + std::to_string(::getpid()) + ") >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(driver.c_str()), 0);

    WindowOptions options;
    options.title = kTitle;
    options.resourceDir = res;
    options.fontPath = (fs::path(res) / "Font" / "FontKorean.ttf").string();
    Recorder client(res);
    EXPECT_EQ(RunWindow(client, options), 0);

    const auto& log = client.m_log;
    const auto opened = std::find_if(log.begin(), log.end(),
        [](const auto& e) { return e.first == InputEvent::Type::PointerUp && e.second == "Red"; });
    ASSERT_NE(opened, log.end()) << "the click did not open the sprite under it";
    const auto back = std::find_if(opened, log.end(), [](const auto& e) { return e.first == InputEvent::Type::Back; });
    ASSERT_NE(back, log.end()) << "Escape did not arrive";
    EXPECT_EQ(back->second, "");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().first, InputEvent::Type::Quit);
    EXPECT_TRUE(client.m_saved);
}

TEST(Window, GalleryOpensClicksAndCloses)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    const fs::path res = fs::temp_directory_path() / ("window-test-" + std::to_string(::getpid()));
    fs::create_directories(res / "Font");
    fs::copy(fs::path(ORLUMET_TEST_FIXTURES) / "engine" / "atlas", res / "atlas");
    fs::copy_file(fs::path(ORLUMET_RES_DIR) / "Font" / "FontKorean.ttf", res / "Font" / "FontKorean.ttf");
    const fs::path output = res / "output.txt";
    // The X and GL libraries keep a few bytes to the end of the process: not ours to check.
    const std::string command
        = std::string("xvfb-run -a -s '-screen 0 1024x900x24' env SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 ")
        + kResVariable + "='" + res.string() + "' '" + fs::read_symlink("/proc/self/exe").string()
        + "' --gtest_filter=Window.InsideVirtualDisplay > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(output);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
    EXPECT_EQ(text.find("SKIPPED"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(res / "window.png"));
    fs::remove_all(res);
}

} // namespace
