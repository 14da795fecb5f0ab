/*
 * Makes blocks from several sources: weighted draws on the level row, a queue of scripted ids,
 * saved tokens, replay records and line-up rows. These paths collect elements in the shared buffer
 * _blockElems, hand them to PlayDataFactory::CreateBlock and empty the buffer again. Init must
 * bind a level row before Generate can deal, while the other paths work from their arguments or
 * the queue. The order of the random draws in a deal matters, since moving one changes the results
 * after it. Line-up rows also carry a group position from call to call and update the lightning
 * cool-down.
 */
#include "puzzle/model/BlockGenerator.h"

#include "engine/math/Wrap32.h"
#include "framework/config/ConfBlockShape.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfGuideBlock.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/config/ConfLineUpBlock.h"
#include "framework/config/ConfLineUpGroup.h"
#include "framework/log/D.h"
#include "framework/random/RandomDefine.h"
#include "framework/random/RandomWeight.h"
#include "framework/store/PlayData.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/model/GroupIdCounter.h"
#include "puzzle/model/PlayDataFactory.h"

namespace Data::Play {
namespace {
// The range holds 27 ids, taken in threes: 303 to 305 is the first deal and 327 to 329 the last.
constexpr int32_t FirstScriptedId = 303;
constexpr int32_t LastScriptedId = 329;

// A missing entry reads as 0, so a configuration list that is too short adds no weight or bonus
// instead of reading out of bounds.
int32_t At(const std::vector<int32_t>& list, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(list.size())) return 0;
    return list[static_cast<size_t>(index)];
}

// Adds in unsigned arithmetic because signed overflow is undefined in C++; an oversized sum wraps
// instead.
int32_t Sum(const std::vector<int32_t>& list) {
    uint32_t sum = 0;
    for (int32_t v : list) sum += static_cast<uint32_t>(v);
    return static_cast<int32_t>(sum);
}


// The shape of a dealt block when the drawn one has no row: the first row of the table, so a broken
// configuration still deals something placeable.
const Config::ConfBlockShape* FallbackShape() {
    for (const Config::ConfBlockShape& row : Config::ConfBlockShape::Data) {
        if (!row.Shape.empty()) return &row;
    }
    return nullptr;
}
}  // namespace

BlockGenerator::BlockGenerator(const BlockPanelData* panel) {
    _blockElems.reserve(9);
    _difficultCurve.SetPanel(panel);
}

// The row is kept as a raw pointer, so it must outlive its use here. With a null row the trials
// keep their earlier settings, the weight totals become 0 and Generate returns no block.
void BlockGenerator::Init(const Config::ConfLevelUp* config, const GridData* gridData) {
    _config = config;
    if (_config) {
        _roundRandom.SetValue(_config->RoundRandom);
        _lowDyeing.SetValue(_config->LowDyeing);
        _highDyeing.SetValue(_config->HighDyeing);
        _blankRandom.SetValue(_config->BlankWeight, _config->SnagWeigth, 0, 0);
    } else {
        D::Error("[BlockGenerator] Level config is null");
    }
    _difficultCurve.Init(config, gridData);
    InitWeights();
}

// The totals are cached for GetShapeIdByWeights and belong to the bound row, so they must be
// recomputed whenever _config changes.
void BlockGenerator::InitWeights() {
    _totalWeightA = _config ? Sum(_config->ShapeWeightsA) : 0;
    _totalWeightB = _config ? Sum(_config->ShapeWeightsB) : 0;
    _totalWeightC = _config ? Sum(_config->ShapeWeightsC) : 0;
}

void BlockGenerator::ResetRandom() {
    _roundRandom.Clear();
    _lowDyeing.Clear();
    _highDyeing.Clear();
}

// Setting the group id to -1 makes the next GetLineUpBlock call draw a new group. The bound level
// row and its weight totals stay in place.
void BlockGenerator::Reload() {
    _difficultCurve.Reload();
    _curLineUpGroupId = -1;
    _curLineUpGroupIndex = -1;
    _nextBlocks.clear();
    SetLightningCD(1);
    ResetRandom();
}

