#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace UI {

// Constants of the widget bindings and the stretch rule of layer containers and pages.
class UIDefine {
public:
    struct Settings {
        // Component kind to the suffix its binding fields carry ("ClaimBtn" + "Btn"), in the order the bindings
        // were made with. Read by no run-time operation; kept as the naming rule of the binding fields.
        static const std::vector<std::pair<std::string, std::string>>& GenSupports();
        // Templates carry their binding with every reference set: the screen manager adds no binding and runs
        // no Create.
        static inline bool IsStaticMode = true;
    };

    static inline const Engine::Vector2 NormalizePivot{0.5f, 0.5f};

    // Stretches the rectangle over its parent: anchors (0, 0) to (1, 1), size difference (0, 0), pivot
    // NormalizePivot, anchored position (0, 0).
    static void NormalizeTransform(Engine::RectTransform* rect);
};

}  // namespace UI
