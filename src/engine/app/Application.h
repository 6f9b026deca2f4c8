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

    // Back to the state at start-up (tests).
    static void Reset();
};

} // namespace engine
