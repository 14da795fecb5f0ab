/*
 * Pairs each column name of the colour difficulty table with the ConfColorDiff member that
 * receives its value.
 */
#include "framework/config/ConfColorDiff.h"

namespace Config {

const std::vector<ConfigColumn<ConfColorDiff>>& ConfColorDiff::Columns() {
    static const std::vector<ConfigColumn<ConfColorDiff>> columns = {
        {"ID", &ConfColorDiff::ID},
        {"Diff", &ConfColorDiff::Diff},
        {"HasBlank", &ConfColorDiff::HasBlank},
    };
    return columns;
}

}  // namespace Config
