/*
 * Maps the hint table's two integer columns, ID before Score, to the row fields.
 */
#include "framework/config/ConfHint.h"

namespace Config {

const std::vector<ConfigColumn<ConfHint>>& ConfHint::Columns() {
    static const std::vector<ConfigColumn<ConfHint>> columns = {
        {"ID", &ConfHint::ID},
        {"Score", &ConfHint::Score},
    };
    return columns;
}

}  // namespace Config
