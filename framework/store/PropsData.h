#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Props". Prop counts and which props are unlocked.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class PropsData : public StoreRecord<PropsData> {
public:
    int32_t HammerCount = 3;
    int32_t DyeCount = 1;
    int32_t ElimGroupCount = 1;
    int32_t StarCount = 0;
    int32_t LifeCount = -1;
    int32_t CoinCount = -1;
    bool HammerUnlock = false;
    bool DyeUnlock = false;
    bool ElimGroupUnlock = false;
    bool StarUnlock = false;
    bool ReviveUnlock = false;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<PropsData>& Fields();
};

}  // namespace Store
