/*
 * Lists the upblock columns as pairs of name and member, in one table built on first use and then
 * shared.
 */
#include "framework/config/ConfUpBlock.h"

namespace Config {

const std::vector<ConfigColumn<ConfUpBlock>>& ConfUpBlock::Columns() {
    static const std::vector<ConfigColumn<ConfUpBlock>> columns = {
        {"ID", &ConfUpBlock::ID},
        {"Shape", &ConfUpBlock::Shape},
        {"Pos", &ConfUpBlock::Pos},
        {"Rotate", &ConfUpBlock::Rotate},
    };
    return columns;
}

}  // namespace Config
