#include "engine/web/BrowserProbe.h"

#include "engine/render/IRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"

#include <SDL.h>
#include <algorithm>
#include <emscripten.h>
#include <string>

namespace engine
{
namespace
{
SDL_Window* g_window = nullptr;
const IRenderer* g_renderer = nullptr;
std::string g_answer;

// The page point (CSS pixels) of a world point: the inverse of the window's pointer mapping,
// found from two probes of the renderer's own one (it is linear in each axis).
bool WorldToPage(float wx, float wy, float& x, float& y)
{
    constexpr int kFar = 1000;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    g_renderer->PixelToWorld(0, 0, x0, y0);
    g_renderer->PixelToWorld(kFar, kFar, x1, y1);
    if (x1 == x0 || y1 == y0)
        return false;
    const float px = (wx - x0) * kFar / (x1 - x0);
    const float py = (wy - y0) * kFar / (y1 - y0);
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(g_window, &windowWidth, &windowHeight);
    x = px * windowWidth / std::max(g_renderer->OutputWidth(), 1);
    y = py * windowHeight / std::max(g_renderer->OutputHeight(), 1);
    return true;
}
} // namespace

void InstallBrowserProbe(SDL_Window* window, const IRenderer& renderer)
{
    g_window = window;
    g_renderer = &renderer;
}

} // namespace engine

extern "C"
{

    EMSCRIPTEN_KEEPALIVE int orlumet_probe_scene()
    {
        return engine::World::Instance().CurrentScene();
    }

    // Seconds the game has ticked (it stands still while paused).
    EMSCRIPTEN_KEEPALIVE double orlumet_probe_time()
    {
        return engine::World::Instance().GetTime().UnscaledElapsedTime();
    }

    // "x y" of the middle of the object's collider when a tap there would reach it; "" when the
    // object is missing, hidden, has no collider or lies under another one.
    EMSCRIPTEN_KEEPALIVE const char* orlumet_probe_tap_point(const char* path)
    {
        using namespace engine;
        g_answer.clear();
        World& world = World::Instance();
        GameObject* object = g_renderer ? world.Find(path) : nullptr;
        if (!object || !object->ActiveInHierarchy() || !object->Collider())
            return g_answer.c_str();
        const RectF r = object->Collider()->LocalRect();
        const Vec2 at = object->GetTransform().WorldMatrix().Apply({ r.x + r.w * 0.5f, r.y + r.h * 0.5f });
        float x = 0, y = 0;
        if (world.HitTest(at.x, at.y) == object && WorldToPage(at.x, at.y, x, y))
            g_answer = std::to_string(x) + " " + std::to_string(y);
        return g_answer.c_str();
    }

    // The text of the object's label; "" when there is no such label or it is hidden.
    EMSCRIPTEN_KEEPALIVE const char* orlumet_probe_label(const char* path)
    {
        using namespace engine;
        g_answer.clear();
        GameObject* object = World::Instance().Find(path);
        if (object && object->ActiveInHierarchy())
            if (const UILabel* label = object->GetComponent<UILabel>())
                g_answer = label->Text();
        return g_answer.c_str();
    }
}
