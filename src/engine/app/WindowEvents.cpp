/*
 * Turns one SDL event at a time into at most one input, and into nothing when the world has no use
 * for it. Translate deals with mouse and touch and passes keys to Key and window changes to
 * Window; both kinds of pointer end in Pointer, which goes from window points through output
 * pixels to world units. What an event means depends on the ones before it (button held, finger
 * followed, already paused), so events have to come in their order.
 */
#include "engine/app/WindowEvents.h"

#include "engine/app/Application.h"
#include "engine/render/IRenderer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine
{

WindowEvents::WindowEvents(SDL_Window* window, const IRenderer& renderer)
    : m_window(window)
    , m_renderer(renderer)
{
}

InputEvent WindowEvents::Pointer(InputEvent::Type type, float windowX, float windowY) const
{
    // Window points and output pixels differ on high-density screens.
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    // A window 400 points wide with an output of 800 pixels turns x = 100.5 into pixel 201. The
    // lower bound of 1 avoids a division by zero when the window has no size.
    const float px = windowX * m_renderer.OutputWidth() / std::max(windowWidth, 1);
    const float py = windowY * m_renderer.OutputHeight() / std::max(windowHeight, 1);
    InputEvent input { type };
    // Floor, not a plain cast: a drag that leaves the window on the left gives -0.5, which must
    // become pixel -1 and not 0.
    m_renderer.PixelToWorld(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)), input.x, input.y);
    return input;
}

std::optional<InputEvent> WindowEvents::Translate(const SDL_Event& event)
{
    using Type = InputEvent::Type;
    switch (event.type)
    {
    case SDL_QUIT:
        m_quit = true;
        return InputEvent { Type::Quit };
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; their mouse copies would tap twice.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        // Set by the left button alone, and it lets moves through until the release: hovering is
        // no input.
        m_pressed = event.type == SDL_MOUSEBUTTONDOWN;
        return Pointer(m_pressed ? Type::PointerDown : Type::PointerUp, static_cast<float>(event.button.x),
            static_cast<float>(event.button.y));
    case SDL_MOUSEMOTION:
        if (!m_pressed || event.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        return Pointer(Type::PointerMove, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // One finger plays the game: the others are ignored until it lifts.
        if (event.type == SDL_FINGERDOWN && !m_finger)
            m_finger = event.tfinger.fingerId;
        // An empty m_finger equals no id, so a motion or lift without a followed finger is dropped
        // here as well.
        if (m_finger != event.tfinger.fingerId)
            return std::nullopt;
        // Let go before the event is returned, yet the lift itself still goes out. A second finger
        // already down is not taken over; following starts with a new touch.
        if (event.type == SDL_FINGERUP)
            m_finger.reset();
        int w = 0, h = 0;
        SDL_GetWindowSize(m_window, &w, &h);
        const Type type = event.type == SDL_FINGERDOWN ? Type::PointerDown
            : event.type == SDL_FINGERUP               ? Type::PointerUp
                                                       : Type::PointerMove;
        // SDL gives finger positions as fractions of the window, while Pointer wants points: 0.25
        // of a width of 400 is 100.
        return Pointer(type, event.tfinger.x * w, event.tfinger.y * h);
    }
    case SDL_KEYDOWN:
        return Key(event);
    case SDL_WINDOWEVENT:
        return Window(event);
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> WindowEvents::Key(const SDL_Event& event)
{
    using Type = InputEvent::Type;
    // A held key repeats; only its first press counts, so holding Escape goes back one step.
    if (event.key.repeat != 0)
        return std::nullopt;
    switch (event.key.keysym.sym)
    {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        return InputEvent { Type::Back };
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return InputEvent { Type::Confirm };
    case SDLK_TAB:
        return InputEvent { Type::NextFocus };
    case SDLK_F11:
    {
        // Through the application, so the mode it reports stays the window's.
        auto mode = Application::GetWindowMode();
        // The desktop flag contains the bit of plain full screen, so the test is zero only in a
        // real window, and F11 leaves either kind of full screen.
        mode.fullScreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
        Application::SetWindowMode(mode);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> WindowEvents::Window(const SDL_Event& event)
{
    using Type = InputEvent::Type;
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        // Losing focus and then minimising is one pause.
        if (m_paused)
            return std::nullopt;
        m_paused = true;
        return InputEvent { Type::Pause };
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        // Focus and restore can both follow one pause: the first resumes and the second ends here,
        // as does a focus gained without a pause before it.
        if (!m_paused)
            return std::nullopt;
        m_paused = false;
        return InputEvent { Type::Resume };
    default:
        return std::nullopt;
    }
}

} // namespace engine
