#pragma once
#include <cstdint>

#include "framework/store/IStoreData.h"

namespace Store {

// Saved record "RateUs". Whether and how often the rate-us prompt was shown.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class RateUsData : public IStoreData {
public:
    bool HasCommitRateUs = false;
    bool ShowRateUs = false;
    int32_t ShowRateUsCount = 0;

    void Reset() override;
    void ToJson(Json& out) const override;
    void FromJson(const Json& in) override;
};

}  // namespace Store
