#pragma once
#include <cstdint>

#include "puzzle/model/CellData.h"
#include "puzzle/model/CellPos.h"
#include "puzzle/model/OrderedMap.h"
#include "puzzle/model/PlayEnums.h"

namespace Data::Play {

// One maximal region of orthogonally adjacent like cells. It refers to the board's (or trial) cells
// without owning them and enumerates them in the order they were added.
class CellGroupData {
public:
    using CellMap = OrderedMap<CellPos, CellData*, CellPosHash>;
    using PosSet = OrderedSet<CellPos, CellPosHash>;

    static void ResetUid() { _uid = 0; }
    // The next group id (then advances).
    static int32_t GetUid();

    // A group holding the cell; its type from the cell's element. isPre changes nothing.
    CellGroupData(CellData* cell, bool isPre);
    // An empty group of the type, sized for count cells.
    CellGroupData(CellGroupType type, int32_t count);
    // A copy of data that keeps data's id and re-marks every cell with it.
    CellGroupData(const CellGroupData& data, int32_t count);
    CellGroupData(const CellGroupData&) = delete;
    CellGroupData& operator=(const CellGroupData&) = delete;

    CellGroupType Type = CellGroupType::NullCell;
    int32_t Id = 0;

    int32_t Count() const { return static_cast<int32_t>(_cells.Count()); }
    int32_t NullCount() const { return static_cast<int32_t>(_nullCells.Count()); }
    bool IsNullCellGroup() const { return Type == CellGroupType::NullCell; }

    // Reuse as if newly built from the cell (takes a new id).
    void Reload(CellData* cell);
    // Reuse as a copy of data.
    void Reload(const CellGroupData& data);
    void AddCell(CellData* cell);
    void RemoveCell(CellData* cell);
    void AddNullCell(const CellPos& pos) { _nullCells.Add(pos); }
    void RemoveNullCell(const CellPos& pos) { _nullCells.Remove(pos); }
    // Empties the cells only; the free neighbours and the type stay until the group is reloaded.
    void Clear() { _cells.Clear(); }
    const CellMap& GetCells() const { return _cells; }
    const PosSet& GetNullCells() const { return _nullCells; }

private:
    static CellGroupType TypeOf(const CellData* cell);
    void CopyFrom(const CellGroupData& data);

    friend struct CellGroupUidReset;
    static inline int32_t _uid = 0;
    CellMap _cells;
    PosSet _nullCells;
};

}  // namespace Data::Play
