// The settings area in a real window under a virtual display: the popups drawn by the window's
// renderer, and the window following the window-size switch.
#include "ServicesSceneTestSupport.h"
#include "engine/app/MainLoop.h"
#include "engine/render/IRenderer.h"
#include "ui/GameServicesViewPopup.h"
#include "ui/RankingPopup.h"
#include "ui/ScreenShotPopup.h"
#include "ui/SettingPopup.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
// Set only for the child process that the last test starts; its value is the folder for the
// pictures.
constexpr const char* kShotsVariable = "ORLUMET_WINDOW_SHOTS";

// Drives the world through a list of steps, one every half second, taking pictures of the window.
class Driver : public engine::ILoopClient
{
public:
    using Step = std::function<void(Driver&)>;

    Driver(engine::World& world, fs::path shots, std::vector<Step> steps)
        : m_world(world)
        , m_shots(std::move(shots))
        , m_steps(std::move(steps))
    {
    }

    void Attach(engine::IRenderer& renderer, engine::IAudio& audio) override
    {
        // Kept for Shoot and OutputHeight. The steps run from Tick, once the loop has attached the
        // client.
        m_renderer = &renderer;
        m_world.Attach(renderer, audio);
    }
    void Detach() override { m_world.Detach(); }
    void HandleInput(const engine::InputEvent& event) override { m_world.HandleInput(event); }
    void Tick(float dt) override
    {
        m_world.Tick(dt);
        m_elapsed += dt;
        // Step n is due at 0.5 * (n + 1) seconds: the first at 0.5, the second at 1.0. One tick
        // runs at most one step, so after a slow frame the late steps follow one by one and none
        // is skipped.
        if (m_elapsed >= 0.5f * static_cast<float>(m_next + 1) && m_next < m_steps.size())
            m_steps[m_next++](*this);
    }
    void BuildDrawList(engine::DrawList& list, float aspect) override { m_world.BuildDrawList(list, aspect); }
    // The sixteen steps end after about 8 seconds; the 30 second limit stops a run that hangs
    // behind.
    bool WantsQuit() const override { return m_next >= m_steps.size() || m_elapsed > 30.0f; }

    // Adds the result of the save, so a picture that fails leaves the total short.
    void Shoot(const std::string& name) { m_saved += m_renderer->SaveScreenshot((m_shots / (name + ".png")).string()); }
    void Tap(const std::string& path)
    {
        // A path that is not found is passed over without an error; the missing effect shows in
        // the checks after the loop.
        if (engine::GameObject* object = m_world.Find(path))
        {
            const engine::Vec3 at = object->GetTransform().WorldPosition();
            m_world.HandleInput({ engine::InputEvent::Type::PointerDown, at.x, at.y });
            m_world.HandleInput({ engine::InputEvent::Type::PointerUp, at.x, at.y });
        }
    }
    int OutputHeight() const { return m_renderer->OutputHeight(); }
    std::string LabelText(const std::string& path) const
    {
        const engine::GameObject* object = m_world.Find(path);
        const auto* label = object ? object->GetComponent<engine::UILabel>() : nullptr;
        // A missing object and an object without a label both give an empty text.
        return label ? label->Text() : "";
    }

    // Results gathered by the steps and read by the test after the window has closed.
    int m_saved = 0;
    std::vector<int> m_heights;
    std::string m_fullScreenShown;

private:
    engine::World& m_world;
    fs::path m_shots;
    std::vector<Step> m_steps;
    engine::IRenderer* m_renderer = nullptr;
    float m_elapsed = 0.0f;
    std::size_t m_next = 0;
};

using SettingsWindowTest = ServicesSceneTest;

