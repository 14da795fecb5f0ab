#pragma once
#include "engine/math/Vector3.h"

namespace Board {

// Sizes of the waiting blocks in the panel and the lift of a dragged one.
struct BlockPanelViewDefine {
    // A block resting in the left, right or holder slot.
    static constexpr Engine::Vector3 PreScaleInPanel{0.7f, 0.7f, 1.0f};
    // The middle slot's block when it spans at most 3 × 3 cells.
    static constexpr Engine::Vector3 UseScaleInPanel{0.7f, 0.7f, 1.0f};
    // The middle slot's block when it is wider or higher (a 4-long bar).
    static constexpr Engine::Vector3 UseScaleSmall{0.6f, 0.6f, 1.0f};
    // World units (besides half the block's height) that a lifted block's content rises above the finger.
    static constexpr float UpDis = 3.0f;
};

}  // namespace Board
