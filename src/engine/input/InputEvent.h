#pragma once

#include <cstdint>

namespace engine
{

// What the window (or the test harness) tells the world. Pointer positions are world units.
struct InputEvent
{
    enum class Type : std::uint8_t
    {
        PointerDown,
        PointerMove,
        PointerUp,
        Back, // Escape or Backspace: the phone's back key
        Pause, // focus lost or minimised
        Resume, // focus back
        Quit, // window closed
        Confirm, // Enter
        NextFocus, // Tab
    };
    Type type = Type::PointerDown;
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const InputEvent&) const = default;
};

} // namespace engine
