#pragma once

struct SDL_Window;

namespace engine
{

class IRenderer;

// Lets the page's scripts ask where things are on the canvas (a script that plays or checks
// the game taps there as a player would): orlumet_probe_scene(), orlumet_probe_time(),
// orlumet_probe_tap_point(path) and orlumet_probe_label(path).
void InstallBrowserProbe(SDL_Window* window, const IRenderer& renderer);

} // namespace engine
