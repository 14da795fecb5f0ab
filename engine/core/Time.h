#pragma once
#include <cstdint>

namespace Engine {

// The frame clock. Engine::Step advances it by the unscaled frame time it is given; game time is that times
// timeScale. Everything here is per frame: values stay fixed during a frame.
class Time {
public:
    // Game seconds of this frame (unscaled × timeScale).
    static float deltaTime() { return _deltaTime; }
    // Real seconds of this frame, unaffected by timeScale.
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    // Game seconds since the start (sum of deltaTime).
    static float time() { return static_cast<float>(_time); }
    // Real seconds since the start (sum of unscaledDeltaTime).
    static float unscaledTime() { return static_cast<float>(_unscaledTime); }
    // Game seconds since the start in double precision (for long runs).
    static double timeAsDouble() { return _time; }
    // Real seconds since the start in double precision.
    static double unscaledTimeAsDouble() { return _unscaledTime; }
    // Number of frames begun so far (1 during the first frame, 0 before it).
    static int64_t frameCount() { return _frameCount; }

    // Factor from real to game time (1 by default; 0 freezes game time, tweens and WaitSeconds). Negative or
    // NaN → 0.
    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float value);
    // The fixed physics step (kept for the game's settings; nothing steps physics).
    static float fixedDeltaTime() { return _fixedDeltaTime; }
    static void SetFixedDeltaTime(float value) { _fixedDeltaTime = value; }
    // The frame rate the window back end caps to (≤ 0: 60).
    static int32_t targetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int32_t value) { _targetFrameRate = value; }
    // Vertical sync: 0 off, 1 or more on (the window back end applies it).
    static int32_t vSyncCount() { return _vSyncCount; }
    static void SetVSyncCount(int32_t value) { _vSyncCount = value; }

    // Begins a frame of dt real seconds (negative, infinite or NaN counts as 0). Called by Engine::Step.
    static void BeginFrame(float unscaledDt);
    // Back to the start: time 0, frame 0, scale 1, default settings (tests).
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline int64_t _frameCount = 0;
    static inline float _timeScale = 1.0f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline int32_t _targetFrameRate = -1;
    static inline int32_t _vSyncCount = 1;
};

}  // namespace Engine