int32_t BlockGenerator::GetGroupId() { return GroupIdCounter::Next(); }

// Reads the play record whenever there is one, so the value follows the saved game and not this
// generator. The fallback is used only without a record, and SetLightningCD makes the same choice.
int32_t BlockGenerator::LightningCD() const {
    const Store::PlayData* play = Store::StoreRoot::PlayRecord();
    return play ? play->LightningCD : _lightningCDFallback;
}

void BlockGenerator::SetLightningCD(int32_t value) {
    if (Store::PlayData* play = Store::StoreRoot::PlayRecord()) {
        play->LightningCD = value;
    } else {
        _lightningCDFallback = value;
    }
}

// Picks a shape by walking the running sum of weights until it passes the draw. With shapes {5,
// 7}, weights {10, 20}, limit id 7 and a bonus of 5, the draw spans 35: 12 is not below 10 but is
// below 35, so 7 is chosen. _config must not be null.
int32_t BlockGenerator::GetShapeIdByWeights(GenType genType, BlockPos pos, int32_t scoreBestLv) const {
    const Config::ConfLevelUp& c = *_config;
    const bool right = pos == BlockPos::Right;
    const bool middle = pos == BlockPos::Middle;
    const std::vector<int32_t>& shapes = right ? c.ShapesC : middle ? c.ShapesB : c.ShapesA;
    const std::vector<int32_t>& weights = right ? c.ShapeWeightsC : middle ? c.ShapeWeightsB : c.ShapeWeightsA;
    const int32_t limitId = right ? c.LimitShapeIdC : middle ? c.LimitShapeIdB : c.LimitShapeIdA;
    const int32_t lowAdd = right ? c.LowWeightAddC : middle ? c.LowWeightAddB : c.LowWeightAddA;
    const int32_t highAdd = right ? c.HighWeightAddC : middle ? c.HighWeightAddB : c.HighWeightAddA;
    const std::vector<int32_t>& bestAdd = right ? c.ScoreBestAddC : middle ? c.ScoreBestAddB : c.ScoreBestAddA;
    const int32_t total = right ? _totalWeightC : middle ? _totalWeightB : _totalWeightA;

    const int32_t extra = genType == GenType::LowFill ? lowAdd : genType == GenType::HighColor ? highAdd : 0;
    // The bonus goes to the limit shape alone. It must be in both the draw's upper bound and the
    // running sum, or the two would no longer cover the same span.
    const int32_t bonus = Engine::WrapAdd(extra, At(bestAdd, scoreBestLv));
    const int32_t r = Utils::RandomDefine::GetPlayRandom(
        "BlockGenerate195", 0, Engine::WrapAdd(total, bonus));
    // 64-bit, so adding many large weights cannot overflow before the comparison.
    int64_t running = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        running += At(weights, static_cast<int32_t>(i));
        if (shapes[i] == limitId) running += bonus;
        if (r < running) return shapes[i];
    }
    // Reached when the draw lies beyond the summed weights, for instance when the limit id is not
    // in the list and its bonus matches no shape. Generate then uses the fallback shape.
    return -1;
}

BlankType BlockGenerator::GetBlankType() const {
    // The indexes follow the order in which Init passes the weights: blank first, snag second.
    switch (_blankRandom.LuckIndex()) {
        case 0: return BlankType::Normal;
        case 1: return BlankType::Snag;
        default: return BlankType::None;
    }
}

