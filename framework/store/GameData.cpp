/*
 * Gives the "Game" record its keys, members and new-game values, which the inherited save, load
 * and reset loop over.
 */
#include "framework/store/GameData.h"

namespace Store {

const StoreFieldList<GameData>& GameData::Fields() {
    using namespace StoreReset;
    // The literal's type matters: false selects the bool alternative and 0 the integer one, and
    // ResetFits asserts that it matches the member.
    static const StoreFieldList<GameData> fields = {
        {"CanRevive", &GameData::CanRevive, true},
        {"GameFail", &GameData::GameFail, false},
        {"GameEnd", &GameData::GameEnd, false},
        {"Combos", &GameData::Combos, 0},
        {"Floor", &GameData::Floor, 0},
        {"BombStars", &GameData::BombStars, 0},
        {"BombNum", &GameData::BombNum, 0},
    };
    return fields;
}

}  // namespace Store
