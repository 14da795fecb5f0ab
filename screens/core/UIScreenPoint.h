#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace UI {

// Where widgets are on the screen, for the screen dump and scripted input.
class UIScreenPoint {
public:
    // The screen point (pixels from the bottom-left) of a rectangle's centre, or of a plain transform's position.
    static Engine::Vector2 CentreOf(const Engine::Transform* transform);
    // The same point in window pixels (origin top-left, y down).
    static Engine::Vector2 WindowPointOf(const Engine::Transform* transform);
    // A rectangle's bounds in window pixels: x and y its top-left corner, then width and height.
    static Engine::Rect WindowRectOf(const Engine::Transform* transform);
};

}  // namespace UI
