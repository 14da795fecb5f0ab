/*
 * Opens the SDL window and renderer, runs the frame loop until a quit is delivered, and takes
 * everything down again. Each pass drains SDL's events into a queue, settles pause and quit, then
 * calls Step, whose input hook hands the queued events to the listeners. Drawing goes either
 * through a presenter or, without one, through hooks that start from a cleared frame. Window,
 * renderer, listeners and presenter are file-wide state, and Run reads the presenter before its
 * loop, so it has to be set earlier.
 */
#include "engine/backend/WindowBackend.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/backend/QuitSignal.h"
#include "engine/core/Hooks.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {
// Longest time step a frame may see: after a stall of 2 seconds the game advances by 0.1 s, not by
// 2.
constexpr float kMaxFrameSeconds = 0.1f;
constexpr int32_t kDefaultFrameRate = 60;

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
Color g_clearColor = Color::FromBytes(0x1c, 0x1f, 0x2b);
std::vector<std::pair<uint64_t, WindowBackend::EventListener>> g_listeners;
uint64_t g_nextListener = 1;
std::vector<SDL_Event> g_queued;
WindowPresenter g_presenter;

// The renderer's output size is in real pixels and can exceed the window size on a high-DPI
// display; the window size is only the fallback when the renderer gives no usable one.
void UpdateScreenSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(g_renderer, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(g_window, &w, &h);
    Screen::SetSize(w, h);
}

void DispatchQueuedEvents() {
    std::vector<SDL_Event> events;
    // Swapping empties the queue first, so an event queued by a listener waits for the next
    // dispatch and does not disturb this loop.
    events.swap(g_queued);
    for (const SDL_Event& e : events) {
        // The copy is taken anew for each event: a listener removed during one event may still get
        // that event, but not the next.
        auto listeners = g_listeners;  // listeners may remove themselves
        for (auto& [id, fn] : listeners) {
            if (fn) fn(e);
        }
    }
}

void ClearFrame() {
    SDL_SetRenderDrawColor(g_renderer, Color::ToByte(g_clearColor.r), Color::ToByte(g_clearColor.g),
                           Color::ToByte(g_clearColor.b), 255);
    SDL_RenderClear(g_renderer);
}
}  // namespace

SDL_Window* WindowBackend::Window() { return g_window; }
SDL_Renderer* WindowBackend::Renderer() { return g_renderer; }
Color WindowBackend::ClearColor() { return g_clearColor; }
void WindowBackend::SetClearColor(Color color) { g_clearColor = color; }
void WindowBackend::SetPresenter(WindowPresenter presenter) { g_presenter = std::move(presenter); }

// Ids start at 1 and are not reused, so 0 is never the id of a listener.
uint64_t WindowBackend::AddEventListener(EventListener listener) {
    g_listeners.emplace_back(g_nextListener, std::move(listener));
    return g_nextListener++;
}

void WindowBackend::RemoveEventListener(uint64_t id) {
    std::erase_if(g_listeners, [id](const auto& entry) { return entry.first == id; });
}

