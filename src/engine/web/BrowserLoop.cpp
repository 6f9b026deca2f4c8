#include "engine/web/BrowserLoop.h"

#include "engine/app/MainLoop.h"
#include "engine/app/WindowEvents.h"
#include "engine/render/SdlRenderer.h"
#include "engine/web/BrowserProbe.h"

#include <SDL.h>
#include <algorithm>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace engine
{
namespace
{

constexpr double kPausedIdleMs = 500.0;

class BrowserLoop
{
public:
    BrowserLoop(ILoopClient& client, SDL_Window* window, SdlRenderer& renderer)
        : m_client(client)
        , m_window(window)
        , m_renderer(renderer)
        , m_events(window, renderer)
        , m_last(emscripten_get_now())
    {
    }

    void Frame()
    {
        FitCanvas();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Handle(event);
        const double now = emscripten_get_now();
        if (m_paused)
        {
            if (now - m_last >= kPausedIdleMs)
            {
                m_client.Idle();
                m_last = now;
            }
            return;
        }
        // Whole frames, the rest carried to the next, as the window loop ticks.
        const auto whole = CountRepaintFrames((now - m_last) / 1000.0, m_carry);
        if (!whole)
            return;
        m_carry = whole->carry;
        m_last = now;
        m_client.Tick(static_cast<float>(whole->frames * kWholeFrameTime));
        DrawFrame(m_client, m_renderer, m_list);
        m_renderer.Present();
    }

    // The page hides (another tab, the phone's home screen) or closes: the game pauses now,
    // and with it saves, while the page can still write.
    void Hide()
    {
        if (m_paused)
            return;
        m_paused = true;
        m_client.HandleInput(InputEvent { InputEvent::Type::Pause });
    }
    void Show()
    {
        if (!m_paused)
            return;
        m_paused = false;
        m_last = emscripten_get_now();
        m_carry = 0.0;
        m_renderer.Invalidate();
        m_client.HandleInput(InputEvent { InputEvent::Type::Resume });
    }

private:
    void Handle(const SDL_Event& event)
    {
        const auto input = TakeWindowEvent(m_events, m_renderer, event);
        if (!input)
            return;
        // Pause and resume come from the page's visibility and focus alone.
        if (input->type == InputEvent::Type::Pause)
            Hide();
        else if (input->type == InputEvent::Type::Resume)
            Show();
        else
            m_client.HandleInput(*input);
    }

    // The canvas is as large as the page lays it out.
    void FitCanvas()
    {
        double cssWidth = 0;
        double cssHeight = 0;
        if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS)
            return;
        const int width = std::max(static_cast<int>(cssWidth), 1);
        const int height = std::max(static_cast<int>(cssHeight), 1);
        int current = 0;
        int currentHeight = 0;
        SDL_GetWindowSize(m_window, &current, &currentHeight);
        if (current != width || currentHeight != height)
        {
            SDL_SetWindowSize(m_window, width, height);
            m_renderer.Invalidate();
        }
    }

    ILoopClient& m_client;
    SDL_Window* m_window;
    SdlRenderer& m_renderer;
    WindowEvents m_events;
    DrawList m_list;
    double m_last;
    double m_carry = 0.0;
    bool m_paused = false;
};

void RunFrame(void* loop)
{
    static_cast<BrowserLoop*>(loop)->Frame();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* loop)
{
    if (event->hidden)
        static_cast<BrowserLoop*>(loop)->Hide();
    else
        static_cast<BrowserLoop*>(loop)->Show();
    return EM_FALSE;
}

const char* OnUnload(int, const void*, void* loop)
{
    static_cast<BrowserLoop*>(loop)->Hide();
    return nullptr;
}

} // namespace

void RunBrowserLoop(ILoopClient& client, SDL_Window* window, SdlRenderer& renderer)
{
    // Lives as long as the page: the browser calls it until the tab closes.
    auto* loop = new BrowserLoop(client, window, renderer);
    InstallBrowserProbe(window, renderer);
    emscripten_set_visibilitychange_callback(loop, EM_FALSE, OnVisibility);
    emscripten_set_beforeunload_callback(loop, OnUnload);
    emscripten_set_main_loop_arg(RunFrame, loop, 0, EM_TRUE);
}

} // namespace engine
