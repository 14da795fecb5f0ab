/*
 * Maps the starrate table to row fields; Range is a float while Rate is a whole number.
 */
#include "framework/config/ConfStarRate.h"

namespace Config {

const std::vector<ConfigColumn<ConfStarRate>>& ConfStarRate::Columns() {
    static const std::vector<ConfigColumn<ConfStarRate>> columns = {
        {"ID", &ConfStarRate::ID},
        {"Range", &ConfStarRate::Range},
        {"Rate", &ConfStarRate::Rate},
    };
    return columns;
}

}  // namespace Config
