#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "puzzle/model/BlockData.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/CellGroupData.h"
#include "puzzle/model/Direction.h"
#include "puzzle/model/OrderedMap.h"

namespace Data::Play {

// The board: a fixed rectangle of cells, created once and reused for every game. The grid owns its cells
// and the blocks placed on it (which own their elements); cells refer to their elements without owning them.
//
// Every whole-board scan walks the columns from x = 0 and, in each column, the rows from y = 0; results
// come back in that order.
class GridData {
public:
    using ElementFilter = std::function<bool(ElementData*)>;
    using CellFilter = std::function<bool(CellData*)>;
    using CellColumns = std::vector<std::vector<std::unique_ptr<CellData>>>;
    using GroupTable = OrderedMap<int32_t, std::unique_ptr<CellGroupData>>;

    static constexpr int32_t HighFillRangeFromTop = 3;
    static constexpr int32_t HighAnimRangeFromTop = 2;

    GridData(int32_t xSpan, int32_t ySpan);
    ~GridData();
    GridData(const GridData&) = delete;
    GridData& operator=(const GridData&) = delete;

    const int32_t XSpan;
    const int32_t YSpan;
    // Indexed [x][y]; the cells themselves may change, the array may not.
    const CellColumns& GridCells = _gridCells;
    // Row y's cells, ordered by x.
    const std::vector<std::vector<CellData*>>& HorCells = _horCells;
    // The current cell groups by id, in the order they were registered.
    const GroupTable& CellGroup = _cellGroup;
    int32_t FillCount = 0;
    // Set once a yellow (green) element has been placed by FillBlock; kept for the rest of the run.
    bool CanGenerateYellow = false;
    bool CanGenerateGreen = false;

    // A new game: every cell empty and without a group; the placed blocks are let go.
    void Reload();

    CellData* GetCellAt(int32_t x, int32_t y) const;
    CellData* GetCellAt(int32_t x, int32_t y, int32_t offset, const Direction& direction) const;

    // Element queries: each appends to the container (not cleared first); the by-value forms start a new list.
    void GetElements(const ElementFilter& filter, std::vector<ElementData*>& container) const;
    std::vector<ElementData*> GetElements(const ElementFilter& filter) const;
    void GetElementsByColor(ItemColor color, const ElementFilter& filter, std::vector<ElementData*>& container) const;
    std::vector<ElementData*> GetElementsByColor(ItemColor color, const ElementFilter& filter) const;
    // The colour elements within two steps (Manhattan) of (x, y), i from x-2 to x+2, j from y-2 to y+2.
    void GetElementsForLightning(int32_t x, int32_t y, const ElementFilter& filter,
                                 std::vector<ElementData*>& container, bool haveMe) const;
    // The cells of the same reach; without a filter every cell is taken.
    void GetElementsForLightning(int32_t x, int32_t y, const CellFilter& filter, std::vector<CellData*>& container,
                                 bool haveMe) const;
    // The elements of the topmost `lines` rows that hold any, top row first, each row left to right.
    std::vector<ElementData*> GetElementsByLine(int32_t lines) const;
    // The highest row holding an element (dead or alive); -1 on an empty board.
    int32_t FindElementMaxLine() const;

    // Whether a block that is not on the board fits with its anchor at (startX, startY).
    bool FillTest(int32_t startX, int32_t startY, const BlockData& block) const;
    // Puts the block onto the board and takes it into the grid's keeping. The placed elements in block
    // order, or nullopt (nothing placed) when the anchor is off the board.
    std::optional<std::vector<ElementData*>> FillBlock(int32_t startX, int32_t startY, const BlockPtr& block);
    // Whether elements on the board can all move offset cells along the direction (their own block's
    // cells count as free).
    bool FillTest(const std::vector<ElementPtr>& elements, int32_t offset, const Direction& direction) const;
    bool FillTest(const std::vector<ElementData*>& elements, int32_t offset, const Direction& direction) const;

    static bool CheckMovable(const std::vector<ElementPtr>& elements);
    static bool CheckMovable(const std::vector<ElementData*>& elements);
    // Sliding distances; -1 when nothing can move.
    int32_t GetMoveOffset(const ElementData* elem, int32_t startX, int32_t startY, const Direction& direction) const;
    int32_t GetMoveOffset(int32_t startX, int32_t startY, const BlockData* block, const Direction& direction) const;
    int32_t GetMoveOffset(const std::vector<ElementPtr>& elements, const Direction& direction) const;
    int32_t GetMoveOffset(const std::vector<ElementData*>& elements, const Direction& direction) const;

    void CalculateColorWeight();
    bool IsHighFillState() const;
    bool IsHighFillAnimState() const;
    bool IsErrorMarkFill(int32_t x) const;

    void ClearCellGroup() { _cellGroup.Clear(); }
    // Replaces the group table by the given groups (taking them over).
    void SetCellGroup(GroupTable&& cells);
    // Hands every group of the table out (emptying it), for reuse.
    std::vector<std::unique_ptr<CellGroupData>> TakeCellGroups();
    CellGroupData* GetCellGroup(int32_t groupId) const;

    // Takes a block into the grid's keeping (FillBlock does it; so do the model's own repairs). Blocks none
    // of whose elements still belong to them are let go at the same time.
    void AdoptBlock(const BlockPtr& block);
    // Whether the element stands in one of this grid's cells (its Parent is a cell of this grid that holds it).
    bool StandsOnGrid(const ElementData* element) const;
    // The blocks the grid keeps, in the order they came.
    const std::vector<BlockPtr>& PlacedBlocks() const { return _blocks; }

private:
    template <typename List>
    bool FillTestElements(const List& elements, int32_t offset, const Direction& direction) const;
    template <typename List>
    int32_t MoveOffsetElements(const List& elements, const Direction& direction) const;
    bool HasLiveElementInTopRows(int32_t rows) const;
    void ReleaseFreeBlocks();

    CellColumns _gridCells;
    std::vector<std::vector<CellData*>> _horCells;
    GroupTable _cellGroup;
    std::vector<BlockPtr> _blocks;
};

}  // namespace Data::Play
