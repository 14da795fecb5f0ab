/*
 * Keeps the state of the running game in the saved game record: revive permission, fail and end
 * flags, combos, floor and bomb progress. Reload starts a game afresh, the setters and adders
 * change the record during play, and GameAwake settles a failed game that was not closed. Bomb
 * stars build up until CanGetBomb accepts them, and BombNum picks the bomb's colour.
 */
#include "control/data/GameDataManager.h"

#include <algorithm>
#include <limits>

#include "framework/config/ConfCommon.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"

namespace Data::Game {
namespace {
Store::GameData& Record() { return *Store::StoreRoot::Inst->Game; }

// Counters saturate instead of wrapping round to a negative value.
int32_t AddSaturated(int32_t a, int32_t b) {
    // The sum is formed in 64 bits so it cannot overflow before the clamp: 2147483647 + 1 becomes
    // 2147483648 and is cut back to 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

void GameDataManager::Create() {
    _owned = std::make_unique<GameDataManager>();
    Instance = _owned.get();
}

void GameDataManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

bool GameDataManager::CanRevive() const { return Record().CanRevive; }
bool GameDataManager::GameFail() const { return Record().GameFail; }
bool GameDataManager::GameEnd() const { return Record().GameEnd; }
int32_t GameDataManager::Combos() const { return Record().Combos; }
int32_t GameDataManager::Floor() const { return Record().Floor; }
int32_t GameDataManager::BombStars() const { return Record().BombStars; }
int32_t GameDataManager::BombNum() const { return Record().BombNum; }

// BombNum is left out of the reset, so the colour cycle carries on from one game to the next.
void GameDataManager::Reload() {
    Store::GameData& r = Record();
    r.CanRevive = true;
    r.GameEnd = false;
    r.GameFail = false;
    r.Combos = 0;
    r.Floor = 0;
    r.BombStars = 0;
    // Sent after the writes, so a handler that reads the record finds BombStars at 0.
    Message::Messager::Dispatch(Message::MessageCmd::OnBombStarNumReset);
}

void GameDataManager::UpdateForRevive() { Record().CanRevive = false; }

// A record with GameFail set but GameEnd not set is marked as ended, so the failed game is not
// taken up as still running.
void GameDataManager::GameAwake() {
    if (GameFail() && !GameEnd()) Record().GameEnd = true;
}

void GameDataManager::SetGameFail(bool value) { Record().GameFail = value; }
void GameDataManager::SetGameEnd(bool value) { Record().GameEnd = value; }
void GameDataManager::SetCombos(int32_t value) { Record().Combos = value; }
void GameDataManager::SetBombStars(int32_t value) { Record().BombStars = value; }
void GameDataManager::AddFloor() { Record().Floor = AddSaturated(Record().Floor, 1); }
void GameDataManager::AddBombNum() { Record().BombNum = AddSaturated(Record().BombNum, 1); }
void GameDataManager::AddBombStars(int32_t stars) { Record().BombStars = AddSaturated(Record().BombStars, stars); }

// Without configuration row 0 there is no threshold to compare with, and the answer is false.
bool GameDataManager::CanGetBomb() const {
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    return common != nullptr && BombStars() >= common->DyeingProgress;
}

// Cycles through colours 1 to 4 by BombNum: 0 gives 1, 3 gives 4, 4 gives 1 again. In C++ -1 % 4
// is -1, so adding 4 and taking the remainder again gives step 3 and colour 4.
Play::ItemColor GameDataManager::GetBombColor() const {
    // A saved negative count still gives one of the four colours.
    const int32_t step = ((BombNum() % 4) + 4) % 4;
    return static_cast<Play::ItemColor>(step + 1);
}

}  // namespace Data::Game
