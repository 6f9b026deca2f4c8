#pragma once

#include "engine/app/ILoopClient.h"

struct SDL_Window;

namespace engine
{

class SdlRenderer;

// The window loop of a browser: the browser calls a frame at each repaint, so this hands the
// loop over to it and never returns (the page lives on until it is closed). The canvas takes
// the page's size; a hidden page pauses the game at once, before the browser stops the frames.
void RunBrowserLoop(ILoopClient& client, SDL_Window* window, SdlRenderer& renderer);

} // namespace engine
