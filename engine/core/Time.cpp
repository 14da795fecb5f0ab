#include "engine/core/Time.h"

namespace Engine {

void Time::BeginFrame(float unscaledDt) {
    if (!(unscaledDt > 0.0f)) unscaledDt = 0.0f;  // also catches NaN
    _unscaledDeltaTime = unscaledDt;
    _deltaTime = unscaledDt * _timeScale;
    _unscaledTime += unscaledDt;
    _time += _deltaTime;
    ++_frameCount;
}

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
