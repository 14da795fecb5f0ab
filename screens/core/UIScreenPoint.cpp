/*
 * Projects transforms through the camera to find their place on the screen, then flips y for
 * callers that count from the top of the window. WindowPointOf builds on CentreOf, and
 * WindowRectOf falls back to that point, with zero size, for a transform without a rectangle.
 */
#include "screens/core/UIScreenPoint.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace UI {
namespace {

Engine::Vector2 ToScreen(Engine::Vector3 world) {
    const Engine::Vector3 s = Engine::Camera::WorldToScreen(world);
    return {s.x, s.y};
}

}  // namespace

Engine::Vector2 UIScreenPoint::CentreOf(const Engine::Transform* transform) {
    if (!transform) return {0.0f, 0.0f};
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform)) {
        Engine::Vector3 c[4];
        rect->GetWorldCorners(c);
        // Corners 0 and 2 are diagonal opposites, so their mean is the centre wherever the pivot
        // lies.
        return ToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0.0f});
    }
    return ToScreen(transform->position());
}

Engine::Vector2 UIScreenPoint::WindowPointOf(const Engine::Transform* transform) {
    const Engine::Vector2 p = CentreOf(transform);
    // A null transform ends up at (0, height), the window's bottom-left corner.
    return {p.x, static_cast<float>(Engine::Screen::Height()) - p.y};
}

Engine::Rect UIScreenPoint::WindowRectOf(const Engine::Transform* transform) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform);
    if (!rect) {
        const Engine::Vector2 p = WindowPointOf(transform);
        return {p.x, p.y, 0.0f, 0.0f};
    }
    Engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    const Engine::Vector2 a = ToScreen(c[0]);
    const Engine::Vector2 b = ToScreen(c[2]);
    const float left = std::min(a.x, b.x);
    // The larger y is the upper edge when counting from the bottom: with a screen height of 1000
    // and corners at y 200 and 500, top is 500 and the rectangle is 300 high.
    const float top = static_cast<float>(Engine::Screen::Height()) - std::max(a.y, b.y);
    return {left, top, std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace UI
