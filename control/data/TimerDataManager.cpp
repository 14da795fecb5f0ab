/*
 * Measures rounds, levels, games and days as differences of one play clock, Now(), which is the
 * saved Timer plus the whole seconds of a running play timer. A Start method stores the clock's
 * reading in the saved record and the matching End method stores the capped difference, so an End
 * without its Start measures from whatever reading the record still holds. TimerPause adds
 * finished play time to the saved clock. InitTimer settles a pending day change, and OnUpdate
 * refreshes the day's seconds between Create and Release.
 */
#include "control/data/TimerDataManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"

namespace Data::Timer {
namespace {
// Neither pointer is tested, so the store root and its timer record must exist before any method
// that reads or writes the clock.
Store::TimerData& Record() { return *Store::StoreRoot::Inst->Timer; }

// Whole seconds of a float, truncated toward zero; nothing for a non-finite value.
int64_t WholeSeconds(float s) {
    // Without this test a NaN would come out as 2147483647, because fmin returns its other operand
    // when one is NaN.
    if (!std::isfinite(s)) return 0;
    // A double holds 2147483647 exactly; a float would round it up to 2147483648, past the int32
    // range.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<int32_t>::max());
    const double clamped = std::fmax(-kLimit, std::fmin(kLimit, static_cast<double>(s)));
    return static_cast<int64_t>(clamped);
}
}  // namespace

void TimerDataManager::Create() {
    // The old instance has to unsubscribe before the assignment below destroys it, or the messager
    // would keep a pointer to a dead object.
    Release();
    _owned = std::make_unique<TimerDataManager>();
    Instance = _owned.get();
    Instance->Init();
}

void TimerDataManager::Release() {
    // Removal needs the object's address, so it comes before the reset; with no instance there is
    // nothing to remove.
    if (_owned) Message::Messager::Remove(Message::MessageCmd::OnUpdate, _owned.get(), &TimerDataManager::OnUpdate);
    Instance = nullptr;
    _owned.reset();
}

void TimerDataManager::Init() {
    Message::Messager::Add(Message::MessageCmd::OnUpdate, this, &TimerDataManager::OnUpdate);
}

float TimerDataManager::LeaveTime() {
    // The game controller's running play timer (LogicManager::Instance->GetLeaveTime()) is added here once the
    // controller exists; until then no play timer runs and the clock is the saved Timer alone.
    return 0.0f;
}

int64_t TimerDataManager::PlayClock(int64_t timer, float leaveTime) {
    const int64_t running = WholeSeconds(leaveTime);
    // With a saved timer of 100, 2.9 running seconds give 102, while -3 gives 100.
    return running > 0 ? timer + running : timer;
}

int64_t TimerDataManager::Now() const { return PlayClock(Timer(), LeaveTime()); }

int32_t TimerDataManager::CapSeconds(int64_t difference) {
    if (difference > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    // A tampered record could hold a difference no int can carry; narrowing it would flip its sign.
    if (difference < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(difference);
}

// The fraction is dropped at each pause: two stretches of 1.6 s add 1 + 1 = 2 seconds, not 3.
void TimerDataManager::TimerPause(float s) { SetTimer(Timer() + WholeSeconds(s)); }

void TimerDataManager::InitTimer() {
    if (Timer() < 0) SetTimer(0);
    if (_crossDay) {
        _crossDay = false;
        // The closing day's length must be stored before StartTodayTimer copies it to the last
        // day's total and moves the start. With a day start of 100 and a clock of 460, the total
        // becomes 360 and the new day starts at 460.
        EndTodayTimer();
        CheckTodayTimer();
        StartTodayTimer();
    }
    // A negative start means no day is running. After a roll-over the start is already the current
    // clock, so the day is not started twice.
    if (TodayTimer() < 0) StartTodayTimer();
}

void TimerDataManager::StartRoundTimer() { SetRoundTimer(Now()); }
void TimerDataManager::EndRoundTimer() { SetRoundS(CapSeconds(Now() - RoundTimer())); }
void TimerDataManager::StartLvTimer() { SetLvTimer(Now()); }
void TimerDataManager::EndLvTimer() { SetLvTimeS(CapSeconds(Now() - LvTimer())); }
void TimerDataManager::StartGameTimer() { SetGameTimer(Now()); }
void TimerDataManager::EndGameTimer() { SetGameTimeS(CapSeconds(Now() - GameTimer())); }
int32_t TimerDataManager::GetGameTimeS() const { return CapSeconds(Now() - GameTimer()); }

void TimerDataManager::StartTodayTimer() {
    SetLastTodayTotalTimeS(TodayTimeS());
    SetTodayTimer(Now());
    SetLastTodayTimeS(0);
}

void TimerDataManager::EndTodayTimer() { SetTodayTimeS(CapSeconds(Now() - TodayTimer())); }
void TimerDataManager::CheckTodayTimer() { SetLastTodayTimeS(CapSeconds(Now() - TodayTimer())); }
int32_t TimerDataManager::GetTodayTimeS() const { return CapSeconds(Now() - TodayTimer()); }

void TimerDataManager::StartFailToStartTimer() { SetFailToStartTimer(Utils::DateTime::Now()); }

void TimerDataManager::StartDragGameTimer() { DragTimer = Engine::Time::time(); }

// Each drag is rounded before it is summed: 1.4 s adds 1, 1.5 s adds 2, and two drags of 0.4 s add
// nothing.
void TimerDataManager::EndDragGameTimer() {
    DragTimeS += static_cast<int32_t>(WholeSeconds(Engine::Time::time() - DragTimer + 0.5f));
}

void TimerDataManager::OnUpdate() {
    _timer -= Engine::Time::deltaTime();
    if (_timer <= 0.0f) {
        CheckTodayTimer();
        // The overshoot of the last frame is dropped, so a period can run slightly over 30 s. No
        // time is lost by that, as CheckTodayTimer measures from the day's start instead of adding
        // steps.
        _timer = RefreshSeconds;
    }
}

int64_t TimerDataManager::RoundTimer() const { return Record().RoundTimer; }
void TimerDataManager::SetRoundTimer(int64_t value) { Record().RoundTimer = value; }
int64_t TimerDataManager::LvTimer() const { return Record().LvTimer; }
void TimerDataManager::SetLvTimer(int64_t value) { Record().LvTimer = value; }
int64_t TimerDataManager::GameTimer() const { return Record().GameTimer; }
void TimerDataManager::SetGameTimer(int64_t value) { Record().GameTimer = value; }
int64_t TimerDataManager::TodayTimer() const { return Record().TodayTimer; }
void TimerDataManager::SetTodayTimer(int64_t value) { Record().TodayTimer = value; }
Utils::DateTime TimerDataManager::FailToStartTimer() const { return Record().FailToStartTimer; }
void TimerDataManager::SetFailToStartTimer(const Utils::DateTime& value) { Record().FailToStartTimer = value; }
int32_t TimerDataManager::RoundS() const { return Record().RoundS; }
void TimerDataManager::SetRoundS(int32_t value) { Record().RoundS = value; }
int32_t TimerDataManager::LvTimeS() const { return Record().LvTimeS; }
void TimerDataManager::SetLvTimeS(int32_t value) { Record().LvTimeS = value; }
int32_t TimerDataManager::GameTimeS() const { return Record().GameTimeS; }
void TimerDataManager::SetGameTimeS(int32_t value) { Record().GameTimeS = value; }
int32_t TimerDataManager::TodayTimeS() const { return Record().TodayTimeS; }
void TimerDataManager::SetTodayTimeS(int32_t value) { Record().TodayTimeS = value; }
void TimerDataManager::SetLastTodayTimeS(int32_t value) { Record().LastTodayTimeS = value; }
int32_t TimerDataManager::LastTodayTotalTimeS() const { return Record().LastTodayTotalTimeS; }
void TimerDataManager::SetLastTodayTotalTimeS(int32_t value) { Record().LastTodayTotalTimeS = value; }
int64_t TimerDataManager::Timer() const { return Record().Timer; }
void TimerDataManager::SetTimer(int64_t value) { Record().Timer = value; }

}  // namespace Data::Timer
