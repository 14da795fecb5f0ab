/*
 * Holds one candidate block and can turn it into a single number or a line of log text.
 */
#include "puzzle/model/DiffBlockInfo.h"

#include "framework/log/D.h"

namespace Data::Play {

void DiffBlockInfo::SetValue(int32_t diff, int32_t shapeId, int32_t colorNum, int32_t colorMaxNum, bool isColorSplit,
                             bool isAlone, bool isBlank) {
    Diff = diff;
    ShapeId = shapeId;
    ColorNum = colorNum;
    ColorMaxNum = colorMaxNum;
    IsColorSplit = isColorSplit;
    IsAlone = isAlone;
    IsBlank = isBlank;
}

int64_t DiffBlockInfo::GetHashKey() const {
    // Each field has its own decimal places: blank, not alone, split, 3 colours, shape 12 and
    // difficulty 5 give 5001203101. The places stay apart only while ColorNum is below 100 and
    // ShapeId below 10000, and neither is negative.
    return static_cast<int64_t>(IsBlank ? 1 : 0) + 10 * static_cast<int64_t>(IsAlone ? 1 : 0) +
           100 * static_cast<int64_t>(IsColorSplit ? 1 : 0) + 1000 * static_cast<int64_t>(ColorNum) +
           100000 * static_cast<int64_t>(ShapeId) + 1000000000 * static_cast<int64_t>(Diff);
}

std::string DiffBlockInfo::ToString() const {
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    return D::FormatComposite("[DiffBlockInfo] Diff:{0}, Id:{1}, ColorNum:{2}, ColorMaxNum:{3} ",
                              {std::to_string(Diff), std::to_string(ShapeId), std::to_string(ColorNum),
                               std::to_string(ColorMaxNum)}) +
           D::FormatComposite("ColorSplit:{0}, Alone:{1} Blank:{2}",
                              {flag(IsColorSplit), flag(IsAlone), flag(IsBlank)});
}

}  // namespace Data::Play
