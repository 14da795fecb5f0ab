/*
 * Maps the propsbuy table to four integer fields, where a swapped pair such as Num and Price would
 * still compile.
 */
#include "framework/config/ConfPropsBuy.h"

namespace Config {

const std::vector<ConfigColumn<ConfPropsBuy>>& ConfPropsBuy::Columns() {
    static const std::vector<ConfigColumn<ConfPropsBuy>> columns = {
        {"ID", &ConfPropsBuy::ID},
        {"PropsId", &ConfPropsBuy::PropsId},
        {"Num", &ConfPropsBuy::Num},
        {"Price", &ConfPropsBuy::Price},
    };
    return columns;
}

}  // namespace Config