// Runs inside the virtual display that the test below starts.
TEST_F(SettingsWindowTest, InsideVirtualDisplay)
{
    const char* shots = std::getenv(kShotsVariable);
    if (shots == nullptr)
        GTEST_SKIP() << "runs only inside the virtual display of SettingsWindow.ShowsThePopupsAndFollowsTheWindowSize";
    const std::string setting = PopupPath("SettingPopup");
    // Some steps capture the local path by reference, which holds because RunWindow returns before
    // this function ends. Opening, tapping and taking a picture are separate steps, so each has
    // half a second to show its effect.
    std::vector<Driver::Step> steps = {
        [](Driver&) { Popups().Show<SettingPopup>(true); },
        [](Driver& d) { d.Shoot("window-settings"); },
        [&](Driver& d) { d.Tap(setting + "/btnLicenceCredit"); },
        [](Driver& d) { d.Shoot("window-credits"); },
        [](Driver& d) { d.Tap(PopupPath("SettingDetailPopup") + "/btnClose"); },
        [&](Driver& d)
        {
            // Measured before the tap and again in the next step, when the window has had time to
            // change.
            d.m_heights.push_back(d.OutputHeight());
            d.Tap(setting + "/btnWindowScale"); // 1.5x: as large as the screen allows
        },
        [](Driver& d)
        {
            d.m_heights.push_back(d.OutputHeight());
            d.Shoot("window-settings-larger");
            Popups().Close<SettingPopup>();
            Popups().Show<RankingPopup>(true);
        },
        [](Driver& d) { d.Shoot("window-ranking"); },
        [](Driver& d) { d.Tap(PopupPath("RankingPopup") + "/btnLeaderBoard"); },
        [](Driver& d)
        {
            d.Shoot("window-leaderboards");
            Popups().Close<GameServicesViewPopup>();
        },
        [](Driver& d) { d.Tap(PopupPath("RankingPopup") + "/btnAchievement"); },
        [](Driver& d)
        {
            d.Shoot("window-achievements");
            Popups().Close<GameServicesViewPopup>();
        },
        [](Driver&)
        {
            Popups().Close<RankingPopup>();
            Popups().Show<ScreenShotPopup>(true);
        },
        [](Driver& d) { d.Shoot("window-screenshot"); },
        [](Driver&)
        {
            // What F11 does: full screen without the settings.
            Popups().Close<ScreenShotPopup>();
            // Changes a copy of the current mode, so the window scale chosen earlier is kept.
            auto mode = engine::Application::GetWindowMode();
            mode.fullScreen = true;
            engine::Application::SetWindowMode(mode);
        },
        [&](Driver& d)
        {
            Popups().Show<SettingPopup>(true);
            d.m_fullScreenShown = d.LabelText(setting + "/btnFullScreenLabel");
            d.Tap(setting + "/btnFullScreen"); // and back to a window
        },
    };
    // Signed in, as after the title's start-up, so that the views can open.
    PluginManager::Instance().Init();
    // The harness runs the pump for these frames so that sign-in completes before the window's
    // loop takes over the world.
    harness.Step(5);
    Driver driver(world, shots, std::move(steps));
    engine::WindowOptions options;
    options.title = "SettingsWindowTest";
    options.resourceDir = ORLUMET_RES_DIR;
    options.fontPath = std::string(ORLUMET_RES_DIR) + "/Font/FontKorean.ttf";
    ASSERT_EQ(engine::RunWindow(driver, options), 0);
    // Settings, credits, larger settings, ranking, leaderboards, achievements and screenshot.
    EXPECT_EQ(driver.m_saved, 7);
    ASSERT_EQ(driver.m_heights.size(), 2u);
    EXPECT_EQ(driver.m_heights[0], 800);
    // Asks only for growth: 1.5 times 800 would be 1200, but the screen may allow less.
    EXPECT_GT(driver.m_heights[1], 800);
    EXPECT_EQ(Registry().settingWindowScale(), 1.5f);
    EXPECT_EQ(driver.m_fullScreenShown, Text("On")); // the settings took F11's word
    EXPECT_FALSE(Registry().settingFullScreen());
    EXPECT_FALSE(engine::Application::GetWindowMode().fullScreen);
}

TEST(SettingsWindow, ShowsThePopupsAndFollowsTheWindowSize)
{
    // The shell looks for the program first, so a machine without it skips the test and does not
    // fail it.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb is not installed";
    const char* wanted = std::getenv("ORLUMET_SCREENSHOT_DIR");
    // An empty variable counts as unset. The process number keeps the temporary folders of
    // parallel runs apart.
    const fs::path shots = wanted && *wanted
        ? fs::path(wanted)
        : fs::temp_directory_path() / ("settings-window-" + std::to_string(::getpid()));
    fs::create_directories(shots);
    const fs::path output = shots / "output.txt";
    // The X and GL libraries keep a few bytes to the end of the process: not ours to check.
    const std::string command
        = std::string("xvfb-run -a -s '-screen 0 1024x1400x24' env SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 ")
        + kShotsVariable + "='" + shots.string() + "' '" + fs::read_symlink("/proc/self/exe").string()
        + "' --gtest_filter=SettingsWindowTest.InsideVirtualDisplay > '" + output.string() + "' 2>&1";
    // Starts this same test binary again with the filter set to the one test above, and waits for
    // it. Quotes around the paths let them contain spaces.
    const int status = std::system(command.c_str());
    std::ifstream in(output);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << text;
    // A skipped test also exits with 0, so the status alone is not enough: the output must say
    // that one test passed.
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
    for (const char* name : { "window-settings", "window-credits", "window-ranking", "window-leaderboards",
             "window-achievements", "window-screenshot" })
        EXPECT_TRUE(fs::exists(shots / (std::string(name) + ".png"))) << name;
    // Only the temporary folder is removed; a folder named by the variable keeps its pictures and
    // the output.
    if (!(wanted && *wanted))
        fs::remove_all(shots);
}

} // namespace