BlockPtr BlockGenerator::Generate(int32_t height, BlockPos pos, bool isLowScore, int32_t scoreBestLv,
                                  int32_t birthRound, GenType gen) {
    if (!_config) {
        D::Error("[BlockGenerator] Level config is null");
        return nullptr;
    }
    // 1. Generation type by board height.
    GenType genType = GenType::Normal;
    if (const Config::ConfCommon* common = Config::ConfCommon::Get(0)) {
        // The low test comes first and wins if both hold. With LowRate 3 and HighRate 7, height 3
        // gives LowFill, 5 stays Normal and 7 gives HighColor.
        if (common->LowRate >= height) {
            genType = GenType::LowFill;
        } else if (common->HighRate <= static_cast<float>(height)) {
            genType = GenType::HighColor;
        }
    }
    // A caller's explicit type overrides the height rule; None leaves it in force. This must come
    // before the shape draw, which uses the type for its bonus.
    if (gen != GenType::None) genType = gen;

    // 2. Shape.
    int32_t shapeId = GetShapeIdByWeights(genType, pos, scoreBestLv);
    const Config::ConfBlockShape* shape = Config::ConfBlockShape::Get(shapeId);
    // Only logged here. The fallback is chosen after the remaining trials, so a missing row does
    // not skip any of them.
    if (!shape) D::Error("error shapeId : {0}", shapeId);

    // 3. Flags and colours (the draws are made for the drawn id, as they always were).
    const BlockInfo& info = _difficultCurve.GenerateInfoByShapeId(shapeId);
    const bool isAlone = info.IsAlone;
    const bool isBlank = info.IsBlank;
    // A copy, because the element loop takes colours off the front while info is a const reference
    // to the curve's result.
    std::deque<ItemColor> colours = info.Colors;

    // 4. Round pieces.
    const Data::Play::SubType subType = _roundRandom.IsLuck(0, 0) ? SubType::Round : SubType::None;

    // 5. Lightning.
    bool lightning = false;
    // Other positions and lower boards skip the trial altogether. At most one of the two trials
    // runs, and only the high-score one is adjusted by the best-score level.
    if (pos == BlockPos::Right && height >= _config->MinHight) {
        lightning = isLowScore ? _lowDyeing.IsLuck(0, 0) : _highDyeing.IsLuck(At(_config->ScoreBestDyeing, scoreBestLv), 0);
    }

    // 6. Blank kind.
    const BlankType blankType = isBlank ? GetBlankType() : BlankType::None;

    if (!shape) {
        shape = FallbackShape();
        if (!shape) return nullptr;
        // The block must carry the id of the shape it is really built from, because later lookups
        // such as symmetry go by ShapeId. The colours were still made for the drawn id, so they
        // can run short and the remaining cells become red.
        shapeId = shape->ID;
    }

    // 7. Elements in shape order.
    _blockElems.clear();
    int32_t index = 0;
    for (const auto& cell : shape->Shape) {
        // Counted before the empty-cell check, so that DyePos is compared with the cell's 1-based
        // place in the row even after a skipped cell.
        ++index;
        if (!cell) {
            D::Error("[BlockGenerator] Empty cell in shape {0}", shapeId);
            continue;
        }
        ItemColor colour = ItemColor::Red;
        if (!colours.empty()) {
            colour = colours.front();
            colours.pop_front();
        } else {
            D::Error("[BlockGenerator] Colour queue ran short for shape {0}", shapeId);
        }
        ElementType type = ElementType::Color;
        if (colour == ItemColor::Blank) {
            if (blankType == BlankType::Normal) type = ElementType::Blank;
            else if (blankType == BlankType::Snag) type = ElementType::Snag;
        }
        // The cell's Id and Count are used as its x and y offset from the anchor.
        ElementPtr elem = PlayDataFactory::CreateElement(type, cell->Id, cell->Count, birthRound, colour, subType, 0);
        if (lightning && index == shape->DyePos) elem->SetLoadItem(LoadItemType::Lightning);
        _blockElems.push_back(std::move(elem));
    }

    // 8. The block.
    BlockPtr block = PlayDataFactory::CreateBlock(_blockElems, GetGroupId(), isAlone, BirthType::Use, shapeId, genType);
    // Emptied at once so that the buffer does not keep the elements alive after the block is gone.
    _blockElems.clear();

    // 9. Initial rotation.
    const int32_t turns = Utils::RandomWeight::Rand(shape->Rotate);
    block->SetInitRotate(turns);
    return block;
}

