/*
 * Lists the timeouthint columns, pairing each name with its member. The list is built on the first
 * call and shared afterwards.
 */
#include "framework/config/ConfTimeOutHint.h"

namespace Config {

const std::vector<ConfigColumn<ConfTimeOutHint>>& ConfTimeOutHint::Columns() {
    static const std::vector<ConfigColumn<ConfTimeOutHint>> columns = {
        {"ID", &ConfTimeOutHint::ID},
        {"TimeOut", &ConfTimeOutHint::TimeOut},
        {"MinLv", &ConfTimeOutHint::MinLv},
        {"MaxLv", &ConfTimeOutHint::MaxLv},
    };
    return columns;
}

}  // namespace Config
