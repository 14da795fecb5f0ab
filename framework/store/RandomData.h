#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Random". State of the play random stream at the last save and the seed of the current game.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class RandomData : public StoreRecord<RandomData> {
public:
    int32_t PlayRandomSeed = 0;
    int32_t GameStartSeed = 0;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<RandomData>& Fields();
};

}  // namespace Store