BlockPtr BlockGenerator::GenerateForQueue(int32_t birthRound) {
    if (_nextBlocks.empty()) return nullptr;
    const int32_t id = _nextBlocks.front();
    // The id is taken off before the row is looked up, so an unknown id yields no block but cannot
    // hold up the queue.
    _nextBlocks.pop_front();
    return GenerateForCustom(Config::ConfGuideBlock::Get(id), birthRound);
}

void BlockGenerator::AddFirstNextGenerate(int32_t round) {
    int32_t start = FirstScriptedId;
    if (round > 0) {
        // The first id of the deal after the one that holds `round` (64-bit: any round is safe).
        const int64_t next = 300LL + round + 3 - (round % 3);
        // Round 4 gives 300 + 4 + 3 - 1 = 306, and round 26 gives 327, which queues the last three
        // ids. Round 27 gives 330, past the end, so nothing is queued.
        if (next > LastScriptedId) return;
        start = static_cast<int32_t>(next);
    }
    for (int32_t id = start; id <= LastScriptedId; ++id) AddQueue(id);
}

// Makes no random choice of its own: shape, colours and turns come from the row. A colour list
// shorter than the shape leaves the remaining cells red.
BlockPtr BlockGenerator::GenerateForCustom(const Config::ConfGuideBlock* config, int32_t birthRound) {
    if (!config) {
        D::Error("[BlockGenerator] Custom config is null");
        return nullptr;
    }
    const Config::ConfBlockShape* shape = Config::ConfBlockShape::Get(config->Shape);
    if (!shape) {
        D::Error("error shapeId : {0}", config->Shape);
        return nullptr;
    }
    _blockElems.clear();
    size_t i = 0;
    for (const auto& cell : shape->Shape) {
        // The index advances over empty cells too, so each colour stays with its cell: if cell 1
        // is empty, cell 2 still reads Color[2].
        const size_t at = i++;
        if (!cell) continue;
        const ItemColor colour =
            at < config->Color.size() ? static_cast<ItemColor>(config->Color[at]) : ItemColor::Red;
        _blockElems.push_back(PlayDataFactory::CreateElement(ElementType::Color, cell->Id, cell->Count, birthRound,
                                                             colour, SubType::None, 0));
    }
    BlockPtr block =
        PlayDataFactory::CreateBlock(_blockElems, GetGroupId(), false, BirthType::Use, config->Shape, GenType::Normal);
    _blockElems.clear();
    block->SetInitRotate(config->Rotate);
    return block;
}

// The block gets a new group id and the Normal generation type, since neither is taken from the
// token.
BlockPtr BlockGenerator::GenerateForRestore(const BlockToken& token, BirthType birth) {
    _blockElems.clear();
    for (const ElementToken& t : token.Elems) {
        ElementPtr elem =
            PlayDataFactory::CreateElement(t.ElemType, t.PosX, t.PosY, t.BirthRound, t.Color, t.SubType, 0);
        // An element that cannot be created is left out, and the rest of the block is still
        // restored.
        if (!elem) continue;
        // The saved countdown is the state, also when it has run out: a finished one must not start again.
        elem->SetRound(t.Round);
        // Stars and coins are not put back on the element; other load items are.
        if (t.LoadItem != LoadItemType::Star && t.LoadItem != LoadItemType::Coin) elem->SetLoadItem(t.LoadItem);
        elem->SetLightningFlag(t.IsLightningFlag);
        elem->SetMatch(t.IsMatch);
        _blockElems.push_back(std::move(elem));
    }
    BlockPtr block =
        PlayDataFactory::CreateBlock(_blockElems, GetGroupId(), token.IsAlone, birth, token.ShapeId, GenType::Normal);
    _blockElems.clear();
    // Sets only the count. The positions are used as the token gives them, and calling Rotate here
    // would turn them once more.
    block->SetRotateDir(token.RotateDir);
    return block;
}

