#pragma once
#include <cstddef>

namespace Engine {

// One frame of dt real seconds (the back ends clamp it): Time advances, then, in order,
//   Input hooks, Start/Update, routines, delayed tasks, LateUpdate, PostUpdate hooks (tweens, animation,
//   particles), Render hooks, end-of-frame routines, destroyed objects freed, and, when quit was asked for,
//   OnApplicationQuit to every component. Returns false once quit has been delivered (the loop should end).
bool Step(float dt);

// Asks the application to quit: at the end of the current frame (or at once between frames, through
// DeliverQuitIfRequested) every component gets OnApplicationQuit, then Step returns false.
void RequestQuit();
// True once RequestQuit was called.
bool IsQuitRequested();
// True once OnApplicationQuit has been delivered.
bool HasQuit();
// Delivers OnApplicationQuit now if quit was asked for and not yet delivered; true when it was delivered (now or
// before). The back ends call it between frames.
bool DeliverQuitIfRequested();

// Pauses or resumes the application: on a change, every component gets OnApplicationPause(paused) in scene
// order; setting the current state again does nothing.
void SetPaused(bool paused);
// True while paused.
bool IsPaused();

// Back to a fresh engine: Reset hooks run, the scene is cleared, routines, delayed tasks and temporary hooks are
// dropped, Time and Screen are back to their defaults, pause and quit flags are off (tests). Refused (error
// logged) from inside Step.
void Reset();

}  // namespace Engine
