/*
 * Builds a table of candidate blocks for a level and turns a chosen candidate, or a bare shape id,
 * into a block description with its colours. Init must run first, since it stores the level config
 * and fills the table, which is keyed by pressure band and flags. GenerateInfo then has
 * GetBlockColors draw a palette through GetRandomColors, compare it with the middle waiting block
 * and spread it over the elements. The palette, the colour list and the result are members that
 * are reused, so a returned reference holds its values only until the next call.
 */
#include "puzzle/model/DifficultCurve.h"

#include "framework/config/ConfBlockShape.h"
#include "framework/config/ConfColorDiff.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/config/ConfPressureDiff.h"
#include "framework/log/D.h"
#include "framework/random/RandomDefine.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayDataDefine.h"

namespace Data::Play {
namespace {
constexpr int32_t LevelAllowsYellowOnlyWhenPlaced = 2;
constexpr int32_t LevelAllowsGreenOnlyWhenPlaced = 3;
}  // namespace

DifficultCurve::DifficultCurve() {
    _randomColor.reserve(7);
    _colorRange.reserve(7);
}

void DifficultCurve::Init(const Config::ConfLevelUp* config, const GridData* gridData) {
    _config = config;
    _gridData = gridData;
    if (_config) _aloneRandom.SetValue(_config->AloneRandom);
    BuildTable();
}

void DifficultCurve::BuildTable() {
    // The keys stay and only their lists are emptied. This comes before the config check, so a
    // null config leaves no candidates of an earlier level behind.
    for (auto& [key, list] : _blockInfoDict) list.clear();
    if (!_config) return;
    const int32_t c = _config->ColorNum;
    for (int32_t shapeId : _config->ShapesA) {
        const Config::ConfBlockShape* shape = Config::ConfBlockShape::Get(shapeId);
        // A shape is skipped when its stated element count differs from the cells it lists,
        // because the scores below rely on that count.
        if (!shape || shape->Num != static_cast<int32_t>(shape->Shape.size())) {
            D::Error("[DifficultCurve] Shape config is error");
            continue;
        }
        const int32_t n = shape->Num;
        const int32_t k0 = n >= 4 ? PlayDataDefine::ColorMinNumMoreThanFour : 1;
        // The colour count cannot exceed the number of elements. With c = 3, a shape of 2 elements
        // goes up to 2 colours, one of 3 up to 3, and one of 5 up to 4, one more than the level's
        // own colours.
        const int32_t k1 = n < c ? n : (n == c ? c : c + 1);
        for (int32_t k = k0; k <= k1; ++k) {
            const Config::ConfColorDiff* p = Config::ConfColorDiff::Get(k);
            if (!p) {
                D::Error("[DifficultCurve] Color diff config is null, Id is {0}", k);
                continue;
            }
            const int32_t s = shape->Space;
            const int32_t ms = shape->MinSpan * shape->Space;
            // True only for that one extra step, which gets the blank variants alone and a palette
            // limit of c + 1.
            const bool above = n > c && k == k1;
            if (!above) {
                // An unsplit block scores k - n against its split twin, which is never positive
                // here: 2 colours on 4 elements score 2 lower, and 4 colours on 4 elements score
                // the same. The alone variants use the plain space value instead of the one
                // multiplied by MinSpan.
                AddBlockInfo(k + p->Diff + ms - n, shapeId, k, c, false, false, false);
                AddBlockInfo(p->Diff + ms, shapeId, k, c, true, false, false);
                AddBlockInfo(k + p->Diff + s - n, shapeId, k, c, false, true, false);
                AddBlockInfo(p->Diff + s, shapeId, k, c, true, true, false);
            }
            const int32_t cm = above ? c + 1 : c;
            AddBlockInfo(k + p->HasBlank + ms - n, shapeId, k, cm, false, false, true);
            AddBlockInfo(p->HasBlank + ms, shapeId, k, cm, true, false, true);
            AddBlockInfo(k + p->HasBlank + s - n, shapeId, k, cm, false, true, true);
            AddBlockInfo(p->HasBlank + s, shapeId, k, cm, true, true, true);
        }
    }
}

void DifficultCurve::AddBlockInfo(int32_t diff, int32_t shapeId, int32_t colorNum, int32_t colorMax,
                                  bool isColorSplit, bool isAlone, bool isBlank) {
    if (colorNum == 0) return;
    auto info = std::make_shared<DiffBlockInfo>();
    info->SetValue(diff, shapeId, colorNum, colorMax, isColorSplit, isAlone, isBlank);
    for (const Config::ConfPressureDiff& band : Config::ConfPressureDiff::Data) {
        // Both ends of a band count as inside. Bands that overlap share the same info object, and
        // a score outside every band leaves the candidate out of the table.
        if (band.Min > diff || diff > band.Max) continue;
        const BlockKey key{band.ID, isColorSplit, isAlone, isBlank};
        InfoList* list = _blockInfoDict.Find(key);
        if (!list) {
            InfoList fresh;
            fresh.reserve(20);
            _blockInfoDict.Add(key, std::move(fresh));
            // Looked up again because the list was moved into the map, and the push below must
            // reach the stored one.
            list = _blockInfoDict.Find(key);
        }
        list->push_back(info);
    }
}

const BlockInfo& DifficultCurve::GenerateInfoByShapeId(int32_t shapeId) {
    std::shared_ptr<DiffBlockInfo> info = GetDiffBlockInfoByShapeId(shapeId);
    return GenerateInfo(*info);
}

std::shared_ptr<DiffBlockInfo> DifficultCurve::GetDiffBlockInfoByShapeId(int32_t shapeId) {
    const bool isAlone = _aloneRandom.IsLuck(0, 0);
    const bool isBlank = IsBlankBlock();
    const Config::ConfBlockShape* shape = Config::ConfBlockShape::Get(shapeId);
    auto info = std::make_shared<DiffBlockInfo>();
    // This path does not use the table, so the difficulty is set to -1, and the colours are not
    // split. An unknown shape gets 0 colours, which leads to an empty colour list.
    info->SetValue(-1, shapeId, shape ? shape->Color : 0, _config ? _config->ColorNum : 0, false, isAlone, isBlank);
    return info;
}

bool DifficultCurve::IsBlankBlock() {
    if (!_config || _config->BlankWeight + _config->SnagWeigth <= 0) return false;
    // The weights only decide whether a blank is possible at all; the chance depends on the colour
    // count. With 3 colours the upper bound is 40 and a draw below 10 means a blank.
    const int32_t r = Utils::RandomDefine::GetPlayRandom("DifficultCurve292", 0, 10 * _config->ColorNum + 10);
    return r < 10;
}

const BlockInfo& DifficultCurve::GenerateInfo(const DiffBlockInfo& diffInfo) {
    const Config::ConfBlockShape* shape = Config::ConfBlockShape::Get(diffInfo.ShapeId);
    const int32_t count = shape ? static_cast<int32_t>(shape->Shape.size()) : 0;
    GetBlockColors(count, diffInfo);
    _info.SetValue(true, diffInfo.ShapeId, _blockColors, diffInfo.IsAlone, diffInfo.IsBlank);
    return _info;
}

// Compares the palette last drawn, so GetRandomColors must have run for this info first. With no
// middle block there is nothing to repeat.
bool DifficultCurve::SameAsMiddle(const DiffBlockInfo& info) const {
    const BlockData* middle = _panel ? _panel->MiddleData.get() : nullptr;
    if (!middle) return false;
    std::vector<ItemColor> colors;
    colors.reserve(_randomColor.size());
    for (int32_t c : _randomColor) colors.push_back(static_cast<ItemColor>(c));
    return middle->CheckColorsSame(info.IsColorSplit, colors, info.ColorNum);
}

// Whether any set the colour draw can produce would differ from the middle block's colours. When none can,
// redrawing could only repeat for ever.
bool DifficultCurve::CanDifferFromMiddle(const DiffBlockInfo& info) const {
    const BlockData* middle = _panel ? _panel->MiddleData.get() : nullptr;
    if (!middle) return true;
    const bool blankOnly = info.ColorNum == 1 && info.IsBlank;
    // Follows the blank rule of GetRandomColors, including its limit of 4 colours. The two must
    // change together, or the redraw decision rests on sets that cannot be drawn.
    const bool withBlank = !blankOnly && info.IsBlank && info.ColorNum <= 4;
    const bool blankDiffers = !middle->Colors.Contains(ItemColor::Blank);
    if (blankOnly) return blankDiffers;
    if (withBlank && blankDiffers) return true;
    // The real colours drawn: all of them, or all but the one turned into a blank.
    const int32_t real = withBlank ? info.ColorNum - 1 : info.ColorNum;
    if (real <= 0) return false;
    for (int32_t c = 1; c <= info.ColorMaxNum; ++c) {
        // One permitted colour that the middle block lacks is enough, since a redraw may then pick
        // it.
        if (CheckColor(c) && !middle->Colors.Contains(static_cast<ItemColor>(c))) return true;
    }
    return false;
}

const std::deque<ItemColor>& DifficultCurve::GetBlockColors(int32_t count, const DiffBlockInfo& diffInfo) {
    _blockColors.clear();
    GetRandomColors(diffInfo.ColorNum, diffInfo.ColorMaxNum, diffInfo.IsBlank);
    if (SameAsMiddle(diffInfo)) {
        if (!CanDifferFromMiddle(diffInfo)) {
            D::Error("[DifficultCurve] No colour set differs from the middle block, keeping the drawn one");
        } else {
            int32_t redraws = 0;
            // The limit is needed because a different set may be possible and yet fail to come up
            // for many draws.
            while (SameAsMiddle(diffInfo) && redraws < MaxColorRedraws) {
                GetRandomColors(diffInfo.ColorNum, diffInfo.ColorMaxNum, diffInfo.IsBlank);
                ++redraws;
            }
            if (redraws >= MaxColorRedraws) {
                D::Error("[DifficultCurve] Colour redraw gave up after {0} sets, keeping the last", redraws);
            }
        }
    }
    const int32_t drawn = static_cast<int32_t>(_randomColor.size());
    // An empty palette has to leave here, as the split branch divides by its size.
    if (drawn == 0) return _blockColors;
    if (diffInfo.IsColorSplit) {
        // Split colours take turns along the elements: colours 1 and 3 on 5 elements give 1, 3, 1,
        // 3, 1.
        for (int32_t i = 0; i < count; ++i) _blockColors.push_back(static_cast<ItemColor>(_randomColor[i % drawn]));
        return _blockColors;
    }
    const int32_t k = diffInfo.ColorNum;
    if (k <= 0) return _blockColors;
    const int32_t q = count / k;
    int32_t r = count % k;
    for (int32_t j = 0; j < k; ++j) {
        int32_t n = q;
        if (r > 0) {
            // Unsplit colours form runs, and the r left-over elements go to randomly chosen
            // colours. While more colours than left-overs remain, a draw decides; once they are
            // equal, each remaining colour takes one, so the runs add up to count. For 5 elements
            // and 3 colours, q is 1 and r is 2: if the first colour wins and the second loses, the
            // third must take the last one, giving runs of 2, 1 and 2.
            if (k - j > r) {
                const int32_t p = Utils::RandomDefine::GetPlayRandom("DifficultCurve344", 0, 100);
                if (p < 50) {
                    n = q + 1;
                    --r;
                }
            } else {
                n = q + 1;
                --r;
            }
        }
        // A palette too small for the shape leaves the later colours undrawn: the last drawn one stands in,
        // so every element still gets a colour.
        const int32_t colour = _randomColor[static_cast<size_t>(j < drawn ? j : drawn - 1)];
        for (int32_t e = 0; e < n; ++e) _blockColors.push_back(static_cast<ItemColor>(colour));
    }
    return _blockColors;
}

const std::vector<int32_t>& DifficultCurve::GetRandomColors(int32_t colorNum, int32_t colorMaxNum, bool isBlank) {
    _randomColor.clear();
    _colorRange.clear();
    if (colorNum == 1 && isBlank) {
        _randomColor.push_back(static_cast<int32_t>(ItemColor::Blank));
        return _randomColor;
    }
    for (int32_t c = 1; c <= colorMaxNum; ++c) {
        if (CheckColor(c)) _colorRange.push_back(c);
    }
    while (static_cast<int32_t>(_randomColor.size()) < colorNum) {
        const int32_t i =
            Utils::RandomDefine::GetPlayRandom("DifficultCurve386", 0, static_cast<int32_t>(_colorRange.size()));
        // Also ends the loop when the range has run out, as no index is valid for an empty one.
        // The palette is then shorter than colorNum.
        if (i < 0 || i >= static_cast<int32_t>(_colorRange.size())) {
            D::Error("[DifficultCurve] Not enough colours: {0} of {1}", _randomColor.size(), colorNum);
            break;
        }
        _randomColor.push_back(_colorRange[static_cast<size_t>(i)]);
        // A drawn colour leaves the range, so no colour comes up twice in a palette.
        _colorRange.erase(_colorRange.begin() + i);
    }
    // The blank replaces a drawn colour instead of being added, so the palette keeps its size: 1,
    // 3, 4 may become 1, blank, 4. With more than 4 colours the palette stays as drawn.
    if (colorNum <= 4 && isBlank) {
        const int32_t j = Utils::RandomDefine::GetPlayRandom("DifficultCurve394", 0, colorNum);
        if (j >= 0 && j < static_cast<int32_t>(_randomColor.size())) {
            _randomColor[static_cast<size_t>(j)] = static_cast<int32_t>(ItemColor::Blank);
        }
    }
    return _randomColor;
}

// Two levels hold one colour back until the grid permits it: yellow on level 2 and green on level
// 3. Without a grid that colour is refused, while other colours and levels pass.
bool DifficultCurve::CheckColor(int32_t color) const {
    const int32_t level = _config ? _config->ID : 0;
    if (color == static_cast<int32_t>(ItemColor::Yellow) && level == LevelAllowsYellowOnlyWhenPlaced) {
        return _gridData && _gridData->CanGenerateYellow;
    }
    if (color == static_cast<int32_t>(ItemColor::Green) && level == LevelAllowsGreenOnlyWhenPlaced) {
        return _gridData && _gridData->CanGenerateGreen;
    }
    return true;
}

}  // namespace Data::Play
