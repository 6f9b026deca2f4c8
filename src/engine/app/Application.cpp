/*
 * Holds process-wide facts about the program, its window and its picture, and opens addresses in
 * the user's browser. All of it lives in one state without a lock, which the setters write and the
 * getters read. The window mode is both stored and passed to a handler, so a request made before a
 * window exists can still be picked up later. Addresses are checked before an installed opener or
 * SDL sees them.
 */
#include "engine/app/Application.h"

#include "engine/Log.h"
#include "engine/render/Viewport.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace engine
{

namespace
{

struct State
{
    std::string version;
    Application::UrlOpener opener;
    Application::WindowMode windowMode;
    Application::WindowModeHandler windowModeHandler;
    // Until a frame reports its real size, the virtual size answers.
    int screenWidth = static_cast<int>(kVirtualWidth);
    int screenHeight = static_cast<int>(kVirtualHeight);
};

State& TheState()
{
    static State state;
    return state;
}

// The scheme of an address, lower case ("" when it has none).
std::string Scheme(const std::string& url)
{
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0)
        return {};
    std::string scheme = url.substr(0, colon);
    // Taken as unsigned char because tolower is undefined for negative values, which bytes above
    // 0x7F can be in a plain char.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool IsAllowed(const std::string& url)
{
    // Control characters and spaces never belong in an address handed to the desktop.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; }))
        return false;
    const std::string scheme = Scheme(url);
    if (scheme == "http" || scheme == "https")
        return url.compare(scheme.size(), 3, "://") == 0 && url.size() > scheme.size() + 3;
    return scheme == "mailto" && url.size() > scheme.size() + 1;
}

} // namespace

void Application::SetVersion(const std::string& version)
{
    TheState().version = version;
}

const std::string& Application::Version()
{
    return TheState().version;
}

bool Application::OpenUrl(const std::string& url)
{
    if (!IsAllowed(url))
    {
        Log::Warning("Application:: OpenUrl - address refused. url: " + url);
        return false;
    }
    if (const auto& opener = TheState().opener)
        return opener(url);
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        Log::Warning("Application:: OpenUrl - cannot open. url: " + url + " (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

void Application::SetUrlOpener(UrlOpener opener)
{
    TheState().opener = std::move(opener);
}

int Application::ScreenWidth()
{
    return TheState().screenWidth;
}

int Application::ScreenHeight()
{
    return TheState().screenHeight;
}

void Application::SetScreenSize(int width, int height)
{
    TheState().screenWidth = width;
    TheState().screenHeight = height;
}

void Application::SetWindowMode(const WindowMode& mode)
{
    // Stored before the handler runs, so a handler that asks for the mode gets the new one.
    TheState().windowMode = mode;
    if (const auto& handler = TheState().windowModeHandler)
        handler(mode);
}

Application::WindowMode Application::GetWindowMode()
{
    return TheState().windowMode;
}

Application::Size Application::WindowSizeFor(float scale, Size base, Size usable)
{
    if (base.width <= 0 || base.height <= 0)
        return base;
    // The smaller ratio keeps both sides on the screen. When the usable size is unknown, the asked
    // scale stands in and nothing limits it.
    const float fit = usable.width > 0 && usable.height > 0
        ? std::min(static_cast<float>(usable.width) / base.width, static_cast<float>(usable.height) / base.height)
        : scale;
    // A base of 450 x 800 on a usable 1920 x 1000 has a fit of 1.25, so scale 2 gives 562 x 1000,
    // with fractions cut off. Scale 0 or below takes the fit itself.
    const float factor = scale > 0.0f ? std::min(scale, fit) : fit;
    // Reached when neither a positive scale nor a usable size is given.
    if (factor <= 0.0f)
        return base;
    return { static_cast<int>(base.width * factor), static_cast<int>(base.height * factor) };
}

void Application::SetWindowModeHandler(WindowModeHandler handler)
{
    TheState().windowModeHandler = std::move(handler);
}

bool Application::HasWindow()
{
    return static_cast<bool>(TheState().windowModeHandler);
}

void Application::Reset()
{
    // Drops the opener and the window handler too, so HasWindow is false afterwards.
    TheState() = State {};
}

} // namespace engine
