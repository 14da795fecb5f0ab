/*
 * Maps the store table to row fields; Price is text rather than a number, Limit is a flag, and
 * single entries of the Goods list may be empty.
 */
#include "framework/config/ConfStore.h"

namespace Config {

const std::vector<ConfigColumn<ConfStore>>& ConfStore::Columns() {
    static const std::vector<ConfigColumn<ConfStore>> columns = {
        {"ID", &ConfStore::ID},
        {"Type", &ConfStore::Type},
        {"Name", &ConfStore::Name},
        {"Icon", &ConfStore::Icon},
        {"Off", &ConfStore::Off},
        {"Goods", &ConfStore::Goods},
        {"Iap", &ConfStore::Iap},
        {"Price", &ConfStore::Price},
        {"Limit", &ConfStore::Limit},
    };
    return columns;
}

}  // namespace Config
