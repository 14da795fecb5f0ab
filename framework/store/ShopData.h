#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/store/IStoreData.h"
#include "framework/util/DateTime.h"

namespace Store {

// Saved record "Shop". Shop unlocks, gifts received and the time of the last advertisement reward.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class ShopData : public IStoreData {
public:
    std::optional<std::vector<int32_t>> Gifts;
    bool ShopUnlock = false;
    bool ShopAdUnlock = false;
    Utils::DateTime AdTimes;

    void Reset() override;
    void ToJson(Json& out) const override;
    void FromJson(const Json& in) override;
};

}  // namespace Store
