#include "engine/app/MainLoop.h"

#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/app/PictureGate.h"
#include "engine/app/WindowEvents.h"
#include "engine/audio/IAudio.h"
#include "engine/render/SdlRenderer.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/BrowserLoop.h"
#endif

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine
{

void DrawFrame(ILoopClient& client, IRenderer& renderer, DrawList& list)
{
    list.Clear();
    const int width = std::max(renderer.OutputWidth(), 1);
    const int height = renderer.OutputHeight();
    client.BuildDrawList(list, static_cast<float>(height) / static_cast<float>(width));
    renderer.Draw(list);
    Application::SetScreenSize(width, height);
}

void DrawFrame(PictureGate& gate, ILoopClient& client, IRenderer& renderer, DrawList& list)
{
    gate.Draw(client, renderer, list);
    Application::SetScreenSize(std::max(renderer.OutputWidth(), 1), renderer.OutputHeight());
}

WholeFrames CountWholeFrames(double measured)
{
    constexpr int kMaxFrames = 6;
    const int frames = std::clamp(static_cast<int>(measured / kWholeFrameTime + 0.5), 1, kMaxFrames);
    return { frames, std::clamp(measured - frames * kWholeFrameTime, -kWholeFrameTime, kWholeFrameTime) };
}

std::optional<WholeFrames> CountRepaintFrames(double sinceLastTick, double carry)
{
    constexpr double kMinFrame = kWholeFrameTime * 0.8;
    if (sinceLastTick < kMinFrame)
        return std::nullopt;
    return CountWholeFrames(sinceLastTick + carry);
}

std::optional<InputEvent> TakeWindowEvent(WindowEvents& events, SdlRenderer& renderer, const SDL_Event& event)
{
    if (event.type == SDL_WINDOWEVENT
        && (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        renderer.Invalidate();
    return events.Translate(event);
}

namespace
{

constexpr float kTargetFrameTime = static_cast<float>(kWholeFrameTime);

struct SdlVideo
{
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlVideo()
    {
        if (ok)
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

// SDL's drivers that show nothing, tried when no display answers.
bool IsInvisibleDriver()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (!driver || (chosen && *chosen))
        return false;
    const std::string_view name(driver);
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

// Full screen, or the window's size for the mode, centred on its screen.
void ApplyWindowMode(SDL_Window* window, const Application::WindowMode& mode, Application::Size base)
{
    SDL_SetWindowFullscreen(window, mode.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (mode.fullScreen)
        return;
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_Rect usable {};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        usable = {};
    // Leave room for the window's title bar.
    const int titleBar = 40;
    const auto size = Application::WindowSizeFor(mode.scale, base, { usable.w, std::max(usable.h - titleBar, 0) });
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

// While the game is paused it still hears the platform's services this often.
constexpr Uint32 kPausedWaitMs = 500;

// The window's events: input goes to the client as it comes; a lost picture is drawn again.
class WindowInput
{
public:
    WindowInput(ILoopClient& client, SDL_Window* window, SdlRenderer& renderer)
        : m_client(client)
        , m_renderer(renderer)
        , m_events(window, renderer)
    {
    }

    void Handle(const SDL_Event& event)
    {
        const auto input = TakeWindowEvent(m_events, m_renderer, event);
        if (!input)
            return;
        if (input->type == InputEvent::Type::Pause || input->type == InputEvent::Type::Resume)
            m_paused = input->type == InputEvent::Type::Pause;
        m_client.HandleInput(*input);
    }
    void HandlePending()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Handle(event);
    }
    // Sleeps until the counter reaches deadline, handling input as it comes.
    void WaitUntil(Uint64 deadline, double frequency)
    {
        for (;;)
        {
            const Uint64 now = SDL_GetPerformanceCounter();
            const auto ms = now >= deadline ? 0 : static_cast<int>((deadline - now) * 1000.0 / frequency);
            SDL_Event event;
            if (ms <= 0 || !SDL_WaitEventTimeout(&event, ms))
                return;
            Handle(event);
        }
    }
    bool Paused() const { return m_paused; }
    bool Quit() const { return m_events.QuitRequested(); }

private:
    ILoopClient& m_client;
    SdlRenderer& m_renderer;
    WindowEvents m_events;
    bool m_paused = false;
};

// Ticks at about 60 frames a second, as the game's logic counts frames; draws only frames
// whose picture changed and sleeps between frames. Without the focus the game is paused:
// nothing ticks or draws until it comes back (the music plays on by itself).
int WindowLoop(ILoopClient& client, SDL_Window* window, SdlRenderer& renderer)
{
    WindowInput input(client, window, renderer);
    DrawList list;
    PictureGate gate;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const auto frameTicks = static_cast<Uint64>(frequency * kTargetFrameTime);
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 next = last + frameTicks;
    float delta = kTargetFrameTime;
    double carry = 0.0;
    for (;;)
    {
        input.HandlePending();
        if (input.Quit() || client.WantsQuit())
            return 0;
        if (input.Paused())
        {
            client.Idle();
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, kPausedWaitMs))
                input.Handle(event);
            // The pause is no frame time: the game goes on where it stood.
            last = SDL_GetPerformanceCounter();
            next = last + frameTicks;
            delta = kTargetFrameTime;
            carry = 0.0;
            continue;
        }
        client.Tick(delta); // the world advances the audio's clocks with its own
        DrawFrame(gate, client, renderer, list);
        renderer.Present();
        if (input.Quit() || client.WantsQuit())
            return 0;
        // Without vsync (no GPU, a virtual display, a frame not shown) keep to about 60 frames a second.
        input.WaitUntil(next, static_cast<double>(frequency));
        const Uint64 now = SDL_GetPerformanceCounter();
        next = now > next + frameTicks ? now + frameTicks : next + frameTicks;
        // Whole frames, the rest carried to the next: the frame time stays the same from frame to
        // frame, as a replay of the session wants it.
        const auto whole = CountWholeFrames((now - last) / static_cast<double>(frequency) + carry);
        delta = static_cast<float>(whole.frames) * kTargetFrameTime;
        carry = whole.carry;
        last = now;
    }
}

// The desktop matches the window to its menu entry and icon by the application id; SDL reads it
// when video starts. A class the user set in the environment stays.
void NameApplication(const WindowOptions& options)
{
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    if (options.appId.empty())
        return;
    setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
}

void SetIcon(SDL_Window* window, const std::string& path)
{
    if (path.empty())
        return;
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (icon == nullptr)
    {
        Log::Warning("Window:: SetIcon - no icon. " + path + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace

bool CanOpenDisplay(std::string& why)
{
    const auto set = [](const char* name)
    {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
    {
        why = "DISPLAY and WAYLAND_DISPLAY are not set";
        return false;
    }
    const SdlVideo video;
    if (!video.ok)
        why = SDL_GetError();
    else if (IsInvisibleDriver())
        why = "no X server or Wayland compositor answered";
    return video.ok && why.empty();
}

int RunWindow(ILoopClient& client, const WindowOptions& options)
{
    NameApplication(options);
    SdlVideo video;
    if (!video.ok || IsInvisibleDriver())
    {
        Log::Error(
            std::string("Window:: RunWindow - no video. ") + (video.ok ? "no display answered" : SDL_GetError()));
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr)
    {
        Log::Error(std::string("Window:: RunWindow - cannot open the window. ") + SDL_GetError());
        return 1;
    }
    SetIcon(window, options.iconPath);
    const Application::Size base { options.width, options.height };
    if (!(Application::GetWindowMode() == Application::WindowMode {}))
        ApplyWindowMode(window, Application::GetWindowMode(), base);
    Application::SetWindowModeHandler(
        [window, base](const Application::WindowMode& mode) { ApplyWindowMode(window, mode, base); });
    int status = 1;
    if (auto renderer = CreateWindowRenderer(window))
    {
        if (!options.fontPath.empty())
            renderer->LoadFont(options.fontPath);
        auto audio = CreateAudio(options.resourceDir);
        client.Attach(*renderer, *audio);
#ifdef __EMSCRIPTEN__
        RunBrowserLoop(client, window, *renderer); // the browser runs the frames from here on
#endif
        status = WindowLoop(client, window, *renderer);
        client.Detach();
    }
    Application::SetWindowModeHandler(nullptr);
    SDL_DestroyWindow(window);
    return status;
}

int RunHeadless(ILoopClient& client, const HeadlessOptions& options)
{
    // Said every time: without it SDL quietly picks another video driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlVideo video;
    const bool picture = !options.screenshotPath.empty();
    auto renderer = picture ? CreateSoftwareRenderer(options.width, options.height)
                            : CreateNullRenderer(options.width, options.height);
    if (!options.fontPath.empty())
        renderer->LoadFont(options.fontPath);
    auto audio = CreateNullAudio(options.resourceDir);
    client.Attach(*renderer, *audio);
    DrawList list;
    PictureGate gate;
    Application::SetScreenSize(renderer->OutputWidth(), renderer->OutputHeight());
    for (int frame = 0; frame < options.frames && !client.WantsQuit(); ++frame)
    {
        client.Tick(options.frameTime);
        if (renderer->DrawsPictures())
            DrawFrame(gate, client, *renderer, list);
    }
    int status = 0;
    if (picture && !renderer->SaveScreenshot(options.screenshotPath))
        status = 1;
    client.Detach();
    return status;
}

} // namespace engine
