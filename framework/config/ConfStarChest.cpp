/*
 * Maps the starchest table to row fields; it differs from ConfLevelChest only in having Star where
 * that has Level.
 */
#include "framework/config/ConfStarChest.h"

namespace Config {

const std::vector<ConfigColumn<ConfStarChest>>& ConfStarChest::Columns() {
    static const std::vector<ConfigColumn<ConfStarChest>> columns = {
        {"ID", &ConfStarChest::ID},
        {"Star", &ConfStarChest::Star},
        {"Props", &ConfStarChest::Props},
        {"HideNum", &ConfStarChest::HideNum},
    };
    return columns;
}

}  // namespace Config
