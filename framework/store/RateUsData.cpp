/*
 * Tabulates the "RateUs" record's two flags and its counter for the inherited save, load and
 * reset, which returns them to false and 0.
 */
#include "framework/store/RateUsData.h"

namespace Store {

const StoreFieldList<RateUsData>& RateUsData::Fields() {
    using namespace StoreReset;
    static const StoreFieldList<RateUsData> fields = {
        {"HasCommitRateUs", &RateUsData::HasCommitRateUs, false},
        {"ShowRateUs", &RateUsData::ShowRateUs, false},
        {"ShowRateUsCount", &RateUsData::ShowRateUsCount, 0},
    };
    return fields;
}

}  // namespace Store
