// The office in a real window under Xvfb, its first scene there: the whole office from bar to
// bar, and the bottom bar's four screens, which xdotool clicks open. The window's own pixels are
// written out once each screen has been open a moment.
#include "core/GameManager.h"
#include "core/GuardedKeyStore.h"
#include "core/TextLookup.h"
#include "core/XMLManager.h"
#include "engine/Clock.h"
#include "engine/Paths.h"
#include "engine/app/MainLoop.h"
#include "engine/render/Viewport.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/World.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "office/MessageManager.h"
#include "office/UpdateManager.h"
#include "platform/LocalizeManager.h"
#include "scenes/GameMainScene.h"
#include "ui/UIBottom.h"
#include "uikit/PopupManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// Works in two processes. The outer test starts this same binary again under a virtual display,
// filtered to the inner test, and passes the picture folder in this variable; without it the inner
// test skips itself. The inner test builds the office, adds a WindowDirector and launches a
// background shell that clicks and presses Escape while the window loop runs. The director watches
// the open popup frame by frame, saves the pictures and asks to quit. The outer test then judges
// the exit status, the printed result and the files.
constexpr const char* kShotsVariable = "ORLUMET_BOTTOM_WINDOW_SHOTS";
// The driver finds the window by this title as an anchored pattern inside single quotes, so it
// must stay free of quotes and pattern characters.
constexpr const char* kTitle = "BottomBarWindowTest";
// The size goes both to the window and to the viewport that places the clicks; if the two
// differed, the clicks would miss the buttons.
constexpr int kWidth = 450;
constexpr int kHeight = 800;
const char* const kButtons[] = { "btnAdventure", "btnUpgrade", "btnCollection", "btnPartTimeJob" };

// A picture of each screen once it has been open for half a second; the office runs the rest.
class WindowDirector : public engine::Component
{
public:
    std::string dir;
    std::vector<std::string> shots;
    float elapsed = 0.0f;
    // Whether the office filled the window, bars included, before the first click.
    std::optional<bool> officeInWindow;

    void Update() override
    {
        // Unscaled, so the timers do not depend on how fast game time runs while a popup holds the
        // office.
        const float dt = GetWorld().GetTime().UnscaledDeltaTime();
        elapsed += dt;
        // Runs once, as the optional is filled from then on. One second falls before the driver's
        // first click, which waits 1.5 seconds after finding the window.
        if (!officeInWindow && elapsed > 1.0f)
        {
            officeInWindow = OfficeInWindow();
            GetWorld().Renderer().SaveScreenshot((fs::path(dir) / "Office.png").string());
        }
        PopupManager& popups = PopupManager::Instance();
        // The driver opens one screen at a time, so the first entry names it.
        const std::string open = popups.GetCurrentPopupCount() > 0 ? popups.m_popupList.begin()->first : "";
        if (open != m_open)
        {
            m_open = open;
            m_openFor = 0.0f;
        }
        m_openFor += dt;
        // Comparing with the last shot keeps a screen that stays open from being saved again on
        // every later frame.
        if (!open.empty() && m_openFor > 0.5f && (shots.empty() || shots.back() != open))
        {
            shots.push_back(open);
            GetWorld().Renderer().SaveScreenshot((fs::path(dir) / (open + ".png")).string());
        }
        // The time limit ends the run when a click misses; the list of shots is then too short and
        // the test fails instead of hanging.
        if (shots.size() == 4 || elapsed > 30.0f)
            GetWorld().RequestQuit();
    }

private:
    // The top and bottom rows of the window show the bars, not the black of an empty band.
    bool OfficeInWindow() const
    {
        const engine::Picture picture = GetWorld().CaptureScreen();
        if (picture.Empty())
            return false;
        const auto drawn = [&](int row)
        {
            const auto begin = picture.argb.begin() + static_cast<std::ptrdiff_t>(row) * picture.width;
            // The mask drops the alpha byte, so opaque black, 0xFF000000, counts as empty. One
            // coloured pixel is enough for a row.
            return std::any_of(begin, begin + picture.width, [](std::uint32_t p) { return (p & 0xFFFFFFu) != 0; });
        };
        return drawn(0) && drawn(picture.height - 1);
    }

    std::string m_open;
    float m_openFor = 0.0f;
};

