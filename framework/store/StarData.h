#pragma once
#include <cstdint>

#include "framework/store/IStoreData.h"

namespace Store {

// Saved record "Star". The star chest level and today's stars.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class StarData : public IStoreData {
public:
    int32_t ChestLevel = 1;
    int32_t TodayStar = 0;
    bool CanReset = false;

    void Reset() override;
    void ToJson(Json& out) const override;
    void FromJson(const Json& in) override;
};

}  // namespace Store
