/*
 * Tries the blocks of three panel slots at each grid cell and returns the fill that slides down to
 * the lowest row; the board is only read.
 */
#include "puzzle/model/LowestPlacement.h"

#include <algorithm>

#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayDataDefine.h"

namespace Data::Play {

Placement FindLowestPlacement(const PlayDataManager& model) {
    const GridData& grid = *model.GridData;
    Placement best;
    int32_t bestLand = 0;
    for (WaitBlockType slot : {WaitBlockType::Middle, WaitBlockType::Left, WaitBlockType::Right}) {
        BlockData* block = model.BlockPanel->Get(slot);
        if (!block) continue;
        for (int32_t x = 0; x < grid.XSpan; ++x) {
            for (int32_t y = 0; y < grid.YSpan; ++y) {
                if (!grid.FillTest(x, y, *block)) continue;
                // A block that fits but cannot slide gives -1, which counts as 0: from y 5, an
                // offset of 3 lands at 2, while -1 stays at 5.
                const int32_t land = y - std::max(grid.GetMoveOffset(x, y, block, PlayDataDefine::MoveDirection), 0);
                if (!best.Block || land < bestLand) {
                    best = {block, x, y};
                    bestLand = land;
                }
            }
        }
    }
    return best;
}

}  // namespace Data::Play
