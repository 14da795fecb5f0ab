/*
 * Maps the levelelement table to an integer ID and a string Icon; rows have no Get lookup.
 */
#include "framework/config/ConfLevelElement.h"

namespace Config {

const std::vector<ConfigColumn<ConfLevelElement>>& ConfLevelElement::Columns() {
    static const std::vector<ConfigColumn<ConfLevelElement>> columns = {
        {"ID", &ConfLevelElement::ID},
        {"Icon", &ConfLevelElement::Icon},
    };
    return columns;
}

}  // namespace Config
