#pragma once

namespace Board {

// Registers the board's template components (element views, tile, high-fill warning, play view, block views,
// the block panel and its slot listeners) with the engine's component registry, once per run.
class BoardComponents {
public:
    static void Register();
};

}  // namespace Board
