/*
 * Maps the lineupblock table to row fields; the block, colour and type lists are separate columns,
 * so their lengths can differ.
 */
#include "framework/config/ConfLineUpBlock.h"

namespace Config {

const std::vector<ConfigColumn<ConfLineUpBlock>>& ConfLineUpBlock::Columns() {
    static const std::vector<ConfigColumn<ConfLineUpBlock>> columns = {
        {"ID", &ConfLineUpBlock::ID},
        {"BlockGroup", &ConfLineUpBlock::BlockGroup},
        {"ColorGroup", &ConfLineUpBlock::ColorGroup},
        {"TypeGroup", &ConfLineUpBlock::TypeGroup},
    };
    return columns;
}

}  // namespace Config
