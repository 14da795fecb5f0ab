#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Painter.h"

namespace ArtGen {

// One element look drawn for all sixteen outline ids. An outline id is the mask of same-block neighbours
// (up 8, right 4, down 2, left 1): sides toward a neighbour run flat to the tile's edge so that a block
// reads as one piece, outer sides are inset, rounded and outlined.
class TileSet {
public:
    // The sprite drawn for one outline id from a "tileSet" recipe entry (see content/Art/README.md).
    static Canvas Draw(const nlohmann::json& recipe, int outlineId, Painter& painter);
};

}  // namespace ArtGen
