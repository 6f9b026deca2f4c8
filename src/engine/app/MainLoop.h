#pragma once

#include "engine/app/ILoopClient.h"
#include "engine/input/InputEvent.h"

#include <optional>
#include <string>

union SDL_Event;

namespace engine
{

struct WindowOptions
{
    std::string title;
    std::string appId; // the desktop's name for the program (X11 class, Wayland app id); "" for SDL's
    std::string iconPath; // PNG of the window's icon; "" for none
    std::string fontPath; // the labels' font; "" for none
    std::string resourceDir; // where the audio finds its clips
    int width = 450; // the window's size at start; it can be resized, F11 toggles full screen
    int height = 800;
};

// Whether a window can be shown: false, with why, when no display answers (no X server, no
// Wayland compositor). SDL would then fall back to its offscreen driver and open a window nobody
// can see or close. A driver chosen in SDL_VIDEODRIVER is taken as it is.
bool CanOpenDisplay(std::string& why);

// Opens the window and runs the client until it wants to quit or the window is closed
// (also SIGTERM). Returns the exit status: 0, or 1 when no window could be opened (also when no
// display answers, see CanOpenDisplay).
int RunWindow(ILoopClient& client, const WindowOptions& options);

struct HeadlessOptions
{
    int frames = 1;
    float frameTime = 1.0f / 60.0f;
    std::string screenshotPath; // picture of the last frame; "" for none (then nothing is drawn)
    std::string fontPath;
    std::string resourceDir;
    int width = 720;
    int height = 1280;
};

// One frame's picture: the client's draw list for the output's shape, drawn (not presented).
void DrawFrame(ILoopClient& client, IRenderer& renderer, DrawList& list);

class PictureGate;
class SdlRenderer;
class WindowEvents;

// As DrawFrame, but only when the picture may have changed since the gate last drew.
void DrawFrame(PictureGate& gate, ILoopClient& client, IRenderer& renderer, DrawList& list);

// The game ticks in whole frames of 1/60 s, so that frame times repeat as a replay wants them.
inline constexpr double kWholeFrameTime = 1.0 / 60.0;
struct WholeFrames
{
    int frames = 1; // one to six: a stall (a breakpoint, a hidden tab) must not jump the game ahead
    double carry = 0.0; // the rest, for the next measure
};
// A measured time (with the last rest added) as whole frames.
WholeFrames CountWholeFrames(double measured);
// The whole frames a browser's repaint ticks, sinceLastTick seconds after the last tick, or none
// when it came much sooner than a frame (a display faster than 60 Hz): that test leaves the rest
// out, since a rest below zero would make every other repaint too soon and the game tick at 30 Hz.
std::optional<WholeFrames> CountRepaintFrames(double sinceLastTick, double carry);

// A window's event as the world's input; a lost or resized picture is drawn again whole.
std::optional<InputEvent> TakeWindowEvent(WindowEvents& events, SdlRenderer& renderer, const SDL_Event& event);

// Runs the client for a number of frames without a window and without sound: with the
// software renderer when a screenshot is wanted, else the null renderer. Returns 0, or 1
// when the screenshot could not be written.
int RunHeadless(ILoopClient& client, const HeadlessOptions& options);

} // namespace engine
