#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Star". The star chest level and today's stars.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class StarData : public StoreRecord<StarData> {
public:
    int32_t ChestLevel = 1;
    int32_t TodayStar = 0;
    bool CanReset = false;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<StarData>& Fields();
};

}  // namespace Store
