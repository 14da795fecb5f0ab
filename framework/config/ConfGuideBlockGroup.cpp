/*
 * Maps the guideblockgroup table to its row fields: an integer ID, then the list of block ids.
 */
#include "framework/config/ConfGuideBlockGroup.h"

namespace Config {

const std::vector<ConfigColumn<ConfGuideBlockGroup>>& ConfGuideBlockGroup::Columns() {
    static const std::vector<ConfigColumn<ConfGuideBlockGroup>> columns = {
        {"ID", &ConfGuideBlockGroup::ID},
        {"BlockIds", &ConfGuideBlockGroup::BlockIds},
    };
    return columns;
}

}  // namespace Config
