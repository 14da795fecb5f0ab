/*
 * Maps the lineupgroup table to its row fields, keeping UpGroup as a list of integers.
 */
#include "framework/config/ConfLineUpGroup.h"

namespace Config {

const std::vector<ConfigColumn<ConfLineUpGroup>>& ConfLineUpGroup::Columns() {
    static const std::vector<ConfigColumn<ConfLineUpGroup>> columns = {
        {"ID", &ConfLineUpGroup::ID},
        {"UpGroup", &ConfLineUpGroup::UpGroup},
    };
    return columns;
}

}  // namespace Config
