#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/model/CellData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/OrderedMap.h"

namespace Data::Play {

// A set of cells that enumerates in the order the cells were added.
using CellSet = OrderedMap<CellPos, CellData*, CellPosHash>;

// The match search (groups of one colour with at least four cells) and the search for the blanks and
// snags that go with an eliminated group.
class PlayMatch {
public:
    using ComboList = std::vector<std::shared_ptr<CellSet>>;

    // The grid is required and outlives the match search (both belong to the facade).
    explicit PlayMatch(GridData& gridData);

    // Clears the flags and both results (new game).
    void Reload();
    // The groups to eliminate now, ordered by the scan position of their first start cell; each lists its
    // start cell first, then the rest of its group in the group's order. Needs freshly rebuilt groups.
    // Each set is new for this search and stays valid for whoever keeps it.
    const ComboList& GetMatchComboNew();
    // Adds every cell of the cell's board group to combo.
    void GetSameColorCombo(CellSet& combo, CellData* cell) const;
    // The blanks and snags without a running countdown connected to the group, directly or through each other.
    const CellSet& GetBlankCombo(const CellSet& combo);
    void GetConnectBlanks(CellSet& set, CellData* cell);
    void MarkFlag(const CellSet& cells);

private:
    bool Flag(int32_t x, int32_t y) const { return _flags[static_cast<size_t>(x * _ySpan + y)]; }
    void SetFlag(int32_t x, int32_t y) { _flags[static_cast<size_t>(x * _ySpan + y)] = true; }
    void ClearFlags();

    GridData* const _gridData;  // never null: taken from a reference
    int32_t _xSpan;
    int32_t _ySpan;
    std::vector<bool> _flags;
    ComboList _matchCombo;
    CellSet _connectBlocks;
};

}  // namespace Data::Play
