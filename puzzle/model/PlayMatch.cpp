/*
 * Searches the board for colour groups big enough to eliminate, then for the blank and snag cells
 * attached to such a group. The first search relies on the cell groups already built in the grid,
 * while the second spreads from neighbour to neighbour. Both share one set of flags, one per board
 * cell, and clear it when they start.
 */
#include "puzzle/model/PlayMatch.h"

#include <algorithm>

#include "puzzle/model/Neighbours.h"
#include "puzzle/model/PlayDataDefine.h"

namespace Data::Play {

PlayMatch::PlayMatch(GridData& gridData)
    : _gridData(&gridData),
      _xSpan(gridData.XSpan),
      _ySpan(gridData.YSpan),
      _flags(static_cast<size_t>(_xSpan * _ySpan), false) {}

void PlayMatch::ClearFlags() { std::fill(_flags.begin(), _flags.end(), false); }

void PlayMatch::Reload() {
    ClearFlags();
    _matchCombo.clear();
    _connectBlocks.Clear();
}

const PlayMatch::ComboList& PlayMatch::GetMatchComboNew() {
    ClearFlags();
    _matchCombo.clear();
    for (int32_t x = 0; x < _xSpan; ++x) {
        for (int32_t y = 0; y < _ySpan; ++y) {
            if (Flag(x, y)) continue;
            CellData* cell = _gridData->GetCellAt(x, y);
            const ElementData* e = cell->Element;
            // Only the start cell is tested here; the rest come in as the group table lists them.
            if (!e || e->Round != 0 || !e->IsMatch || e->Type != ElementType::Color) continue;
            auto set = std::make_shared<CellSet>();
            set->Add(cell->Pos(), cell);
            GetSameColorCombo(*set, cell);
            if (static_cast<int32_t>(set->Count()) >= PlayDataDefine::MinColorComboCount) _matchCombo.push_back(set);
            // Groups below the minimum are flagged too, so their other members do not start the
            // same search again.
            MarkFlag(*set);
        }
    }
    return _matchCombo;
}

void PlayMatch::GetSameColorCombo(CellSet& combo, CellData* cell) const {
    // Groups must have been rebuilt just before; a cell without a group adds nothing.
    const CellGroupData* group = _gridData->GetCellGroup(cell->CellGroupId);
    if (!group) return;
    for (const auto& [pos, member] : group->GetCells()) combo.Add(pos, member);
}

const CellSet& PlayMatch::GetBlankCombo(const CellSet& combo) {
    ClearFlags();
    _connectBlocks.Clear();
    // Flagging the group first keeps its own cells out of the result.
    MarkFlag(combo);
    for (const auto& [pos, cell] : combo) GetConnectBlanks(_connectBlocks, cell);
    return _connectBlocks;
}

void PlayMatch::GetConnectBlanks(CellSet& set, CellData* cell) {
    SetFlag(cell->PosX(), cell->PosY());
    const int32_t x = cell->PosX();
    const int32_t y = cell->PosY();
    const auto around = NeighboursOf(x, y, NeighbourOrder::RightUpLeftDown);
    for (const CellPos& p : around) {
        CellData* n = _gridData->GetCellAt(p.X, p.Y);
        // The null test has to come first, because Flag does no bounds check.
        if (!n || Flag(p.X, p.Y) || set.ContainsKey(p)) continue;
        const ElementData* e = n->Element;
        if (!e || (e->Type != ElementType::Blank && e->Type != ElementType::Snag) || e->Round != 0) continue;
        set.Add(p, n);
        GetConnectBlanks(set, n);
    }
}

void PlayMatch::MarkFlag(const CellSet& cells) {
    for (const auto& [pos, cell] : cells) {
        // With a _ySpan of 10, position (0, 10) would index 10, the flag of (1, 0).
        if (pos.X >= 0 && pos.Y >= 0 && pos.X < _xSpan && pos.Y < _ySpan) SetFlag(pos.X, pos.Y);
    }
}

}  // namespace Data::Play
