#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The sorting layers, drawn in list order: "Default" < "UI" < "UITop" (more may be appended). A renderer's layer
// comes first in the draw order, before its order in layer.
class SortingLayers {
public:
    static constexpr const char* Default = "Default";
    static constexpr const char* UI = "UI";
    static constexpr const char* UITop = "UITop";

    // The layer's place in the draw order (0 for "Default"); an unknown name counts as "Default" and is logged
    // once per name.
    static int32_t ValueOf(const std::string& name);
    // True when a layer of that name exists.
    static bool Contains(const std::string& name);
    // Appends a layer above the others (no effect when it exists); returns its value.
    static int32_t Add(const std::string& name);
    // The layer names in draw order.
    static const std::vector<std::string>& Names();
};

}  // namespace Engine
