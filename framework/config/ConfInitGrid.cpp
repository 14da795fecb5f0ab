/*
 * Maps the initgrid table to its row fields, with Groups filling a list of integers.
 */
#include "framework/config/ConfInitGrid.h"

namespace Config {

const std::vector<ConfigColumn<ConfInitGrid>>& ConfInitGrid::Columns() {
    static const std::vector<ConfigColumn<ConfInitGrid>> columns = {
        {"ID", &ConfInitGrid::ID},
        {"Groups", &ConfInitGrid::Groups},
    };
    return columns;
}

}  // namespace Config
