#pragma once
#include <cstdint>
#include <memory>

#include "framework/util/DateTime.h"

namespace Data::Timer {

// The play clock: whole seconds of play summed over all sessions (the saved timer record's Timer), and on that
// clock the lengths of the last round, level, game and day. Also the drag time of the current round and the
// date-time of the last game-over page. Keeps no copy of the record: every property reads and writes it.
//
// Timing contract: the 30 s refresh of the day's seconds counts frame time (Engine::Time::deltaTime) and drags
// are measured on the engine's running time (Engine::Time::time), so nothing advances without frames.
class TimerDataManager {
public:
    static inline TimerDataManager* Instance = nullptr;

    // Seconds between two refreshes of LastTodayTimeS.
    static constexpr float RefreshSeconds = 30.0f;

    // Engine running time (seconds) at the start of the current drag.
    float DragTimer = 0.0f;
    // Whole seconds spent dragging in the current round (not saved).
    int32_t DragTimeS = 0;

    // Creates Instance and runs Init (replacing an earlier one, which stops listening first).
    static void Create();
    // Stops listening and drops Instance (tests and shutdown).
    static void Release();

    // Subscribes OnUpdate to the per-frame message.
    void Init();

    // The play clock now: Timer plus the whole seconds the game controller's running play timer has counted in
    // this session (0 while it is stopped).
    int64_t Now() const;
    // The play clock for a saved Timer and a running play timer's seconds (fraction dropped; nothing for a
    // stopped timer, a negative or a non-finite value).
    static int64_t PlayClock(int64_t timer, float leaveTime);
    // A difference of the play clock as stored: capped at 2147483647 (and at -2147483648) before narrowing, so a
    // negative difference passes unchanged.
    static int32_t CapSeconds(int64_t difference);

    // The play timer stopped after s seconds: the clock keeps their whole seconds.
    void TimerPause(float s);
    // Once per launch, when the game controller initialises: starts a fresh clock and rolls the day timer over
    // after a day change.
    void InitTimer();

    void StartRoundTimer();
    void EndRoundTimer();
    void StartLvTimer();
    void EndLvTimer();
    void StartGameTimer();
    void EndGameTimer();
    // The running game's length so far, not stored.
    int32_t GetGameTimeS() const;
    void StartTodayTimer();
    void EndTodayTimer();
    void CheckTodayTimer();
    int32_t GetTodayTimeS() const;
    // The wall clock (local) when the game-over page opens.
    void StartFailToStartTimer();

    void StartDragGameTimer();
    // Adds the drag's length rounded half up to DragTimeS.
    void EndDragGameTimer();
    void ResetDragGameTime() { DragTimeS = 0; }

    // A day change happened: the day timer rolls over at the next InitTimer.
    void CrossDay(int32_t days) { _crossDay = true; }
    bool HasCrossDay() const { return _crossDay; }

    // Per-frame message: every 30 s of frame time the day's seconds so far are refreshed.
    void OnUpdate();

    // The saved timer record's fields.
    int64_t RoundTimer() const;
    void SetRoundTimer(int64_t value);
    int64_t LvTimer() const;
    void SetLvTimer(int64_t value);
    int64_t GameTimer() const;
    void SetGameTimer(int64_t value);
    int64_t TodayTimer() const;
    void SetTodayTimer(int64_t value);
    Utils::DateTime FailToStartTimer() const;
    void SetFailToStartTimer(const Utils::DateTime& value);
    int32_t RoundS() const;
    void SetRoundS(int32_t value);
    int32_t LvTimeS() const;
    void SetLvTimeS(int32_t value);
    int32_t GameTimeS() const;
    void SetGameTimeS(int32_t value);
    int32_t TodayTimeS() const;
    void SetTodayTimeS(int32_t value);
    void SetLastTodayTimeS(int32_t value);
    int32_t LastTodayTotalTimeS() const;
    void SetLastTodayTotalTimeS(int32_t value);
    int64_t Timer() const;
    void SetTimer(int64_t value);

private:
    // Seconds the game controller's play timer has counted in this session.
    static float LeaveTime();

    bool _crossDay = false;
    float _timer = RefreshSeconds;

    static inline std::unique_ptr<TimerDataManager> _owned;
};

}  // namespace Data::Timer
