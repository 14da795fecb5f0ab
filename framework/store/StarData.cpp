/*
 * Tabulates the "Star" record for saving, loading and reset, where ChestLevel starts from 1 rather
 * than 0.
 */
#include "framework/store/StarData.h"

namespace Store {

const StoreFieldList<StarData>& StarData::Fields() {
    using namespace StoreReset;
    static const StoreFieldList<StarData> fields = {
        {"ChestLevel", &StarData::ChestLevel, 1},
        {"TodayStar", &StarData::TodayStar, 0},
        {"CanReset", &StarData::CanReset, false},
    };
    return fields;
}

}  // namespace Store
