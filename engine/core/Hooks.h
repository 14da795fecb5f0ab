#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

// Where in the frame a hook runs. Order of one Engine::Step:
//   Input hooks → Start/Update → routines → delayed tasks → LateUpdate → PostUpdate hooks → Render hooks
//   → end-of-frame routines → destroyed objects freed → quit delivery (when asked for).
// Reset hooks run from Engine::Reset (tests), so that modules can drop their own state (tweens, pools, ...).
enum class HookPhase { Input, PostUpdate, Render, Reset };

// Orders within a phase (lower first; equal orders run in registration order).
namespace HookOrder {
constexpr int Events = 0;       // Input: the window back end hands its queued events to listeners
constexpr int Keys = 50;        // Input: the keyboard's presses of the frame
constexpr int Pointer = 100;    // Input: pointer/event system
constexpr int Tweens = 100;     // PostUpdate
constexpr int Animation = 200;  // PostUpdate
constexpr int Particles = 300;  // PostUpdate
constexpr int Audio = 400;      // PostUpdate
constexpr int Clear = 0;        // Render: the window back end clears the frame
constexpr int World = 100;      // Render: sprites and canvases
constexpr int Overlay = 200;    // Render: debug overlays
}  // namespace HookOrder

// Registration of engine modules into the frame loop, so that tweens, animation, particles, rendering and input
// plug in without touching Engine::Step.
class Hooks {
public:
    using Id = uint64_t;

    // Adds fn to the phase; Engine::Reset removes it (use for hooks of a test or a scene).
    static Id Add(HookPhase phase, int order, std::function<void()> fn);
    // Adds fn to the phase for the whole run: Engine::Reset keeps it (use for engine modules installed once).
    static Id AddPermanent(HookPhase phase, int order, std::function<void()> fn);
    // Removes a hook (unknown ids are ignored); safe from inside a hook.
    static void Remove(Id id);
    // True while the hook is registered.
    static bool Contains(Id id);
    // Number of hooks of a phase.
    static size_t Count(HookPhase phase);
    // Runs the hooks of a phase in order; hooks added meanwhile wait for the next run.
    static void Run(HookPhase phase);
    // Removes every non-permanent hook (Engine::Reset).
    static void ClearTemporary();
};

}  // namespace Engine
