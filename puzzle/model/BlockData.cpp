/*
 * Builds a block from elements and keeps the data derived from them: colours, normalised cell
 * positions, extent and outline masks. Construction runs in a fixed order, since the outlines are
 * looked up by normalised BlockPos. A rotation turns the anchor offsets and BlockPos together,
 * then normalises again. Outline work borrows one static grid shared by all blocks, so it must be
 * emptied before the next block uses it. Adding, removing or replacing an element does not refresh
 * the colours or Range.
 */
#include "puzzle/model/BlockData.h"

#include <algorithm>

#include "engine/math/Wrap32.h"
#include "framework/app/Registry.h"
#include "framework/log/D.h"
#include "framework/random/RandomDefine.h"
#include "puzzle/model/Neighbours.h"
#include "puzzle/model/PlayConfig.h"

namespace Data::Play {

// The scratch grid is empty between calls; the registry makes sure of it between tests too.
struct BlockScratchReset {
    // Goes through a struct because _scratch is private and BlockData names this type as its
    // friend.
    static void Run() {
        for (auto& column : BlockData::_scratch) std::fill(std::begin(column), std::end(column), nullptr);
    }
};
namespace {
// The variable exists for its initialiser, which registers the reset during static initialisation.
[[maybe_unused]] const bool kScratchReset = App::Registry::AddReset("BlockData scratch", [] { BlockScratchReset::Run(); });
}

BlockData::BlockData(const std::vector<ElementPtr>& elems, int32_t groupId, bool isAlone, bool isRotate,
                     int32_t shapeId, BirthType birth, Data::Play::GenType genType) {
    Elements.reserve(elems.size());
    GroupId = groupId;
    IsAlone = isAlone;
    ShapeId = shapeId;
    GenType = genType;
    Birth = birth;
    IsRotate = isRotate;
    RotateDir = 0;
    LoadItem = LoadItemType::None;
    WaitType = WaitBlockType::None;
    for (const ElementPtr& e : elems) {
        if (!e) {
            D::Error("[BlockData] Element is null");
            continue;
        }
        e->SetBlock(this);
        // BlockPos starts as the anchor offset and Normalize shifts it to begin at zero; PosX and
        // PosY keep the offset, which may be negative.
        e->SetBlockPos(e->PosX, e->PosY);
        Elements.push_back(e);
        // With several loaded elements, the last one in order decides the block's LoadItem.
        if (e->HasLoadItem()) LoadItem = e->LoadItem;
    }
    CalcColorNum();
    Normalize(Elements);
    SetViewId();
}

BlockData::BlockData(const ElementPtr& elem, int32_t groupId, BirthType birth) {
    // A null element leaves a block with no elements and the default field values.
    if (!elem) {
        D::Error("[BlockData] Element is null");
        return;
    }
    Birth = birth;
    Elements.push_back(elem);
    GroupId = groupId;
    IsRotate = false;
    RotateDir = 0;
    WaitType = WaitBlockType::None;
    IsAlone = true;
    ShapeId = 0;
    GenType = GenType::Normal;
    Range = {0, 0};
    elem->SetBlock(this);
    elem->SetBlockPos(0, 0);
    CalcColorNum();
    if (elem->HasLoadItem()) LoadItem = elem->LoadItem;
    SetViewId();
}

BlockData::~BlockData() {
    for (const ElementPtr& e : Elements) {
        // An element may belong to another block by now, and that newer back pointer must survive
        // this block's end.
        if (e && e->Block == this) e->SetBlock(nullptr);
    }
}

void BlockData::AddElement(const ElementPtr& element) {
    if (element) Elements.push_back(element);
}

ElementPtr BlockData::RemoveElement(ElementData* element) {
    auto it = std::find_if(Elements.begin(), Elements.end(), [&](const ElementPtr& e) { return e.get() == element; });
    if (it == Elements.end()) return nullptr;
    // Moved out before the erase, so the element outlives its slot and can be returned.
    ElementPtr released = std::move(*it);
    Elements.erase(it);
    if (released->Block == this) released->SetBlock(nullptr);
    return released;
}

bool BlockData::ReplaceElement(ElementData* old, const ElementPtr& elem) {
    auto it = std::find_if(Elements.begin(), Elements.end(), [&](const ElementPtr& e) { return e.get() == old; });
    if (it == Elements.end() || !elem) {
        D::Error("[BlockData] Replace element error");
        return false;
    }
    // Holds the old element until the method ends: overwriting the slot could otherwise drop its
    // last handle while BlockPos and ViewId are still to be read from it.
    ElementPtr released = std::move(*it);
    *it = elem;
    elem->SetBlock(this);
    elem->SetBlockPos(old->BlockPos.X, old->BlockPos.Y);
    elem->SetViewId(old->ViewId);
    if (old->Block == this) old->SetBlock(nullptr);
    return true;
}

// IsColorSplit stays true when no two consecutive elements share a colour. Red, blue, red gives
// ColorNum 2 and true; red, red, blue gives 2 and false.
void BlockData::CalcColorNum() {
    Colors.Clear();
    for (const ElementPtr& e : Elements) Colors.Add(e->Color);
    ColorNum = static_cast<int32_t>(Colors.Count());
    IsColorSplit = true;
    ItemColor previous = ItemColor::None;
    for (const ElementPtr& e : Elements) {
        if (e->Color == previous) {
            IsColorSplit = false;
            break;
        }
        previous = e->Color;
    }
}

// Offsets (-1,0), (0,0), (0,1) have the minimum (-1,0), so they become (0,0), (1,0), (1,1) and
// Range is (1,1). The start values of 1000 and -1000 rely on coordinates staying between them.
void BlockData::Normalize(const std::vector<ElementPtr>& elems) {
    int32_t minX = 1000, minY = 1000;
    for (const ElementPtr& e : elems) {
        minX = std::min(minX, e->BlockPos.X);
        minY = std::min(minY, e->BlockPos.Y);
    }
    int32_t maxX = -1000, maxY = -1000;
    for (const ElementPtr& e : elems) {
        e->SetBlockPos(e->BlockPos.X - minX, e->BlockPos.Y - minY);
        maxX = std::max(maxX, e->BlockPos.X);
        maxY = std::max(maxY, e->BlockPos.Y);
    }
    Range = {maxX, maxY};
}

void BlockData::SetViewId() {
    if (Elements.empty()) return;
    if (Elements.size() == 1 || IsAlone) {
        for (const ElementPtr& e : Elements) e->SetViewId(0);
        return;
    }
    auto inSpan = [](int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < BlockSpan && y < BlockSpan; };
    // The whole block must be in the grid before the first outline is computed, because a mask
    // depends on which cells around it are filled.
    for (const ElementPtr& e : Elements) {
        if (inSpan(e->BlockPos.X, e->BlockPos.Y)) {
            _scratch[e->BlockPos.X][e->BlockPos.Y] = e.get();
        } else {
            D::Error("[BlockData] Element outside the block span: ({0}, {1})", e->BlockPos.X, e->BlockPos.Y);
        }
    }
    for (const ElementPtr& e : Elements) {
        e->SetViewId(OutlineId(e->BlockPos.X, e->BlockPos.Y,
                               [](int32_t x, int32_t y) { return GetGridCell(x, y) != nullptr; }));
    }
    // Left-over pointers would count as neighbours for the next block and could outlive their
    // elements.
    for (auto& column : _scratch) std::fill(std::begin(column), std::end(column), nullptr);
}

bool BlockData::Rotate(RotateReason reason) {
    if (!IsRotate) return false;
    if (reason == RotateReason::Init || reason == RotateReason::PlayerOperate || reason == RotateReason::PreInit ||
        reason == RotateReason::PreRotate) {
        // Other reasons turn the cells without being counted here.
        RotateDir = Engine::WrapAdd(RotateDir, 1);
    }
    for (const ElementPtr& e : Elements) {
        // Maps (x, y) to (y, -x), so (1, 0) goes to (0, -1) and then to (-1, 0). The same step can
        // make BlockPos negative, which is why Normalize follows.
        e->SetPos(e->PosY, -e->PosX);
        e->SetBlockPos(e->BlockPos.Y, -e->BlockPos.X);
        e->RotateViewId();
    }
    Normalize(Elements);
    return true;
}

void BlockData::SetInitRotate(int32_t num) {
    for (int32_t i = 0; i < num; ++i) {
        // Counts only turns that were made, so a block that may not turn keeps its InitRotateNum.
        if (Rotate(RotateReason::Init)) ++InitRotateNum;
    }
}

void BlockData::SetMatch(bool flag) {
    for (const ElementPtr& e : Elements) e->SetMatch(flag);
}

// The star is recorded on one element and in HasStar; the block's own LoadItem keeps its value.
void BlockData::AddStar() {
    HasStar = true;
    const int32_t count = static_cast<int32_t>(Elements.size());
    const int32_t index = Utils::RandomDefine::GetPlayRandom("BlockData_295", 0, count);
    // An empty block still makes its one draw, so the stream stays in step.
    if (index >= 0 && index < count) Elements[static_cast<size_t>(index)]->SetLoadItem(LoadItemType::Star);
}

bool BlockData::HasRound() const { return !Elements.empty() && Elements.front()->Round > 0; }

int32_t BlockData::FindColor(ItemColor color, bool noLoadItem) const {
    for (size_t i = 0; i < Elements.size(); ++i) {
        const ElementData& e = *Elements[i];
        if (!e.IsColor() || e.Color != color) continue;
        if (noLoadItem && e.HasLoadItem()) continue;
        return static_cast<int32_t>(i);
    }
    return -1;
}

BlockSymmetryType BlockData::GetBlockSymmetryType() {
    IsColorSplit = true;
    const auto* pairs = PlayConfig::ShapeSymmetry(ShapeId);
    if (!pairs) {
        D::Error("[BlockData] No shape row for symmetry: {0}", ShapeId);
        return BlockSymmetryType::None;
    }
    const int32_t count = static_cast<int32_t>(Elements.size());
    for (const auto& pair : *pairs) {
        // An empty entry or an index outside the block is a damaged shape row: claim no symmetry.
        if (!pair) {
            D::Error("[BlockData] Empty symmetry entry in shape {0}", ShapeId);
            return BlockSymmetryType::None;
        }
        if (pair->Id < 0 || pair->Count < 0) return BlockSymmetryType::None;
        // Id and Count are 1-based element positions to compare: (1, 4) checks Elements[0] against
        // Elements[3]. Equal numbers mean four-way symmetry at once, with no colour check for that
        // entry.
        if (pair->Id == pair->Count) return BlockSymmetryType::FourDir;
        if (pair->Id < 1 || pair->Id > count || pair->Count < 1 || pair->Count > count) {
            D::Error("[BlockData] Symmetry index outside shape {0}", ShapeId);
            return BlockSymmetryType::None;
        }
        if (Elements[static_cast<size_t>(pair->Id - 1)]->Color != Elements[static_cast<size_t>(pair->Count - 1)]->Color) {
            return BlockSymmetryType::None;
        }
    }
    // Reached when each pair matched in colour, and also when the list holds no pairs.
    return BlockSymmetryType::TwoDir;
}

bool BlockData::CheckSame(const BlockData& other) const {
    // The lowest bit of RotateDir is the turn parity, so 1 and 3 turns compare equal.
    if (Elements.size() != other.Elements.size() || ColorNum != other.ColorNum ||
        (RotateDir & 1) != (other.RotateDir & 1)) {
        return false;
    }
    if (Elements.empty()) return true;
    // With one colour the first elements stand for the rest. With more, order counts, so red-blue
    // differs from blue-red.
    if (ColorNum == 1) return Elements.front()->Color == other.Elements.front()->Color;
    for (size_t i = 0; i < Elements.size(); ++i) {
        if (Elements[i]->Color != other.Elements[i]->Color) return false;
    }
    return true;
}

bool BlockData::CheckColorsSame(bool isSplit, const std::vector<ItemColor>& colors, int32_t colorNum) const {
    if (IsColorSplit || ColorNum != colorNum) return false;
    return std::all_of(colors.begin(), colors.end(), [&](ItemColor c) { return Colors.Contains(c); });
}

ElementData* BlockData::GetGridCell(int32_t x, int32_t y) {
    // A neighbour of an edge cell may fall outside, such as x = -1 beside column 0, and must read
    // as empty.
    if (x < 0 || y < 0 || x >= BlockSpan || y >= BlockSpan) return nullptr;
    return _scratch[x][y];
}

}  // namespace Data::Play
