/*
 * Tabulates the "Shop" record for saving, loading and reset.
 */
#include "framework/store/ShopData.h"

namespace Store {

const StoreFieldList<ShopData>& ShopData::Fields() {
    using namespace StoreReset;
    // Reset empties Gifts and sets AdTimes to the current time, but leaves ShopAdUnlock alone.
    static const StoreFieldList<ShopData> fields = {
        {"Gifts", &ShopData::Gifts, Empty{}},
        {"ShopUnlock", &ShopData::ShopUnlock, false},
        {"ShopAdUnlock", &ShopData::ShopAdUnlock, Keep{}},
        {"AdTimes", &ShopData::AdTimes, Now{}},
    };
    return fields;
}

}  // namespace Store
