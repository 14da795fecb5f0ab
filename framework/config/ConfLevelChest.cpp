/*
 * Maps the levelchest columns to row fields; Props is a list whose single entries may be empty, so
 * readers must check each.
 */
#include "framework/config/ConfLevelChest.h"

namespace Config {

const std::vector<ConfigColumn<ConfLevelChest>>& ConfLevelChest::Columns() {
    static const std::vector<ConfigColumn<ConfLevelChest>> columns = {
        {"ID", &ConfLevelChest::ID},
        {"Level", &ConfLevelChest::Level},
        {"Props", &ConfLevelChest::Props},
        {"HideNum", &ConfLevelChest::HideNum},
    };
    return columns;
}

}  // namespace Config
