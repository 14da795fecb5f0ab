/*
 * Lists the two upblockgroup columns as name and member pairs, built once and returned by
 * reference.
 */
#include "framework/config/ConfUpBlockGroup.h"

namespace Config {

const std::vector<ConfigColumn<ConfUpBlockGroup>>& ConfUpBlockGroup::Columns() {
    static const std::vector<ConfigColumn<ConfUpBlockGroup>> columns = {
        {"ID", &ConfUpBlockGroup::ID},
        {"BlockIds", &ConfUpBlockGroup::BlockIds},
    };
    return columns;
}

}  // namespace Config
