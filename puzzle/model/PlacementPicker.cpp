/*
 * Chooses a drop for the waiting blocks in one of two ways. Best asks the hint search about each
 * slot and keeps the eliminating drop with the highest score; when there is none it falls back on
 * Simple, which scores landing places by itself. Both return the fill cell, not the landing cell,
 * and the block slides from there.
 */
#include "puzzle/model/PlacementPicker.h"

#include <algorithm>

#include "puzzle/model/BlockData.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/ElementData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"
#include "puzzle/model/PlayHint.h"

namespace Data::Play {

namespace {
// Lets Best skip the hint search for a block that has no place on the board.
bool FitsAnywhere(const GridData& grid, const BlockData& block) {
    for (int32_t x = 0; x < grid.XSpan; ++x) {
        for (int32_t y = 0; y < grid.YSpan; ++y) {
            if (grid.FillTest(x, y, block)) return true;
        }
    }
    return false;
}
}  // namespace

std::optional<PlacementPicker::Placement> PlacementPicker::Simple(PlayDataManager& model) {
    const GridData& grid = *model.GridData;
    const Direction down = PlayDataDefine::MoveDirection;
    std::optional<Placement> best;
    int32_t bestScore = 0;
    for (WaitBlockType slot : {WaitBlockType::Middle, WaitBlockType::Left, WaitBlockType::Right}) {
        const BlockData* block = model.BlockPanel->Get(slot);
        if (!block) continue;
        for (int32_t x = 0; x < grid.XSpan; ++x) {
            for (int32_t y = 0; y < grid.YSpan; ++y) {
                if (!grid.FillTest(x, y, *block)) continue;
                const int32_t landY = y - std::max(grid.GetMoveOffset(x, y, block, down), 0);
                int32_t touching = 0;
                // The elements of a waiting block hold positions relative to its anchor, so adding
                // the landing cell gives their board cells.
                for (const auto& e : block->Elements) {
                    const int32_t ex = x + e->PosX;
                    const int32_t ey = landY + e->PosY;
                    constexpr int32_t dx[4] = {0, -1, 1, 0};
                    constexpr int32_t dy[4] = {-1, 0, 0, 1};
                    for (int32_t k = 0; k < 4; ++k) {
                        const CellData* cell = grid.GetCellAt(ex + dx[k], ey + dy[k]);
                        // Counts sides, not elements: one board element touched by two block
                        // elements counts twice.
                        if (cell && cell->Element && cell->Element->IsColor() && cell->Element->Color == e->Color)
                            ++touching;
                    }
                }
                // One touch outweighs any height difference below 100 rows: two touches landing at
                // row 3 score 197, one touch at row 0 scores 100.
                const int32_t score = touching * 100 - landY;
                if (!best || score > bestScore) {
                    best = Placement{slot, x, y, false, 0};
                    bestScore = score;
                }
            }
        }
    }
    return best;
}

std::optional<PlacementPicker::Placement> PlacementPicker::Best(PlayDataManager& model) {
    const GridData& grid = *model.GridData;
    PlayHint& hint = model.GetPlayHint();
    std::optional<Placement> best;
    for (WaitBlockType slot : {WaitBlockType::Middle, WaitBlockType::Left, WaitBlockType::Right, WaitBlockType::Holder}) {
        BlockData* block = model.BlockPanel->Get(slot);
        if (!block || !FitsAnywhere(grid, *block)) continue;
        hint.FindHint(block, false, false);
        // The result belongs to the hint object, so its values are copied into best before the
        // next slot is searched.
        const PlayHintData& found = hint.HintData;
        if (!found.HasElim || !grid.FillTest(found.X, found.Y, *block)) continue;
        // Strictly greater, so on equal scores the earlier slot stays.
        if (!best || found.Score > best->Score) best = Placement{slot, found.X, found.Y, true, found.Score};
    }
    if (best) return best;
    return Simple(model);
}

}  // namespace Data::Play
