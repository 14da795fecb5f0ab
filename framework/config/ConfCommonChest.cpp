/*
 * Lists the columns of the chest table in reading order, with Props as a list of optional entries.
 */
#include "framework/config/ConfCommonChest.h"

namespace Config {

const std::vector<ConfigColumn<ConfCommonChest>>& ConfCommonChest::Columns() {
    static const std::vector<ConfigColumn<ConfCommonChest>> columns = {
        {"ID", &ConfCommonChest::ID},
        {"Props", &ConfCommonChest::Props},
        {"HideNum", &ConfCommonChest::HideNum},
    };
    return columns;
}

}  // namespace Config
