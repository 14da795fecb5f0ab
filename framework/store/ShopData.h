#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/store/StoreFields.h"
#include "framework/util/DateTime.h"

namespace Store {

// Saved record "Shop". Shop unlocks, gifts received and the time of the last advertisement reward.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class ShopData : public StoreRecord<ShopData> {
public:
    std::optional<std::vector<int32_t>> Gifts;
    bool ShopUnlock = false;
    bool ShopAdUnlock = false;
    Utils::DateTime AdTimes;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<ShopData>& Fields();
};

}  // namespace Store
