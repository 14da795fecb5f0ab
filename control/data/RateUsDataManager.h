#pragma once
#include <cstdint>
#include <memory>

namespace Data::RateUs {

// Whether the rate-us prompt is due after a game's end, and whether the player has gone to the store page
// (after which the prompt never returns). Keeps no copy of the rate-us record.
class RateUsDataManager {
public:
    static inline RateUsDataManager* Instance = nullptr;

    // Constructs Instance and runs Init (which does nothing).
    static void Create();
    static void Release();
    void Init() {}

    // After a game's end, with the fail count that already counts it: each ConfCommon.RateUsShow threshold
    // raises the prompt once, at most one per game end, and none once the player has rated.
    void UpdateForGameEnd(int32_t failCount);
    // The prompt is withdrawn.
    void FinishShowRateUs();
    // The player rated (or the data was adjusted): the prompt never returns.
    void FinishRateUs();

    bool ShowRateUs() const;
    void SetShowRateUs(bool value);
    int32_t ShowRateUsCount() const;
    void SetShowRateUsCount(int32_t value);
    bool HasCommitRateUs() const;
    void SetHasCommitRateUs(bool value);

private:
    static inline std::unique_ptr<RateUsDataManager> _owned;
};

}  // namespace Data::RateUs
