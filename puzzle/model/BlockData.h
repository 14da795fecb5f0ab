#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "puzzle/model/CellPos.h"
#include "puzzle/model/ElementData.h"
#include "puzzle/model/OrderedMap.h"
#include "puzzle/model/PlayEnums.h"

namespace Data::Play {

class BlockData;
// The owning handle of a block: held by the panel slot it waits in and, once placed, by the grid.
using BlockPtr = std::shared_ptr<BlockData>;

// The piece the player drags: a small shape of elements. The block owns its elements; each element's
// Block points back here and is cleared when the block lets the element go (or is destroyed).
class BlockData : public std::enable_shared_from_this<BlockData> {
public:
    // A block spans at most BlockSpan x BlockSpan cells.
    static constexpr int32_t BlockSpan = 6;

    // A block over the elements, in their order. Each element's PosX/PosY is its offset from the anchor.
    BlockData(const std::vector<ElementPtr>& elems, int32_t groupId, bool isAlone, bool isRotate, int32_t shapeId,
              BirthType birth, Data::Play::GenType genType);
    // A one-element block.
    BlockData(const ElementPtr& elem, int32_t groupId, BirthType birth);
    ~BlockData();
    BlockData(const BlockData&) = delete;
    BlockData& operator=(const BlockData&) = delete;

    int32_t GroupId = 0;
    bool IsAlone = false;
    int32_t ShapeId = 0;
    Data::Play::GenType GenType = GenType::None;
    // In creation order; the first element is the reference of several rules.
    std::vector<ElementPtr> Elements;
    bool IsRotate = false;
    // The largest BlockPos x and y (width - 1, height - 1).
    CellPos Range;
    WaitBlockType WaitType = WaitBlockType::None;
    LoadItemType LoadItem = LoadItemType::None;
    BirthType Birth = BirthType::None;
    CellPos GridPos;
    bool HasStar = false;
    int32_t InitRotateNum = 0;
    // Quarter turns counted so far; only counts up.
    int32_t RotateDir = 0;
    int32_t ColorNum = 0;
    OrderedSet<ItemColor> Colors;
    bool IsColorSplit = false;

    bool IsHolder() const { return WaitType == WaitBlockType::Holder; }
    bool HasLoadItem() const { return LoadItem != LoadItemType::None; }
    bool HasLightning() const { return LoadItem == LoadItemType::Lightning; }
    bool BirthGoUp() const { return Birth == BirthType::GoUp; }

    void AddElement(const ElementPtr& element);
    // Lets the element go (its Block is cleared) and hands back the block's handle of it.
    ElementPtr RemoveElement(ElementData* element);
    // Puts elem at old's index, with old's BlockPos and ViewId; old is let go. False when old is not here.
    bool ReplaceElement(ElementData* old, const ElementPtr& elem);
    void CalcColorNum();
    void Normalize(const std::vector<ElementPtr>& elems);
    // Recomputes every element's joined-sides mask.
    void SetViewId();
    void UpdateViewId() { SetViewId(); }
    // A quarter turn clockwise about the anchor; false when the block may not turn.
    bool Rotate(RotateReason reason);
    void SetInitRotate(int32_t num);
    void SetRotateDir(int32_t num) { RotateDir = num; }
    void SetWaitBlockType(WaitBlockType type) { WaitType = type; }
    void SetGridPos(int32_t x, int32_t y) { GridPos = {x, y}; }
    void SetLoadItem(LoadItemType type) { LoadItem = type; }
    void SetMatch(bool flag);
    // Puts a star on an element chosen from the play stream.
    void AddStar();
    bool HasRound() const;
    // The index of the first colour element of the colour (skipping ones with a load item when asked), or -1.
    int32_t FindColor(ItemColor color, bool noLoadItem) const;
    BlockSymmetryType GetBlockSymmetryType();
    bool IsFourDirSymmetry() { return GetBlockSymmetryType() == BlockSymmetryType::FourDir; }
    bool IsTwoDirSymmetry() { return GetBlockSymmetryType() == BlockSymmetryType::TwoDir; }
    // Whether two blocks look alike for a deal (element count, colours, turn parity; not the shape).
    bool CheckSame(const BlockData& other) const;
    bool CheckColorsSame(bool isSplit, const std::vector<ItemColor>& colors, int32_t colorNum) const;
    // 1 for an odd number of turns, 2 for an even one.
    int32_t GetLineNum() const { return (RotateDir & 1) ? 1 : 2; }

    // The shared scratch grid's element at (x, y); none outside 0..BlockSpan-1 (and between calls).
    static ElementData* GetGridCell(int32_t x, int32_t y);

private:
    friend struct BlockScratchReset;
    static inline ElementData* _scratch[BlockSpan][BlockSpan] = {};
};

}  // namespace Data::Play
