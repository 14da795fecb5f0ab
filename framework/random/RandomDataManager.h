#pragma once
#include <cstdint>
#include <memory>

namespace Data::Random {

// Saves and restores the play random stream in the saved random record (StoreRoot::Inst->Random).
class RandomDataManager {
public:
    static inline RandomDataManager* Instance = nullptr;

    // Creates Instance (Init does nothing and is not called).
    static void Create();
    static void Release();
    void Init() {}

    // The record's PlayRandomSeed: the stream's state at the last save (-1: none yet).
    int32_t PlayRandomSeed() const;
    void SetPlayRandomSeed(int32_t seed);
    // The record's GameStartSeed: the seed the current game started with.
    void SetGameStartSeed(int32_t seed);

    // Records the seed of a game that starts now.
    void UpdateForStartGame(int32_t startSeed);
    // Stores the stream's current state (not its start seed), so that a resumed game draws on from there.
    void SaveData();
    // Puts the stream back to the stored state; a stored -1 seeds it from the clock and stores that seed at once.
    void Restore();

private:
    static inline std::unique_ptr<RandomDataManager> _owned;
};

}  // namespace Data::Random
