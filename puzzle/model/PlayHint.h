#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/model/CellData.h"
#include "puzzle/model/CellGroupData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/OrderedMap.h"

namespace Data::Play {

// The grouping engine: partitions the board into cell groups and scores them. The placement-hint search
// reuses the same primitives on trial cells through _preCells and _preCellGroups.
class PlayHint {
public:
    using GroupTable = GridData::GroupTable;

    explicit PlayHint(GridData* gridData);
    PlayHint(const PlayHint&) = delete;
    PlayHint& operator=(const PlayHint&) = delete;

    // Rebuilds every group of the board into the board's group table and the board score.
    void UpdateGroup();
    // Scores every group of the table; the total goes to _sumScore.
    void UpdateScore(const GroupTable& groups);
    // The hint-table score of one group.
    int32_t CalcScore(const CellGroupData& group) const;
    // The board cell, or with isPre the trial cell that stands on an empty board cell; none off the board.
    CellData* GetCellAt(int32_t x, int32_t y, bool isPre) const;
    bool CheckGroupId(int32_t id) const { return _preCellGroups.ContainsKey(id); }
    void DealGroup(CellData* cell, bool onlyLeftAndDown, bool isPre);
    void DealNullCellRound(CellData* cell, bool isPre);
    void CheckGroupForTwoCell(CellData* cell1, CellData* cell2);
    void DealGroupForTwoCell(CellData* cell1, CellData* cell2);
    CellGroupData* CreateCellGroup(CellData* cell);
    void CombineGroup(CellGroupData* group1, CellGroupData* group2);
    void CombineCellToGroup(CellData* cell1, CellData* cell2);

    int32_t LastTotalScore() const { return _lastTotalScore; }
    int32_t SumScore() const { return _sumScore; }

    // Trial cells by position (filled and emptied by the hint search) and the working group table.
    OrderedMap<CellPos, CellData*, CellPosHash>& PreCells() { return _preCells; }
    GroupTable& PreCellGroups() { return _preCellGroups; }
    // A pooled group (or a new one) for reuse, and its return to the pool.
    std::unique_ptr<CellGroupData> PopGroup(CellData* cell);
    void PushGroup(std::unique_ptr<CellGroupData> group);

private:
    CellGroupData* PreGroup(int32_t id) const;
    void RemovePreGroup(CellGroupData* group);
    // The messages that tell the views about scores: the one place this engine talks to the message bus.
    static void SendCellScore(const CellPos& pos, int32_t score, bool hasElement);
    static void SendTotalScore(int32_t total);

    GridData* _gridData;
    int32_t _xSpan;
    int32_t _ySpan;
    GroupTable _preCellGroups{8};
    OrderedMap<CellPos, CellData*, CellPosHash> _preCells{4};
    std::vector<std::unique_ptr<CellGroupData>> _groupData;
    int32_t _lastTotalScore = 0;
    int32_t _sumScore = 0;
};

}  // namespace Data::Play
