#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "puzzle/model/PlayEnums.h"

namespace Data::Task {

// Five long-running tasks (eliminated red, blue and yellow elements, rounds with a rotation, the score
// reached). One saved value holds a task's whole state: -2 locked, -1 unlocked but not shown, 0 and up the
// progress, at least the target finished. Nothing in the game unlocks a task yet, so every update is inert
// until a task guide has shown it.
class TaskDataManager {
public:
    static inline TaskDataManager* Instance = nullptr;

    // Task ids, as in the task table and the messages.
    static constexpr int32_t RedId = 1, BlueId = 2, YellowId = 3, RotateId = 4, ScoreId = 5;

    // Constructs Instance and runs Init (reads the five targets).
    static void Create();
    static void Release();
    void Init();

    int32_t RedTaskNum() const;
    int32_t BlueTaskNum() const;
    int32_t YellowTaskNum() const;
    int32_t RotateTaskNum() const;
    int32_t ScoreTaskNum() const;
    void SetRedTaskNum(int32_t value);
    void SetBlueTaskNum(int32_t value);
    void SetYellowTaskNum(int32_t value);
    void SetRotateTaskNum(int32_t value);
    void SetScoreTaskNum(int32_t value);

    // Unlocked (value ≥ -1), shown (≥ 0), finished (≥ the target; never without a target row).
    bool Unlock(int32_t id) const;
    bool Show(int32_t id) const;
    bool Finish(int32_t id) const;
    bool RedTaskUnlock() const { return Unlock(RedId); }
    bool BlueTaskUnlock() const { return Unlock(BlueId); }
    bool YellowTaskUnlock() const { return Unlock(YellowId); }
    bool RotateTaskUnlock() const { return Unlock(RotateId); }
    bool ScoreTaskUnlock() const { return Unlock(ScoreId); }
    bool RedTaskShow() const { return Show(RedId); }
    bool BlueTaskShow() const { return Show(BlueId); }
    bool YellowTaskShow() const { return Show(YellowId); }
    bool RotateTaskShow() const { return Show(RotateId); }
    bool ScoreTaskShow() const { return Show(ScoreId); }
    bool RedTaskFinish() const { return Finish(RedId); }
    bool BlueTaskFinish() const { return Finish(BlueId); }
    bool YellowTaskFinish() const { return Finish(YellowId); }
    bool RotateTaskFinish() const { return Finish(RotateId); }
    bool ScoreTaskFinish() const { return Finish(ScoreId); }

    // Shown: counting from 0.
    void FinishRedTaskGuide() { SetRedTaskNum(0); }
    void FinishBlueTaskGuide() { SetBlueTaskNum(0); }
    void FinishYellowTaskGuide() { SetYellowTaskNum(0); }
    void FinishRotateTaskGuide() { SetRotateTaskNum(0); }
    void FinishScoreTaskGuide() { SetScoreTaskNum(0); }

    // After a colour elimination's score: the red, blue or yellow task counts the group's elements.
    void UpdateForElim(Play::ItemColor color, int32_t count);
    // After an elimination or bomb score: the score task takes the score.
    void UpdateForScore(int32_t score);
    // A rotation of a block of several elements: counts rounds with a rotation, not rotations.
    void UpdateForRotate(bool hasRotatedRound);
    void UpdateForLvUp(int32_t lv) {}

private:
    int32_t* Value(int32_t id) const;
    std::optional<int32_t> Target(int32_t id) const;
    // Progress below the target sends OnTaskNumChange, reaching it OnTaskFinish.
    void Announce(int32_t id) const;

    // The targets from the task table rows 1 to 5; none for a missing row (that task never finishes).
    std::optional<int32_t> _redTaskTargetNum, _blueTaskTargetNum, _yellowTaskTargetNum, _rotateTaskTargetNum,
        _scoreTaskTargetNum;

    static inline std::unique_ptr<TaskDataManager> _owned;
};

}  // namespace Data::Task
