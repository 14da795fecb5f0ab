/*
 * Keeps the board as columns of owned cells, with a second index of the same cells by row, so a
 * lookup goes by column and a scan by height goes by row. Cells point at elements without owning
 * them; the elements live through their blocks, which the grid holds in its own list once they are
 * filled in or adopted. Placing normally runs a fill test first, then the fill, which links
 * elements to cells and adopts the block. The slide queries only measure how far something could
 * travel and change nothing. Y grows upwards, so the top rows are those with the highest index.
 */
#include "puzzle/model/GridData.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "framework/log/D.h"
#include "puzzle/model/PlayDataDefine.h"

namespace Data::Play {
namespace {
// The open-ended slide loops stop only at an obstacle or the board's edge, so a direction that
// made no step must be turned away before they start.
bool IsOneOfFour(const Direction& d) {
    return d == Direction::Down() || d == Direction::Up() || d == Direction::Left() || d == Direction::Right();
}

// These two overloads let the slide templates take lists of owning handles and lists of plain
// pointers alike.
ElementData* Raw(const ElementPtr& e) { return e.get(); }
ElementData* Raw(ElementData* e) { return e; }
}  // namespace

// A negative span becomes 0, which gives an empty board on which each lookup returns null.
GridData::GridData(int32_t xSpan, int32_t ySpan) : XSpan(std::max(xSpan, 0)), YSpan(std::max(ySpan, 0)) {
    CanGenerateYellow = false;
    CanGenerateGreen = false;
    _gridCells.resize(static_cast<size_t>(XSpan));
    _horCells.resize(static_cast<size_t>(YSpan));
    for (int32_t x = 0; x < XSpan; ++x) {
        _gridCells[static_cast<size_t>(x)].reserve(static_cast<size_t>(YSpan));
        for (int32_t y = 0; y < YSpan; ++y) {
            auto cell = std::make_unique<CellData>(x, y, this);
            // The row index takes its pointer before the move on the next line empties the handle.
            // Cell (2, 5) is then found both as _gridCells[2][5] and as _horCells[5][2].
            _horCells[static_cast<size_t>(y)].push_back(cell.get());
            _gridCells[static_cast<size_t>(x)].push_back(std::move(cell));
        }
    }
    // All cells start out together in a single NullCell group.
    auto all = std::make_unique<CellGroupData>(CellGroupType::NullCell, XSpan * YSpan);
    for (auto& column : _gridCells) {
        for (auto& cell : column) all->AddCell(cell.get());
    }
    // The id is read first because the order in which call arguments are evaluated is not fixed,
    // and the move could empty the handle before the id was read.
    const int32_t id = all->Id;
    _cellGroup.Add(id, std::move(all));
}

GridData::~GridData() {
    // Cells go before the blocks; no element is left pointing at a cell that is gone.
    for (auto& column : _gridCells) {
        for (auto& cell : column) {
            // Only a link back to this very cell is cut; an element whose Parent is already
            // another cell keeps it. Blocks may be shared outside the grid, so their elements can
            // outlive the cells.
            if (cell->Element && cell->Element->Parent == cell.get()) cell->Element->SetParent(nullptr);
            cell->Element = nullptr;
        }
    }
}

void GridData::Reload() {
    for (auto& column : _gridCells) {
        for (auto& cell : column) {
            // The link is cut while the cell still names its element, and the blocks are dropped
            // only after the loop, since dropping them can destroy the elements read here.
            if (cell->Element && cell->Element->Parent == cell.get()) cell->Element->SetParent(nullptr);
            cell->Reload();
        }
    }
    _blocks.clear();
}

CellData* GridData::GetCellAt(int32_t x, int32_t y) const {
    // Callers use the null result as their bounds check, so they may pass coordinates off the
    // board. The sign test must come before the casts, which would turn -1 into a huge index.
    if (x < 0 || y < 0 || x >= XSpan || y >= YSpan) return nullptr;
    return _gridCells[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
}

CellData* GridData::GetCellAt(int32_t x, int32_t y, int32_t offset, const Direction& direction) const {
    const CellPos p = PlayDataDefine::GetDirectionPos(x, y, offset, direction);
    return GetCellAt(p.X, p.Y);
}

// Appends to the container without clearing it, column by column and upwards within each. An empty
// filter accepts everything, and dead elements still in a cell are included unless the filter
// drops them.
void GridData::GetElements(const ElementFilter& filter, std::vector<ElementData*>& container) const {
    for (const auto& column : _gridCells) {
        for (const auto& cell : column) {
            ElementData* e = cell->Element;
            if (e && (!filter || filter(e))) container.push_back(e);
        }
    }
}

std::vector<ElementData*> GridData::GetElements(const ElementFilter& filter) const {
    std::vector<ElementData*> list;
    list.reserve(30);
    GetElements(filter, list);
    return list;
}

void GridData::GetElementsByColor(ItemColor color, const ElementFilter& filter,
                                  std::vector<ElementData*>& container) const {
    for (const auto& column : _gridCells) {
        for (const auto& cell : column) {
            ElementData* e = cell->Element;
            // The filter runs last, so it sees only colour elements of the requested colour.
            if (e && e->IsColor() && e->Color == color && (!filter || filter(e))) container.push_back(e);
        }
    }
}

std::vector<ElementData*> GridData::GetElementsByColor(ItemColor color, const ElementFilter& filter) const {
    std::vector<ElementData*> list;
    list.reserve(30);
    GetElementsByColor(color, filter, list);
    return list;
}

void GridData::GetElementsForLightning(int32_t x, int32_t y, const ElementFilter& filter,
                                       std::vector<ElementData*>& container, bool haveMe) const {
    for (int32_t i = x - 2; i <= x + 2; ++i) {
        for (int32_t j = y - 2; j <= y + 2; ++j) {
            // Keeps a diamond of cells at most two steps away, counted along the axes: 13 cells in
            // open space, or 12 without the centre. Around the corner (0, 0) only 6 of them are on
            // the board.
            if (std::abs(i - x) + std::abs(j - y) > 2) continue;
            if (i == x && j == y && !haveMe) continue;
            CellData* cell = GetCellAt(i, j);
            if (!cell || !cell->Element) continue;
            ElementData* e = cell->Element;
            if (e->IsColor() && (!filter || filter(e))) container.push_back(e);
        }
    }
}

void GridData::GetElementsForLightning(int32_t x, int32_t y, const CellFilter& filter,
                                       std::vector<CellData*>& container, bool haveMe) const {
    for (int32_t i = x - 2; i <= x + 2; ++i) {
        for (int32_t j = y - 2; j <= y + 2; ++j) {
            if (std::abs(i - x) + std::abs(j - y) > 2) continue;
            if (i == x && j == y && !haveMe) continue;
            CellData* cell = GetCellAt(i, j);
            // Unlike the element version, this one also yields empty cells, and the filter has to
            // judge the cell itself.
            if (cell && (!filter || filter(cell))) container.push_back(cell);
        }
    }
}

// Walks down from the top and counts only rows that hold something. With elements in rows 6 and 3
// and lines = 2, both rows are returned, and the empty rows between them use up nothing.
std::vector<ElementData*> GridData::GetElementsByLine(int32_t lines) const {
    std::vector<ElementData*> list;
    list.reserve(30);
    int32_t counted = 0;
    for (int32_t y = YSpan - 1; y >= 0 && counted < lines; --y) {
        bool any = false;
        for (CellData* cell : _horCells[static_cast<size_t>(y)]) {
            if (cell->Element) {
                list.push_back(cell->Element);
                any = true;
            }
        }
        if (any) ++counted;
    }
    return list;
}

// Gives the highest occupied row, or -1 for an empty board; a dead element still in its cell
// counts.
int32_t GridData::FindElementMaxLine() const {
    for (int32_t y = YSpan - 1; y >= 0; --y) {
        for (CellData* cell : _horCells[static_cast<size_t>(y)]) {
            if (cell->Element) return y;
        }
    }
    return -1;
}

// Element positions are read here as offsets from the start cell, whereas the list-based slide
// tests read them as board positions. A block without elements passes.
bool GridData::FillTest(int32_t startX, int32_t startY, const BlockData& block) const {
    for (const ElementPtr& e : block.Elements) {
        CellData* cell = GetCellAt(startX + e->PosX, startY + e->PosY);
        if (!cell) return false;
        if (cell->Element && !cell->Element->IsDead) return false;
    }
    return true;
}

std::optional<std::vector<ElementData*>> GridData::FillBlock(int32_t startX, int32_t startY, const BlockPtr& block) {
    // No value means nothing was attempted. A returned list may still be shorter than the block,
    // because elements that cannot be placed are skipped one by one.
    if (!block || startX < 0 || startY < 0 || startX > XSpan - 1 || startY > YSpan - 1) return std::nullopt;
    std::vector<ElementData*> placed;
    placed.reserve(5);
    for (const ElementPtr& e : block->Elements) {
        // An element already on the board would end up in two cells, and the first would point at freed
        // memory once the element is eliminated.
        if (StandsOnGrid(e.get())) {
            Engine::Log::Error("[GridData] Fill block refused an element already on the board at (" +
                               std::to_string(e->PosX) + ", " + std::to_string(e->PosY) + ")");
            continue;
        }
        CellData* cell = GetCellAt(startX + e->PosX, startY + e->PosY);
        // Any occupant refuses the place, even a dead one that FillTest lets pass, so dead
        // elements must have left their cells before the fill.
        if (!cell || cell->Element) {
            D::Error("[GridData] Fill block Error, element is null?  {0}", cell == nullptr);
            continue;
        }
        cell->SetElement(e.get());
        placed.push_back(e.get());
        if (e->Color == ItemColor::Green) CanGenerateGreen = true;
        if (e->Color == ItemColor::Yellow) CanGenerateYellow = true;
    }
    // The cells hold plain pointers only, so the grid needs its own handle on the block to keep
    // the placed elements alive after the caller lets go.
    AdoptBlock(block);
    return placed;
}

bool GridData::StandsOnGrid(const ElementData* element) const {
    if (!element || !element->Parent) return false;
    const CellData* parent = element->Parent;
    // Both links must agree and the cell must belong to this grid, so an element standing on
    // another grid at the same coordinates does not count.
    return parent->Element == element && GetCellAt(parent->PosX(), parent->PosY()) == parent;
}

// Tests the whole list shifted by one offset. Occupants of the same group are ignored because they
// move along: for a vertical pair at y 3 and 4 going down by 1, the upper one may enter cell 3,
// and only cell 2 has to be free.
template <typename List>
bool GridData::FillTestElements(const List& elements, int32_t offset, const Direction& direction) const {
    for (const auto& item : elements) {
        const ElementData* e = Raw(item);
        CellData* cell = GetCellAt(e->PosX, e->PosY, offset, direction);
        if (!cell) return false;
        const ElementData* occupant = cell->Element;
        if (!occupant || occupant->IsDead) continue;
        if (occupant->Block && e->Block && occupant->Block->GroupId == e->Block->GroupId) continue;
        return false;
    }
    return true;
}

bool GridData::FillTest(const std::vector<ElementPtr>& elements, int32_t offset, const Direction& direction) const {
    return FillTestElements(elements, offset, direction);
}

bool GridData::FillTest(const std::vector<ElementData*>& elements, int32_t offset, const Direction& direction) const {
    return FillTestElements(elements, offset, direction);
}

// An empty list counts as movable, which is why the slide methods check for emptiness themselves.
bool GridData::CheckMovable(const std::vector<ElementPtr>& elements) {
    return std::all_of(elements.begin(), elements.end(), [](const ElementPtr& e) { return e->IsMovable; });
}

bool GridData::CheckMovable(const std::vector<ElementData*>& elements) {
    return std::all_of(elements.begin(), elements.end(), [](const ElementData* e) { return e->IsMovable; });
}

// Counts free cells from the one next to the start; the start cell is not examined. Going down
// from y 5 with 4 and 3 free and 2 taken gives 2. No room gives -1, not 0.
int32_t GridData::GetMoveOffset(const ElementData* elem, int32_t startX, int32_t startY,
                                const Direction& direction) const {
    if (!elem || !elem->IsMovable || !IsOneOfFour(direction)) return -1;
    int32_t count = 0;
    for (int32_t k = 1;; ++k) {
        CellData* cell = GetCellAt(startX, startY, k, direction);
        if (!cell || (cell->Element && !cell->Element->IsDead)) break;
        ++count;
    }
    return count == 0 ? -1 : count;
}

int32_t GridData::GetMoveOffset(int32_t startX, int32_t startY, const BlockData* block,
                                const Direction& direction) const {
    if (!block || block->Elements.empty() || !CheckMovable(block->Elements) || !IsOneOfFour(direction)) return -1;
    const CellPos unit = PlayDataDefine::GetDirectionPos(0, 0, 1, direction);
    int32_t last = -1;
    for (int32_t k = 1;; ++k) {
        const int32_t ax = startX + k * unit.X;
        const int32_t ay = startY + k * unit.Y;
        // The start cell itself must stay on the board, as FillBlock demands. Stopping at the
        // first failure keeps the block from jumping over an obstacle to free space beyond.
        if (!GetCellAt(ax, ay) || !FillTest(ax, ay, *block)) break;
        last = k;
    }
    return last;
}

template <typename List>
int32_t GridData::MoveOffsetElements(const List& elements, const Direction& direction) const {
    if (elements.empty() || !CheckMovable(elements) || !IsOneOfFour(direction)) return -1;
    const ElementData* first = Raw(elements.front());
    // The bound comes from the first element alone and merely caps the loop; the others are held
    // on the board by the fill test. With YSpan 10 and the first element at y 6, moving up tries
    // at most 3 steps.
    int32_t bound = 0;
    if (direction == Direction::Down()) bound = first->PosY;
    else if (direction == Direction::Up()) bound = YSpan - 1 - first->PosY;
    else if (direction == Direction::Left()) bound = first->PosX;
    else bound = XSpan - 1 - first->PosX;
    if (bound <= 0) return -1;
    int32_t last = -1;
    for (int32_t k = 1; k <= bound; ++k) {
        if (!FillTestElements(elements, k, direction)) break;
        last = k;
    }
    return last;
}

int32_t GridData::GetMoveOffset(const std::vector<ElementPtr>& elements, const Direction& direction) const {
    return MoveOffsetElements(elements, direction);
}

int32_t GridData::GetMoveOffset(const std::vector<ElementData*>& elements, const Direction& direction) const {
    return MoveOffsetElements(elements, direction);
}

void GridData::CalculateColorWeight() {
    int32_t count = 0;
    for (const auto& column : _gridCells) {
        for (const auto& cell : column) {
            if (cell->Element) ++count;
        }
    }
    // The result is a plain count of occupied cells, dead elements included.
    FillCount = count;
}

bool GridData::HasLiveElementInTopRows(int32_t rows) const {
    // With YSpan 10 and rows 3 this scans rows 7 to 9; asking for more rows than exist scans the
    // whole board.
    for (int32_t y = std::max(YSpan - rows, 0); y < YSpan; ++y) {
        for (CellData* cell : _horCells[static_cast<size_t>(y)]) {
            if (cell->Element && !cell->Element->IsDead) return true;
        }
    }
    return false;
}

bool GridData::IsHighFillState() const { return HasLiveElementInTopRows(HighFillRangeFromTop); }

bool GridData::IsHighFillAnimState() const { return HasLiveElementInTopRows(HighAnimRangeFromTop); }

bool GridData::IsErrorMarkFill(int32_t x) const {
    if (x < 0 || x >= XSpan) return false;
    for (int32_t y = std::max(YSpan - 3, 0); y < YSpan; ++y) {
        const CellData* cell = GetCellAt(x, y);
        if (cell->Element && !cell->Element->IsDead) return true;
    }
    return false;
}

void GridData::SetCellGroup(GroupTable&& cells) {
    _cellGroup.Clear();
    for (auto& [id, group] : cells) _cellGroup.Add(id, std::move(group));
    // The groups have been moved out, so the caller's table is cleared rather than left full of
    // empty handles.
    cells.Clear();
}

// Ownership passes to the caller, and GetCellGroup finds nothing until a new table is set.
std::vector<std::unique_ptr<CellGroupData>> GridData::TakeCellGroups() {
    std::vector<std::unique_ptr<CellGroupData>> groups;
    groups.reserve(_cellGroup.Count());
    for (auto& [id, group] : _cellGroup) groups.push_back(std::move(group));
    _cellGroup.Clear();
    return groups;
}

CellGroupData* GridData::GetCellGroup(int32_t groupId) const {
    const auto* group = _cellGroup.Find(groupId);
    return group ? group->get() : nullptr;
}

void GridData::AdoptBlock(const BlockPtr& block) {
    if (!block) return;
    // Pruning comes before the new block is added, so the block being adopted is not itself
    // dropped by this call. Adopting the same block twice keeps one entry.
    ReleaseFreeBlocks();
    if (std::find(_blocks.begin(), _blocks.end(), block) == _blocks.end()) _blocks.push_back(block);
}

void GridData::ReleaseFreeBlocks() {
    // A block whose elements have all been eliminated or handed to other blocks has nothing left to keep.
    std::erase_if(_blocks, [](const BlockPtr& b) {
        // The owner is judged by each element's Block pointer, not by the list alone, since a list
        // may still name elements that now belong to another block. An empty list also releases
        // the block.
        return std::none_of(b->Elements.begin(), b->Elements.end(),
                            [&](const ElementPtr& e) { return e->Block == b.get(); });
    });
}

}  // namespace Data::Play
