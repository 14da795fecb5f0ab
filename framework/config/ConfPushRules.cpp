/*
 * Maps the pushrules table to row fields; Day and TextKey are integer lists, Title is a single
 * integer and Time is a double.
 */
#include "framework/config/ConfPushRules.h"

namespace Config {

const std::vector<ConfigColumn<ConfPushRules>>& ConfPushRules::Columns() {
    static const std::vector<ConfigColumn<ConfPushRules>> columns = {
        {"ID", &ConfPushRules::ID},
        {"Type", &ConfPushRules::Type},
        {"Day", &ConfPushRules::Day},
        {"Title", &ConfPushRules::Title},
        {"TextKey", &ConfPushRules::TextKey},
        {"Time", &ConfPushRules::Time},
    };
    return columns;
}

}  // namespace Config
