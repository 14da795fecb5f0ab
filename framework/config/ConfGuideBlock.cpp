/*
 * Ties the guideblock column names to row fields in reading order; Pos may be absent, while Color
 * holds a list of integers.
 */
#include "framework/config/ConfGuideBlock.h"

namespace Config {

const std::vector<ConfigColumn<ConfGuideBlock>>& ConfGuideBlock::Columns() {
    static const std::vector<ConfigColumn<ConfGuideBlock>> columns = {
        {"ID", &ConfGuideBlock::ID},
        {"Shape", &ConfGuideBlock::Shape},
        {"Pos", &ConfGuideBlock::Pos},
        {"Color", &ConfGuideBlock::Color},
        {"Rotate", &ConfGuideBlock::Rotate},
    };
    return columns;
}

}  // namespace Config
