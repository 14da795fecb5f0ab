#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "puzzle/model/BlockInfo.h"
#include "puzzle/model/BlockKey.h"
#include "puzzle/model/DiffBlockInfo.h"
#include "puzzle/model/OrderedMap.h"
#include "puzzle/model/RangeRandom.h"

namespace Config {
class ConfLevelUp;
}

namespace Data::Play {

class BlockPanelData;
class GridData;

// Chooses, for each dealt shape, whether it is alone, whether it carries blanks and which colours its
// elements take. It also builds the table of candidate blocks by difficulty band that the shape preview shows.
// Every draw comes from the play stream; their order is fixed.
class DifficultCurve {
public:
    using InfoList = std::vector<std::shared_ptr<DiffBlockInfo>>;
    using InfoTable = OrderedMap<BlockKey, InfoList, BlockKeyHash>;

    // The middle-block colour redraw stops after this many sets: the play stream has 2^20 states, so a
    // redraw that has not found a different set by then repeats itself and would never find one.
    static constexpr int32_t MaxColorRedraws = (1 << 20) + 1;

    DifficultCurve();

    // The panel whose middle block the colour choice avoids repeating (none: no such check).
    void SetPanel(const BlockPanelData* panel) { _panel = panel; }
    // Binds the level row and grid, sets the alone trial and rebuilds the table.
    void Init(const Config::ConfLevelUp* config, const GridData* gridData);
    // The alone trial back to its configured range.
    void Reload() { _aloneRandom.ResetRange(); }

    const BlockInfo& GenerateInfoByShapeId(int32_t shapeId);
    std::shared_ptr<DiffBlockInfo> GetDiffBlockInfoByShapeId(int32_t shapeId);
    const BlockInfo& GenerateInfo(const DiffBlockInfo& diffInfo);
    bool IsBlankBlock();
    const std::deque<ItemColor>& GetBlockColors(int32_t count, const DiffBlockInfo& diffInfo);
    const std::vector<int32_t>& GetRandomColors(int32_t colorNum, int32_t colorMaxNum, bool isBlank);
    bool CheckColor(int32_t color) const;
    const InfoTable& GetInfos() const { return _blockInfoDict; }
    RangeRandom& AloneRandom() { return _aloneRandom; }

private:
    void BuildTable();
    void AddBlockInfo(int32_t diff, int32_t shapeId, int32_t colorNum, int32_t colorMax, bool isColorSplit,
                      bool isAlone, bool isBlank);
    bool SameAsMiddle(const DiffBlockInfo& info) const;
    bool CanDifferFromMiddle(const DiffBlockInfo& info) const;

    const Config::ConfLevelUp* _config = nullptr;
    const GridData* _gridData = nullptr;
    const BlockPanelData* _panel = nullptr;
    BlockInfo _info;
    RangeRandom _aloneRandom;
    InfoTable _blockInfoDict{200};
    std::deque<ItemColor> _blockColors;
    std::vector<int32_t> _randomColor;
    std::vector<int32_t> _colorRange;
};

}  // namespace Data::Play