const Config::ConfLineUpGroup* BlockGenerator::GetLineUpGroup(const Config::ConfLevelUp* lvConfig) {
    const int32_t count = static_cast<int32_t>(lvConfig->GoUpGroups.size());
    // With an empty group list At returns 0, so the lookup falls to group id 0.
    const int32_t r = Utils::RandomDefine::GetPlayRandom("GetLineUpGroup", 0, count);
    return Config::ConfLineUpGroup::Get(At(lvConfig->GoUpGroups, r));
}

const Config::ConfLineUpBlock* BlockGenerator::GetLineUpBlock(const Config::ConfLevelUp* lvConfig) {
    const Config::ConfLineUpGroup* group = Config::ConfLineUpGroup::Get(_curLineUpGroupId);
    // Rows of one group are handed out in order, and a new group is drawn when none is active, its
    // row is missing or it is used up. A group of three rows serves indexes 0, 1 and 2; the fourth
    // call finds index 3 and draws again.
    if (_curLineUpGroupId < 0 || !group || _curLineUpGroupIndex < 0 ||
        _curLineUpGroupIndex >= static_cast<int32_t>(group->UpGroup.size())) {
        group = GetLineUpGroup(lvConfig);
        _curLineUpGroupId = group ? group->ID : -1;
        _curLineUpGroupIndex = 0;
    }
    if (!group) {
        D::Error("[BlockGenerator] LineUpGroup conf is null");
        return nullptr;
    }
    const int32_t id = At(group->UpGroup, _curLineUpGroupIndex);
    // Advanced before the row is looked up, so a missing row is passed over by the next call
    // instead of being tried again.
    ++_curLineUpGroupIndex;
    const Config::ConfLineUpBlock* row = Config::ConfLineUpBlock::Get(id);
    if (!row) D::Error("[BlockGenerator] LineUpBlock conf is null, Id is {0}", id);
    return row;
}

const std::vector<BlockPtr>& BlockGenerator::GenerateForLineUp(const Config::ConfLevelUp* lvConfig, LoadItemType type,
                                                               int32_t birthRound) {
    // Clearing here empties the list a previous caller may still hold by reference, even when this
    // call then fails.
    _lineBlock.clear();
    if (!lvConfig) {
        D::Error("[BlockGenerator] Level config is null");
        return _lineBlock;
    }
    const Config::ConfLineUpBlock* row = GetLineUpBlock(lvConfig);
    if (!row) return _lineBlock;
    return GenerateForLineUp(row, type, birthRound);
}

void BlockGenerator::AddLineBlock(const Config::ConfLineUpBlock& conf, int32_t offset) {
    BlockPtr block =
        PlayDataFactory::CreateBlock(_blockElems, GetGroupId(), false, BirthType::GoUp, conf.ID, GenType::Normal);
    // The block's position is the column where its run began, in row 0; its elements hold offsets
    // from that column.
    block->SetGridPos(offset, 0);
    _lineBlock.push_back(std::move(block));
    _blockElems.clear();
}

