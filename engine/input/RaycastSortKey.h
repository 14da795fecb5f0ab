#pragma once
#include <compare>
#include <cstdint>

namespace Engine {

// Where a pointer target sits in the draw order; the greater key is on top. Sprites and canvases sort together:
// first by sorting layer (its place in the layer list, "Default" 0 < "UI" < "UITop"), then by order in layer (a
// canvas's sorting order plays that part), then by depth inside a canvas (later drawn widgets higher; 0 for
// sprites). Equal keys fall back to hierarchy order: the later object in scene order is on top.
struct RaycastSortKey {
    int32_t SortingLayer = 0;
    int32_t SortingOrder = 0;
    int32_t Depth = 0;

    friend constexpr auto operator<=>(const RaycastSortKey&, const RaycastSortKey&) = default;
};

}  // namespace Engine
