#pragma once
#include <cstdint>

#include "framework/store/IStoreData.h"

namespace Store {

// Saved record "Random". State of the play random stream at the last save and the seed of the current game.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class RandomData : public IStoreData {
public:
    int32_t PlayRandomSeed = 0;
    int32_t GameStartSeed = 0;

    void Reset() override;
    void ToJson(Json& out) const override;
    void FromJson(const Json& in) override;
};

}  // namespace Store
