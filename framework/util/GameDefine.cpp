#include "framework/util/GameDefine.h"

#include "engine/core/Screen.h"

namespace Utils {

float GameDefine::GetMatchWidthScale() {
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // A zero size would divide by zero (infinite or NaN scales on the play view).
    if (width <= 0.0f || height <= 0.0f) return 1.0f;
    return 1920.0f / (height * 1080.0f / width);
}

}  // namespace Utils
