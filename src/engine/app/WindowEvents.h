#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace engine
{

class IRenderer;

// Turns the window's SDL events into the world's input: pointer positions in world units,
// the keys of a phone (Escape and Backspace are its back key), pause and resume, quit.
// F11 toggles full screen here and reaches the world as nothing.
class WindowEvents
{
public:
    WindowEvents(SDL_Window* window, const IRenderer& renderer);

    std::optional<InputEvent> Translate(const SDL_Event& event);
    bool QuitRequested() const { return m_quit; }

private:
    std::optional<InputEvent> Key(const SDL_Event& event);
    std::optional<InputEvent> Window(const SDL_Event& event);
    // A position in window points to world units.
    InputEvent Pointer(InputEvent::Type type, float windowX, float windowY) const;

    SDL_Window* m_window;
    const IRenderer& m_renderer;
    bool m_quit = false;
    bool m_paused = false;
    bool m_pressed = false;
    std::optional<long long> m_finger;
};

} // namespace engine
