#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>

#include "engine/backend/RunOptions.h"
#include "engine/math/Color.h"

namespace Engine {

// Runs the frame loop in an SDL2 window: portrait 540×960 by default, resizable, 60 fps with vsync and a frame
// cap, Step with the real frame time (clamped to 0.1 s). Closing the window, SIGINT and SIGTERM go through the
// quit path. Minimising or losing focus pauses (SetPaused(true)); restoring with focus resumes. While minimised no
// frame runs. The Screen follows the window's drawable size. After quit the scene is cleared (OnDisable and
// OnDestroy) before the window closes.
//
// Rendering and input modules plug in through the hooks: every SDL event of a frame reaches the event listeners
// in the Input phase (HookOrder::Events). Without a presenter each frame is cleared to ClearColor() in the Render
// phase (HookOrder::Clear) and presented after Step. With a presenter (the render pass, see WindowPresenter) the
// presenter draws, a frame is presented only when it says so, and an idle frame is followed by a wait for events
// of at most IdleWaitMilliseconds instead of the frame-rate cap. The keyboard (Input) takes its key presses from
// the same events.
struct WindowPresenter {
    std::function<void(SDL_Renderer*)> Opened;  // once the window and its renderer exist
    std::function<void()> Closing;              // after the scene was cleared, before the renderer is destroyed
    std::function<bool()> FrameDrawn;           // after each Step: true when the frame should be presented
    std::function<bool()> Idle;                 // after each Step: true when nothing changed or animates
};

class WindowBackend {
public:
    using EventListener = std::function<void(const SDL_Event&)>;
    // Longest wait for events after an idle frame: timers (delays, routine waits) then run at least this often.
    static constexpr uint32_t IdleWaitMilliseconds = 50;

    // Opens the window and runs until quit; returns the exit code (0, or 1 when no window could be opened).
    static int Run(const RunOptions& options);
    // The window while Run runs, else nullptr.
    static SDL_Window* Window();
    // The window's renderer while Run runs, else nullptr.
    static SDL_Renderer* Renderer();
    // Adds a listener for every SDL event (called in the Input phase, in arrival order); returns its id.
    static uint64_t AddEventListener(EventListener listener);
    // Removes a listener (unknown ids are ignored).
    static void RemoveEventListener(uint64_t id);
    // The colour each frame starts from.
    static Color ClearColor();
    static void SetClearColor(Color color);
    // Hands drawing and presenting to a presenter (set before Run; an empty one goes back to the plain clear).
    static void SetPresenter(WindowPresenter presenter);
};

}  // namespace Engine
