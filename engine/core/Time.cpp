/*
 * Turns the raw frame time into per-frame deltas and running totals; the totals add up in double,
 * so small steps are not lost in long runs.
 */
#include "engine/core/Time.h"

#include <cmath>

namespace Engine {

void Time::BeginFrame(float unscaledDt) {
    if (!(unscaledDt > 0.0f) || std::isinf(unscaledDt)) unscaledDt = 0.0f;  // also catches NaN
    _unscaledDeltaTime = unscaledDt;
    _deltaTime = unscaledDt * _timeScale;
    _unscaledTime += unscaledDt;
    _time += _deltaTime;
    ++_frameCount;
}

// Takes effect at the next BeginFrame; the current deltaTime stays.
void Time::SetTimeScale(float value) { _timeScale = value > 0.0f ? value : 0.0f; }

void Time::Reset() {
    _deltaTime = 0.0f;
    _unscaledDeltaTime = 0.0f;
    _time = 0.0;
    _unscaledTime = 0.0;
    _frameCount = 0;
    _timeScale = 1.0f;
    _fixedDeltaTime = 0.02f;
    _targetFrameRate = -1;
    _vSyncCount = 1;
}

}  // namespace Engine
