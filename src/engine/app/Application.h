#pragma once

#include <functional>
#include <string>

namespace engine
{

// Facts about the running program that the game asks for.
class Application
{
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    // The version text, given once by the program (the engine knows no game).
    static void SetVersion(const std::string& version);
    static const std::string& Version();

    // This desktop build is neither of the phone platforms.
    static constexpr bool IsIOS() { return false; }
    static constexpr bool IsAndroid() { return false; }

    // Opens a web or mail address in the user's browser. Only http, https and mailto
    // addresses are opened; anything else is refused and logged. False when refused or failed.
    static bool OpenUrl(const std::string& url);
    // Replaces the browser (tests); an empty opener restores SDL_OpenURL.
    static void SetUrlOpener(UrlOpener opener);

    // Size of the game's picture in pixels, as the main loop last drew it.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // How the game's window is shown. scale: the window's size as a multiple of its size at start
    // (450 x 800), 0 for the largest window of that shape that fits the screen.
    struct WindowMode
    {
        float scale = 1.0f;
        bool fullScreen = false;
        bool operator==(const WindowMode&) const = default;
    };
    using WindowModeHandler = std::function<void(const WindowMode&)>;
    // Asks the window for a mode; kept when there is no window yet (headless, or before it opens),
    // which then starts in it.
    static void SetWindowMode(const WindowMode& mode);
    static WindowMode GetWindowMode();
    // The window's size in a mode that is not full screen, for a window of base size at start on
    // a screen of usable size: never larger than the screen, keeping the shape.
    struct Size
    {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    static Size WindowSizeFor(float scale, Size base, Size usable);
    // The window loop installs what applies a mode to its window; an empty handler removes it.
    static void SetWindowModeHandler(WindowModeHandler handler);
    // A window is open and takes modes (the handler is installed).
    static bool HasWindow();

    // Back to the state at start-up (tests).
    static void Reset();
};

} // namespace engine
