#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "tutorial/GuideActionConfig.h"

namespace Logic::Guide {

// Base of the tutorial's action kinds. An action reports its end with OnFinish(); the owning step learns of it at
// the action's next OnUpdate, so finishing and being released are separate: an action that finishes at once (an
// arrow, a tip) stays until its step ends and releases it. Kinds override the virtual operations and call the
// base first.
class GuideAction {
public:
    using FinishCallBack = std::function<void(GuideAction*)>;

    // Next action id of the run; each action takes it at construction.
    static inline int32_t _id = 0;
    // Back to the first id (with the other managers' state, between runs and tests).
    static void ResetId() { _id = 0; }

    GuideAction() : Id(_id++) {}
    virtual ~GuideAction() = default;
    GuideAction(const GuideAction&) = delete;
    GuideAction& operator=(const GuideAction&) = delete;

    // Key of the action in its step and in the scheduler's check registries.
    const int32_t Id;

    // Keeps the configuration and the step's finish callback; clears every state flag.
    virtual void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack);
    virtual void OnStart() {}
    // Tells the step once that the action has finished.
    virtual void OnUpdate();
    // Lowers the scheduler counters the action raised itself.
    virtual void OnRelease();
    virtual void OnBreak() {}

    void InitGroupStep(int32_t groupId, int32_t step);
    // Marks the action finished; the step hears of it at the next update.
    void OnFinish() { _isFinish = true; }
    // Forbids dragging (rotating) until the action is released.
    void OnForbidDrag();
    void OnForbidRotate();
    // True once the step has been told that the action finished.
    bool IsDone() const { return _done; }

protected:
    std::shared_ptr<const GuideActionConfig> _config;
    FinishCallBack _finishCallBack;
    bool _isFinish = false;
    bool _done = false;
    bool _isRelease = false;
    bool _forbidDrag = false;
    bool _forbidRotate = false;
    int32_t _groupId = 0;  // compared by the kinds with the scheduler's scripted-tutorial ids
    int32_t _step = 0;     // position in the step, from 1
};

}  // namespace Logic::Guide
