#pragma once
#include <cstdint>

#include "framework/config/ConfLevelUp.h"
#include "framework/store/GameData.h"
#include "framework/store/LevelData.h"
#include "framework/store/StoreRoot.h"

namespace Logic::Play {

// The game-record values the turn engine reads and writes (combo count, floors, bomb stars, the fail flag),
// in one place. They live in the saved game record so that they are saved with the game; without a saved
// state (a bare model test) they read 0 and writes are dropped.
class PlayRecords {
public:
    static int32_t Combos() { return Game() ? Game()->Combos : 0; }
    static void SetCombos(int32_t count) {
        if (Game()) Game()->Combos = count;
    }
    static int32_t Floor() { return Game() ? Game()->Floor : 0; }
    static void AddFloor() {
        if (Game()) Game()->Floor += 1;
    }
    static int32_t BombStars() { return Game() ? Game()->BombStars : 0; }
    static void AddBombStars(int32_t stars) {
        if (Game()) Game()->BombStars += stars;
    }
    // The current game is marked failed or ended.
    static bool IsFailState() { return Game() && (Game()->GameFail || Game()->GameEnd); }
    static void SetGameFail(bool flag) {
        if (Game()) Game()->GameFail = flag;
    }

    // The row of the current level; the last row for a level beyond the table.
    static const Config::ConfLevelUp* LevelConfig() {
        const int32_t level =
            Store::StoreRoot::Inst && Store::StoreRoot::Inst->Level ? Store::StoreRoot::Inst->Level->CurLevel : 1;
        if (const Config::ConfLevelUp* row = Config::ConfLevelUp::Get(level)) return row;
        return Config::ConfLevelUp::Get(Config::ConfLevelUp::Data.Count());
    }

private:
    static Store::GameData* Game() {
        return Store::StoreRoot::Inst && Store::StoreRoot::Inst->Game ? Store::StoreRoot::Inst->Game.get() : nullptr;
    }
};

}  // namespace Logic::Play
