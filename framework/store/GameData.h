#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Game". State of the game in progress: revive, end and fail flags, combos, floors and bomb stars.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class GameData : public StoreRecord<GameData> {
public:
    bool CanRevive = true;
    bool GameFail = false;
    bool GameEnd = false;
    int32_t Combos = 0;
    int32_t Floor = 0;
    int32_t BombStars = 0;
    int32_t BombNum = 0;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<GameData>& Fields();
};

}  // namespace Store
