/*
 * Drives one frame through its fixed order of phases and holds the quit and pause flags. While
 * g_inStep is set, a nested Step or a Reset is refused and a quit request stays pending, so the
 * scene is told to quit only between frames.
 */
#include "engine/core/Loop.h"

#include <string>

#include "engine/Check.h"
#include "engine/Log.h"
#include "engine/core/DelayedTasks.h"
#include "engine/core/Hooks.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {
bool g_inStep = false;
bool g_quitRequested = false;
bool g_quitDelivered = false;
bool g_paused = false;
}  // namespace

bool Step(float dt) {
    if (g_quitDelivered) return false;
    if (!Check(!g_inStep, "[Engine] Step called from inside a frame; ignored")) return true;
    g_inStep = true;
    Time::BeginFrame(dt);
    Hooks::Run(HookPhase::Input);
    Scene::RunUpdate();
    RoutineScheduler::RunFramePhase();
    DelayedTasks::RunDue();
    Scene::RunLateUpdate();
    Hooks::Run(HookPhase::PostUpdate);
    Hooks::Run(HookPhase::Render);
    RoutineScheduler::RunEndOfFramePhase();
    Scene::FlushDestroyed();
    // Cleared before the quit check, which would otherwise take the frame as still running and put
    // the delivery off.
    g_inStep = false;
    DeliverQuitIfRequested();
    return !g_quitDelivered;
}

void RequestQuit() { g_quitRequested = true; }
bool IsQuitRequested() { return g_quitRequested; }
bool HasQuit() { return g_quitDelivered; }

bool DeliverQuitIfRequested() {
    if (g_quitDelivered) return true;
    if (!g_quitRequested || g_inStep) return false;
    // Set before the delivery, so a component that calls back into this function or Step causes no
    // second one.
    g_quitDelivered = true;
    size_t n = Scene::DeliverQuit();
    Log::Info("[Engine] OnApplicationQuit delivered to " + std::to_string(n) + " component(s) at frame " +
              std::to_string(Time::frameCount()));
    return true;
}

void SetPaused(bool paused) {
    if (paused == g_paused) return;
    g_paused = paused;
    Log::Info(paused ? "[Engine] Paused" : "[Engine] Resumed");
    Scene::DeliverPause(paused);
}

bool IsPaused() { return g_paused; }

void Reset() {
    // The frame still walks the objects, routines and tasks a reset would free.
    if (!Check(!g_inStep, "[Engine] Reset called from inside a frame; ignored")) return;
    // Runs while the scene still exists and before ClearTemporary, so temporary Reset hooks get
    // their turn too.
    Hooks::Run(HookPhase::Reset);
    RoutineScheduler::Clear();
    Scene::Clear();
    RoutineScheduler::Clear();  // routines started from OnDestroy during the clear
    DelayedTasks::Clear();
    Hooks::ClearTemporary();
    Time::Reset();
    Screen::Reset();
    g_quitRequested = false;
    g_quitDelivered = false;
    // Written directly rather than through SetPaused, so no OnApplicationPause goes out.
    g_paused = false;
}

}  // namespace Engine
