/*
 * Maps the propsitem table to row fields; Type is held as a PropsType that starts as None, and the
 * rest after it are strings.
 */
#include "framework/config/ConfPropsItem.h"

namespace Config {

const std::vector<ConfigColumn<ConfPropsItem>>& ConfPropsItem::Columns() {
    static const std::vector<ConfigColumn<ConfPropsItem>> columns = {
        {"ID", &ConfPropsItem::ID},
        {"Type", &ConfPropsItem::Type},
        {"Icon", &ConfPropsItem::Icon},
        {"Lang", &ConfPropsItem::Lang},
        {"Doc", &ConfPropsItem::Doc},
    };
    return columns;
}

}  // namespace Config
