/*
 * Lists the columns of the rate table in reading order; both rates are integer lists, not single
 * numbers.
 */
#include "framework/config/ConfDiscernRate.h"

namespace Config {

const std::vector<ConfigColumn<ConfDiscernRate>>& ConfDiscernRate::Columns() {
    static const std::vector<ConfigColumn<ConfDiscernRate>> columns = {
        {"ID", &ConfDiscernRate::ID},
        {"FillRate", &ConfDiscernRate::FillRate},
        {"ElimRate", &ConfDiscernRate::ElimRate},
    };
    return columns;
}

}  // namespace Config