int WindowBackend::Run(const RunOptions& options) {
    // Our own handlers turn SIGINT/SIGTERM into the quit path.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::string message = std::string("cannot start the video system: ") + SDL_GetError();
        Log::Error("[Engine] " + message);
        std::fprintf(stderr, "blockpuzzle: %s (try --headless)\n", message.c_str());
        return 1;
    }
    QuitSignal::Install();
    g_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                                options.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (g_window) {
        g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without an accelerated renderer the game still runs on the software one, where the delay
        // at the end of the loop paces the frames.
        if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!g_window || !g_renderer) {
        std::string message = std::string("cannot open the window: ") + SDL_GetError();
        Log::Error("[Engine] " + message);
        std::fprintf(stderr, "blockpuzzle: %s (try --headless)\n", message.c_str());
        if (g_window) SDL_DestroyWindow(g_window);
        g_window = nullptr;
        SDL_Quit();
        return 1;
    }
    UpdateScreenSize();
    Audio::Init(true);  // a window run is heard; without a device it stays silent
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(g_window), &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f) {
        Screen::SetDpi(ddpi);
    } else {
        Screen::SetDpi(96.0f);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(g_renderer, &info);
    Log::Info(std::string("[Engine] Window ") + std::to_string(Screen::Width()) + "x" +
              std::to_string(Screen::Height()) + " with renderer " + (info.name ? info.name : "?"));

    Input::Install();  // the keyboard hears this window's key events
    // Events are polled outside the frame but delivered in its input phase, so listeners run at a
    // fixed point of Step.
    Hooks::Id eventsHook = Hooks::Add(HookPhase::Input, HookOrder::Events, DispatchQueuedEvents);
    // With a presenter it clears and draws; without one every frame is cleared here.
    const bool presented = static_cast<bool>(g_presenter.FrameDrawn);
    // 0 marks that no clear hook was added; the shutdown below tests for it before removing.
    Hooks::Id clearHook = presented ? 0 : Hooks::Add(HookPhase::Render, HookOrder::Clear, ClearFrame);
    if (g_presenter.Opened) g_presenter.Opened(g_renderer);

    const uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    // Starts at 1 because the renderer was asked for vsync at creation; SDL is called again only
    // when the setting changes.
    int32_t vsyncApplied = 1;
    bool minimized = false;
    bool focused = true;
    for (;;) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) RequestQuit();
            if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
                    case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: minimized = false; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
                    default: break;
                }
            }
            g_queued.push_back(e);
        }
        // Decided after all waiting events are read, so focus lost and regained within one pass
        // causes no pause.
        SetPaused(minimized || !focused);
        if (QuitSignal::Received()) RequestQuit();
        if (options.Frames >= 0 && Time::frameCount() >= options.Frames) RequestQuit();
        // Stands before the minimized branch, so a minimized window can still quit.
        if (DeliverQuitIfRequested()) break;
        if (minimized) {
            // A null event leaves the one that woke it in SDL's queue for the next poll. Events
            // already moved to g_queued wait until a Step runs again.
            SDL_WaitEventTimeout(nullptr, 100);  // nothing to draw; wake for events or a signal
            // Restarting the clock keeps the time spent minimized out of the first step after the
            // window returns.
            last = SDL_GetPerformanceCounter();
            continue;
        }

        const uint64_t now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        dt = std::clamp(dt, 0.0f, kMaxFrameSeconds);
        if (!Step(dt)) break;
        // A presenter that returns false has drawn nothing new, so the picture on screen is left
        // alone.
        if (!presented || g_presenter.FrameDrawn()) SDL_RenderPresent(g_renderer);

        if (Time::vSyncCount() != vsyncApplied) {
            vsyncApplied = Time::vSyncCount();
            SDL_RenderSetVSync(g_renderer, vsyncApplied > 0 ? 1 : 0);
        }
        // Cap the frame rate where vsync does not (software renderers, virtual displays).
        const int32_t fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kDefaultFrameRate;
        // At 60 frames a second the budget is 16.67 ms; a frame that took 4 ms leaves 12.67, cut
        // to a delay of 12 ms. Time spent blocked on vsync counts as spent, so a synced frame gets
        // little or no extra delay.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
        const double budget = 1.0 / fps;
        // last was set before Step, so the time slept here enters the next dt, up to the 0.1 s
        // cap.
        if (presented && g_presenter.Idle && g_presenter.Idle()) {
            // Nothing changed and nothing animates: sleep until an event (or the timers' next tick).
            SDL_WaitEventTimeout(nullptr, static_cast<int>(IdleWaitMilliseconds));
        } else if (spent < budget) {
            SDL_Delay(static_cast<uint32_t>((budget - spent) * 1000.0));
        }
    }

    // Runs while the scene, the window and the renderer still exist, so it can read the last
    // frame.
    if (options.AfterLastFrame) options.AfterLastFrame();
    Scene::Clear();  // OnDestroy of views still finds the renderer
    Hooks::Remove(eventsHook);
    if (clearHook) Hooks::Remove(clearHook);
    // Comes before the renderer is destroyed, so the presenter can still release what it made with
    // the renderer given to Opened.
    if (g_presenter.Closing) g_presenter.Closing();
    // Events that no Step delivered are dropped, or a later Run would hand them to its listeners.
    g_queued.clear();
    Audio::Shutdown();
    SDL_DestroyRenderer(g_renderer);
    SDL_DestroyWindow(g_window);
    g_renderer = nullptr;
    g_window = nullptr;
    SDL_Quit();
    return 0;
}

}  // namespace Engine
