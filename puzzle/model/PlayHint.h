#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/pool/InfoPool.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/CellGroupData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/OrderedMap.h"
#include "puzzle/model/PlayHintData.h"
#include "puzzle/model/PreFillResult.h"
#include "puzzle/model/RoundResult.h"

namespace Data::Play {

enum class GoodJobType : int32_t { Good = 0, Bad = 1, Neutral = 2 };

// The grouping engine: partitions the board into cell groups and scores them. The placement-hint search
// reuses the same primitives on trial cells through _preCells and _preCellGroups.
class PlayHint {
public:
    using GroupTable = GridData::GroupTable;

    using PreCellMap = OrderedMap<CellPos, CellData*, CellPosHash>;

    // The grid is required and outlives the hint (both belong to the facade).
    explicit PlayHint(GridData& gridData);
    ~PlayHint();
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

    // ---- Trial placements and the placement hint ----

    // The result of the last hint search.
    PlayHintData HintData;
    // The judgement of the round; Good unless something changes it.
    GoodJobType GoodJobTypeRound = GoodJobType::Good;

    // Where the block would go best to eliminate (lowest row, then the first found); fills HintData.
    // rotateUnlock tries the four orientations (the block ends as it started); canRotate false skips the
    // quarter turn. Nothing for no block.
    void FindHint(BlockData* data, bool canRotate, bool rotateUnlock);
    // A trial placement of the block at the cell and its result; the board does not change.
    const Data::Play::PreFillResult& PreFillResult(int32_t startX, int32_t startY, BlockData& blockData, bool move);
    // Lays the block's elements on trial cells (sliding down with move) and regroups the trial.
    GroupTable& PreFillBlock(int32_t startX, int32_t startY, BlockData& blockData, bool move);
    const Data::Play::PreFillResult& CalcGroupResult(const GroupTable& cellGroups, const PreCellMap& preCells);
    // Whether some trial element joined a group that already held board elements.
    bool LinkColorRound(const PreCellMap& cells, const GroupTable& groups);
    // Starts a trial from the given groups: trial cells and copies back to their pools, fresh copies made.
    void ReSet(const GroupTable& cellGroups);
    GroupTable& PreUpdateGroup(bool isPre);
    void RemoveNullCellRound(int32_t x, int32_t y, bool isPre);
    // An alone block's trial cells: each column of the block falls on its own.
    void AloneBlockPreFill(int32_t startX, int32_t startY, BlockData& blockData);
    void AddData(const CellPos& pos, ElementData* elementData);
    // Remembers the landing cells of a placed block (FillCells).
    void SaveFillBlock(int32_t startX, int32_t startY, BlockData& blockData);
    // Back to the board's own groups and scores (a drag has ended).
    void ClearPre();
    void ResetLastFill() { _lastX = _lastY = -1; }
    // Whether the hint should be shown now (clears a pending signal).
    bool CanShowHint();
    // The round bookkeeping of the hint counters in the saved play record.
    void UpdateForRound(int32_t lv, bool isNormalRound);
    static bool IsGoodJob(GoodJobType type) { return type == GoodJobType::Good; }
    static bool IsBadJob(GoodJobType type) { return type == GoodJobType::Bad; }
    bool CheckDownLine() const { return false; }
    const PreCellMap& FillCells() const { return _preCells; }
    const RoundResult& GetRoundResult() const { return _roundResult; }

private:
    // Sends every trial cell back to the pool and empties _preCells.
    void ClearPreCells();
    // The trial cells of the block at the cell (alone blocks by their own rule).
    void FillTrialCells(int32_t startX, int32_t startY, BlockData& blockData, bool move);
    CellGroupData* PreGroup(int32_t id) const;
    void RemovePreGroup(CellGroupData* group);
    // The messages that tell the views about scores: the one place this engine talks to the message bus.
    static void SendCellScore(const CellPos& pos, int32_t score, bool hasElement);
    static void SendTotalScore(int32_t total);

    GridData* const _gridData;  // never null: taken from a reference
    int32_t _xSpan;
    int32_t _ySpan;
    GroupTable _preCellGroups{8};
    OrderedMap<CellPos, CellData*, CellPosHash> _preCells{4};
    Pool::InfoPool<CellGroupData> _groupData{4};
    int32_t _lastTotalScore = 0;
    int32_t _sumScore = 0;

    // Trial cells in use (in _preCells) and free ones for reuse.
    std::vector<std::unique_ptr<CellData>> _preCellStore;
    Pool::InfoPool<CellData> _cellDataPool;
    Data::Play::PreFillResult _result;
    RoundResult _roundResult;
    int32_t _lastX = -1;
    int32_t _lastY = -1;
    OrderedSet<int32_t> _groupSet;
    bool _showHint = false;
};

}  // namespace Data::Play