TEST(BottomWindow, InsideVirtualDisplay)
{
    const char* shots = std::getenv(kShotsVariable);
    if (shots == nullptr)
        GTEST_SKIP() << "runs only inside the virtual display of BottomWindow.FourScreensInAWindow";
    engine::World::ResetInstance();
    engine::World& world = engine::World::Instance();
    ASSERT_TRUE(world.LoadAtlases((fs::path(ORLUMET_RES_DIR) / "atlas").string()));
    engine::Paths::SetResourceDir(ORLUMET_RES_DIR);
    engine::Paths::SetDataDir(shots);
    LocalizeManager& texts = LocalizeManager::Instance();
    texts.SetLanguage(LocalizeManager::Language::English);
    texts.Init();
    texts.LoadLocalization();
    ASSERT_TRUE(XMLManager::Instance().Init().ok());
    // Set before the load below, so the player starts from an empty store in memory and no save on
    // disk is read or written.
    GuardedKeyStore::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
    GameManager& gm = GameManager::Instance();
    gm.LoadDataFromLocal();
    ASSERT_NE(gm.myPlayerInfo, nullptr);
    // A deputy general manager with a little money and an ending not looked at yet.
    gm.myPlayerInfo->AddGrade(5);
    gm.myPlayerInfo->AddMoney(4000);
    gm.AddMyRetirement(3, true);
    // An unseen tutorial would open over its screen and could be taken for a screen of its own.
    for (int tutorial = 1; tutorial <= 12; ++tutorial)
        gm.SetTutorialCheck(tutorial, true);
    RegisterGameMainScene();
    ASSERT_TRUE(world.LoadScene(static_cast<int>(eSceneType::GameMain)));
    world.Tick(1.0f / 60.0f);
    auto& director = world.CreateObject("Director").AddComponent<WindowDirector>();
    // Must be filled before the next frame, because Update saves its pictures below it.
    director.dir = shots;

    // Each bar button, clicked in turn; Escape closes its screen before the next.
    std::string driver = std::string("(W=$(xdotool search --sync --name '^") + kTitle + "$' | head -n1); sleep 1.5; ";
    const engine::Viewport view = engine::Viewport::Fit(kWidth, kHeight, 0, 0, 1280.0f);
    for (int i = 0; i < 4; ++i)
    {
        // The four buttons stand 180 units apart around the middle: -270, -90, 90 and 270, then
        // turned into window pixels.
        const int x = static_cast<int>(std::lround(view.WorldToPixelX((i - 1.5f) * 180.0f)));
        const int y = static_cast<int>(std::lround(view.WorldToPixelY(UIBottom::kBarY)));
        // The 1.2 seconds leave room for the half second a screen must be open before its picture.
        // The focus is set first because the key goes to the focused window.
        driver += "xdotool mousemove --window $W " + std::to_string(x) + " " + std::to_string(y)
            + " click 1; sleep 1.2; xdotool windowfocus $W; xdotool key Escape; sleep 0.6; ";
    }
    driver += ") >/dev/null 2>&1 &";
    // The trailing ampersand makes this return at once, so 0 means that the shell was started, not
    // that the clicks worked.
    ASSERT_EQ(std::system(driver.c_str()), 0);

    engine::WindowOptions options;
    options.title = kTitle;
    options.resourceDir = ORLUMET_RES_DIR;
    options.fontPath = (fs::path(ORLUMET_RES_DIR) / "Font" / "FontKorean.ttf").string();
    options.width = kWidth;
    options.height = kHeight;
    EXPECT_EQ(engine::RunWindow(world, options), 0);
    const std::vector<std::string> expected
        = { "AdventureConfirmPopup", "UpgradePopup", "CollectionPopup", "PartTimeJobPopup" };
    EXPECT_EQ(director.shots, expected);
    // An optional that was never filled differs from true as well, so a run that ended too early
    // fails here.
    EXPECT_EQ(director.officeInWindow, true);
    PopupManager::ResetInstance();
    engine::World::ResetInstance();
    // The registry and the paths belong to the whole process and would carry over into later
    // tests.
    engine::SceneRegistry::Instance().Unregister(static_cast<int>(eSceneType::GameMain));
    engine::Paths::Reset();
}

TEST(BottomWindow, FourScreensInAWindow)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    // Kept where the tester asks for pictures, else in a folder that goes afterwards.
    const char* keep = std::getenv("ORLUMET_SCREENSHOT_DIR");
    // An empty variable counts as unset. The process id keeps runs at the same time out of each
    // other's folder.
    const fs::path dir
        = keep && *keep ? fs::path(keep) : fs::temp_directory_path() / ("bottom-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path output = dir / "output.txt";
    // The link is resolved here, since inside the shell it would name another program. A free
    // display number is picked, so several runs can share a machine.
    const std::string command
        = std::string("xvfb-run -a -s '-screen 0 1024x900x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
                      "ASAN_OPTIONS=detect_leaks=0 ")
        + kShotsVariable + "='" + dir.string() + "' '" + fs::read_symlink("/proc/self/exe").string()
        + "' --gtest_filter=BottomWindow.InsideVirtualDisplay > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(output);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << text;
    // The status alone is not enough: a skipped inner test also exits with 0, but then prints 0
    // tests passed.
    EXPECT_NE(text.find("[  PASSED  ] 1 test"), std::string::npos) << text;
    for (const char* screen : { "AdventureConfirmPopup", "UpgradePopup", "CollectionPopup", "PartTimeJobPopup" })
        EXPECT_TRUE(fs::exists(dir / (std::string(screen) + ".png"))) << screen;
    if (!(keep && *keep))
        fs::remove_all(dir);
}
} // namespace
