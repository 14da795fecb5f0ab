#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "RateUs". Whether and how often the rate-us prompt was shown.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class RateUsData : public StoreRecord<RateUsData> {
public:
    bool HasCommitRateUs = false;
    bool ShowRateUs = false;
    int32_t ShowRateUsCount = 0;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<RateUsData>& Fields();
};

}  // namespace Store
