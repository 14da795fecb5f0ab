/*
 * Tabulates the two seeds of the "Random" record for saving, loading and reset.
 */
#include "framework/store/RandomData.h"

namespace Store {

const StoreFieldList<RandomData>& RandomData::Fields() {
    using namespace StoreReset;
    // Reset gives -1, while a key missing from a stored record leaves 0.
    static const StoreFieldList<RandomData> fields = {
        {"PlayRandomSeed", &RandomData::PlayRandomSeed, -1},
        {"GameStartSeed", &RandomData::GameStartSeed, -1},
    };
    return fields;
}

}  // namespace Store
