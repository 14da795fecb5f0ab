#pragma once
#include <cstdint>

#include "framework/store/IStoreData.h"
#include "framework/util/DateTime.h"

namespace Store {

// Saved record "Timer". Play timers of the round, level, game and day.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class TimerData : public IStoreData {
public:
    int64_t RoundTimer = 0;
    int64_t LvTimer = 0;
    int64_t GameTimer = 0;
    int64_t TodayTimer = 0;
    Utils::DateTime FailToStartTimer;
    int64_t Timer = 0;
    int32_t RoundS = 0;
    int32_t LvTimeS = 0;
    int32_t GameTimeS = 0;
    int32_t TodayTimeS = 0;
    int32_t LastTodayTimeS = 0;
    int32_t LastTodayTotalTimeS = 0;

    void Reset() override;
    void ToJson(Json& out) const override;
    void FromJson(const Json& in) override;
};

}  // namespace Store
