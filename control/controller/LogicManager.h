#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "puzzle/engine/RoundState.h"
#include "puzzle/model/PlayEnums.h"
#include "puzzle/model/PlayMatch.h"

namespace Logic {

using Play::ForbidReason;

// The game controller: stands between the player (pages, the block panel) and the turn engine. A component of
// the root object (start-up step 12); it sets Instance when it is created and clears it when destroyed.
//
// What the turn engine calls of it lives here: dealing, the scoring hooks of the elimination, the game-end
// test, the play timer and the operation lock.
class LogicManager : public Engine::Component {
public:
    static inline LogicManager* Instance = nullptr;

    // ---- operation lock ----
    // true lifts the reason, false adds it; a set, so adding twice and lifting once unlocks.
    void SetOperateState(bool flag, ForbidReason reason);
    bool CanOperate() const { return _setForbidOperate.empty(); }
    bool IsForbidden(ForbidReason reason) const;

    // ---- dealing ----
    bool CanGenerateBlock() const { return true; }
    // Deals new blocks into the empty panel slots; the order of these calls is the order of play-stream draws.
    void GenerateBlock();

    // ---- scoring hooks ----
    // Once per removed element, with the elimination command's combo count.
    void AddElimScore(int32_t comboTimes, bool isLightning, int32_t elimCount, Data::Play::ItemColor color);
    // Once per lightning run, with the number of lightning cells as both counts.
    void AddBombScore(int32_t comboTimes, int32_t elimCount, int32_t bombCount);
    // The elimination score the groups will bring, for display.
    int32_t CalcScore(const Data::Play::PlayMatch::ComboList& cellSets, int32_t combos) const;
    // The level-up chain after every added score: a gained level reaches the engine, the chest, the shop, the
    // tutorial and the analytics record, and the saved state is written.
    void CheckLevelUp();

    // ---- game over ----
    // The game can go no further: it is marked failed or ended, or no waiting block fits.
    bool IsGameEnd() const;

    // ---- play timer ----
    void TimerStart();
    void TimerPause();
    float GetLeaveTime() const;
    bool IsTimerRunning() const { return _isRunning; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<ForbidReason> _setForbidOperate;
    float _timer = 0.0f;
    bool _isRunning = false;
};

}  // namespace Logic
