/*
 * Lists the prop counts and unlock flags of the "Props" record with their keys and reset values,
 * for the inherited methods.
 */
#include "framework/store/PropsData.h"

namespace Store {

const StoreFieldList<PropsData>& PropsData::Fields() {
    using namespace StoreReset;
    // Reset sets HammerCount, DyeCount and ElimGroupCount to -1, whereas a stored record without
    // those keys keeps 3, 1 and 1.
    static const StoreFieldList<PropsData> fields = {
        {"HammerCount", &PropsData::HammerCount, -1},
        {"DyeCount", &PropsData::DyeCount, -1},
        {"ElimGroupCount", &PropsData::ElimGroupCount, -1},
        {"StarCount", &PropsData::StarCount, 0},
        {"LifeCount", &PropsData::LifeCount, -1},
        {"CoinCount", &PropsData::CoinCount, -1},
        {"HammerUnlock", &PropsData::HammerUnlock, false},
        {"DyeUnlock", &PropsData::DyeUnlock, false},
        {"ElimGroupUnlock", &PropsData::ElimGroupUnlock, false},
        {"StarUnlock", &PropsData::StarUnlock, false},
        {"ReviveUnlock", &PropsData::ReviveUnlock, false},
    };
    return fields;
}

}  // namespace Store
