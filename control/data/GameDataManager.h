#pragma once
#include <cstdint>
#include <memory>

#include "puzzle/model/PlayEnums.h"

namespace Data::Game {

// The saved facts of the game in progress (the game record): revive, fail and end flags, the round's combos,
// floors gone up, bomb-star progress and the lightning bombs received. Keeps no copy of the record.
class GameDataManager {
public:
    static inline GameDataManager* Instance = nullptr;

    // Constructs Instance (its Init is empty and not called).
    static void Create();
    static void Release();
    void Init() {}

    bool CanRevive() const;
    bool GameFail() const;
    bool GameEnd() const;
    int32_t Combos() const;
    int32_t Floor() const;
    int32_t BombStars() const;
    int32_t BombNum() const;

    // A new game or a restart: revive allowed again, flags, combos, floors and bomb stars cleared; the main
    // panel hears OnBombStarNumReset. BombNum keeps counting across games.
    void Reload();
    void UpdateForStartGame() { Reload(); }
    // One revive per game.
    void UpdateForRevive();
    // Start-up recovery: a game that was lost but never booked is booked now.
    void GameAwake();

    void SetGameFail(bool value);
    void SetGameEnd(bool value);
    void SetCombos(int32_t value);
    void SetBombStars(int32_t value);
    void AddFloor();
    void AddBombNum();
    void AddBombStars(int32_t stars);

    // Enough bomb stars for the next lightning bomb.
    bool CanGetBomb() const;
    // The next bomb's colour: Red, Blue, Green, Yellow in turn as BombNum counts up (also for a negative count).
    Play::ItemColor GetBombColor() const;
    // The game has been lost or finished.
    bool IsFailState() const { return GameFail() || GameEnd(); }

private:
    static inline std::unique_ptr<GameDataManager> _owned;
};

}  // namespace Data::Game
