/*
 * Advances five saved task counters from game events and announces each step. An update fetches
 * the stored number through Value, leaves if the task is not shown or already finished, writes the
 * new number and calls Announce, which picks the message by comparing it with the target. The
 * targets are read once in Init, while the progress stays in the saved task record.
 */
#include "control/data/TaskDataManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "framework/config/ConfTask.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"

namespace Data::Task {
namespace {
Store::TaskData& Record() { return *Store::StoreRoot::Inst->Task; }

std::optional<int32_t> ReadTarget(int32_t id) {
    if (const Config::ConfTask* row = Config::ConfTask::Get(id)) return row->TargetNum;
    Engine::Log::Warning("[TaskDataManager] the task table has no row " + std::to_string(id) +
                         "; that task never finishes");
    // No target differs from a target of 0, which any shown task would meet at once.
    return std::nullopt;
}
}  // namespace

void TaskDataManager::Create() {
    _owned = std::make_unique<TaskDataManager>();
    Instance = _owned.get();
    Instance->Init();
}

void TaskDataManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

void TaskDataManager::Init() {
    _redTaskTargetNum = ReadTarget(RedId);
    _blueTaskTargetNum = ReadTarget(BlueId);
    _yellowTaskTargetNum = ReadTarget(YellowId);
    _rotateTaskTargetNum = ReadTarget(RotateId);
    _scoreTaskTargetNum = ReadTarget(ScoreId);
}

// Points into the saved record, so writing through it changes the stored progress. The update
// methods pass only the five known ids and therefore use the result without a null test.
int32_t* TaskDataManager::Value(int32_t id) const {
    Store::TaskData& r = Record();
    switch (id) {
        case RedId: return &r.RedTaskNum;
        case BlueId: return &r.BlueTaskNum;
        case YellowId: return &r.YellowTaskNum;
        case RotateId: return &r.RotateTaskNum;
        case ScoreId: return &r.ScoreTaskNum;
        default: return nullptr;
    }
}

std::optional<int32_t> TaskDataManager::Target(int32_t id) const {
    switch (id) {
        case RedId: return _redTaskTargetNum;
        case BlueId: return _blueTaskTargetNum;
        case YellowId: return _yellowTaskTargetNum;
        case RotateId: return _rotateTaskTargetNum;
        case ScoreId: return _scoreTaskTargetNum;
        default: return std::nullopt;
    }
}

int32_t TaskDataManager::RedTaskNum() const { return Record().RedTaskNum; }
int32_t TaskDataManager::BlueTaskNum() const { return Record().BlueTaskNum; }
int32_t TaskDataManager::YellowTaskNum() const { return Record().YellowTaskNum; }
int32_t TaskDataManager::RotateTaskNum() const { return Record().RotateTaskNum; }
int32_t TaskDataManager::ScoreTaskNum() const { return Record().ScoreTaskNum; }
void TaskDataManager::SetRedTaskNum(int32_t value) { Record().RedTaskNum = value; }
void TaskDataManager::SetBlueTaskNum(int32_t value) { Record().BlueTaskNum = value; }
void TaskDataManager::SetYellowTaskNum(int32_t value) { Record().YellowTaskNum = value; }
void TaskDataManager::SetRotateTaskNum(int32_t value) { Record().RotateTaskNum = value; }
void TaskDataManager::SetScoreTaskNum(int32_t value) { Record().ScoreTaskNum = value; }

bool TaskDataManager::Unlock(int32_t id) const {
    const int32_t* v = Value(id);
    // Locked is -2, so -1 already counts as unlocked although Show still denies it.
    return v != nullptr && *v >= -1;
}

bool TaskDataManager::Show(int32_t id) const {
    const int32_t* v = Value(id);
    return v != nullptr && *v >= 0;
}

bool TaskDataManager::Finish(int32_t id) const {
    const int32_t* v = Value(id);
    const std::optional<int32_t> target = Target(id);
    return v != nullptr && target && *v >= *target;
}

// Call it after the new value is stored, since Finish reads the record again to choose the
// message.
void TaskDataManager::Announce(int32_t id) const {
    Message::Messager::Dispatch(Finish(id) ? Message::MessageCmd::OnTaskFinish : Message::MessageCmd::OnTaskNumChange,
                                id);
}

void TaskDataManager::UpdateForElim(Play::ItemColor color, int32_t count) {
    int32_t id = 0;
    switch (color) {
        case Play::ItemColor::Red: id = RedId; break;
        case Play::ItemColor::Blue: id = BlueId; break;
        case Play::ItemColor::Yellow: id = YellowId; break;
        default: return;
    }
    int32_t* v = Value(id);
    // Stopping at a finished task keeps OnTaskFinish from being sent again. With a target of 50, a
    // value of 48 and 3 more elements, 51 is stored without trimming and announced as finished;
    // the next call returns here.
    if (*v < 0 || Finish(id)) return;
    *v = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(*v) + count, std::numeric_limits<int32_t>::max()));
    Announce(id);
}

// The score replaces the stored value and is not added to it, so the task is about reaching a
// score, not about a sum over rounds.
void TaskDataManager::UpdateForScore(int32_t score) {
    int32_t* v = Value(ScoreId);
    if (*v < 0 || Finish(ScoreId)) return;
    *v = score;
    Announce(ScoreId);
}

void TaskDataManager::UpdateForRotate(bool hasRotatedRound) {
    int32_t* v = Value(RotateId);
    // The flag is true when this round already had a rotation, so a round adds at most 1.
    if (hasRotatedRound || *v < 0 || Finish(RotateId)) return;
    // At the largest value the count stays put, as adding 1 would overflow.
    if (*v < std::numeric_limits<int32_t>::max()) *v += 1;
    Announce(RotateId);
}

}  // namespace Data::Task