// Cuts the row into blocks, one for each run of equal labels, with -1 as a gap. Labels {-1, 4, 4,
// 7, -1, 7} give a block of two at column 1 and single ones at columns 3 and 5; the gap separates
// the two 7s.
const std::vector<BlockPtr>& BlockGenerator::GenerateForLineUp(const Config::ConfLineUpBlock* lineConf,
                                                               LoadItemType type, int32_t birthRound) {
    _lineBlock.clear();
    if (!lineConf) {
        D::Error("[BlockGenerator] LineUpBlock conf is null, Id is {0}", -1);
        return _lineBlock;
    }
    _blockElems.clear();
    const int32_t columns = static_cast<int32_t>(lineConf->BlockGroup.size());
    int32_t previous = -1;
    int32_t start = 0;
    for (int32_t i = 0; i < columns; ++i) {
        const int32_t label = lineConf->BlockGroup[static_cast<size_t>(i)];
        if (label == -1) {
            if (!_blockElems.empty()) AddLineBlock(*lineConf, start);
        } else {
            if (previous == -1) {
                start = i;
            } else if (label != previous) {
                // The finished run must be closed with its old start before start moves to this
                // column.
                if (!_blockElems.empty()) AddLineBlock(*lineConf, start);
                start = i;
            }
            const auto colour = static_cast<ItemColor>(At(lineConf->ColorGroup, i));
            ElementPtr elem = PlayDataFactory::CreateElement(ElementType::Color, i - start, 0, birthRound, colour,
                                                             SubType::None, 0);
            const int32_t kind = At(lineConf->TypeGroup, i);
            // Each column of kind 1 raises the cool-down, whether or not lightning was asked for.
            // From 4 it becomes 5; if lightning is then placed, it drops back to 1.
            if (kind == 1) SetLightningCD(Engine::WrapAdd(LightningCD(), 1));
            if (type == LoadItemType::Lightning && kind == 1) {
                elem->SetLoadItem(LoadItemType::Lightning);
                SetLightningCD(1);
            } else if (kind == 2) {
                elem->SetLoadItem(LoadItemType::Coin);
            }
            _blockElems.push_back(std::move(elem));
            // The last run has no following label or gap to close it, so it is closed here.
            if (i == columns - 1) AddLineBlock(*lineConf, start);
        }
        previous = label;
    }
    _goUpLineId = lineConf->ID;
    return _lineBlock;
}

BlockPtr BlockGenerator::GenerateForReplayQueue(int32_t birthRound) { return nullptr; }

// Rebuilds a block from its shape row and the per-cell digits of the record. The turns are
// replayed from the unrotated shape, so the recorded number of initial turns must go with the
// recorded shape id.
BlockPtr BlockGenerator::GenerateForReplay(const BlockRecord& record, int32_t birthRound) {
    const Config::ConfBlockShape* shape = Config::ConfBlockShape::Get(record.ShapeId);
    if (!shape) {
        D::Error("error shapeId : {0}", record.ShapeId);
        return nullptr;
    }
    // Counts empty cells as well, because the digit for a cell is found from its place among all
    // cells of the shape.
    const int32_t n = static_cast<int32_t>(shape->Shape.size());
    _blockElems.clear();
    for (int32_t i = 0; i < n; ++i) {
        const auto& cell = shape->Shape[static_cast<size_t>(i)];
        if (!cell) continue;
        const auto type = static_cast<ElementType>(BlockRecord::Digit(record.EType, n, i));
        const auto colour = static_cast<ItemColor>(BlockRecord::Digit(record.Colors, n, i));
        const auto item = static_cast<LoadItemType>(BlockRecord::Digit(record.LoadItem, n, i));
        ElementPtr elem = PlayDataFactory::CreateElement(type, cell->Id, cell->Count, birthRound, colour, SubType::None, 0);
        // One bad element rejects the whole block, unlike a restore, and the buffer is emptied so
        // that nothing half-built remains in it.
        if (!elem) {
            D::Error("[BlockGenerator] Replay element type is wrong: {0}", static_cast<int32_t>(type));
            _blockElems.clear();
            return nullptr;
        }
        // A digit outside this range is ignored, and the element keeps the load item it was
        // created with.
        if (item >= LoadItemType::None && item <= LoadItemType::Coin) elem->SetLoadItem(item);
        _blockElems.push_back(std::move(elem));
    }
    BlockPtr block = PlayDataFactory::CreateBlock(_blockElems, GetGroupId(), record.IsAlone > 0, BirthType::Use,
                                                  record.ShapeId, GenType::Normal);
    _blockElems.clear();
    block->SetInitRotate(record.InitRotate);
    return block;
}

}  // namespace Data::Play
