#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "puzzle/model/OrderedMap.h"
#include "tutorial/GuideAction.h"
#include "tutorial/GuideStepConfig.h"

namespace Logic::Guide {

// One running step: its actions side by side. The step ends in the update in which its last action is done,
// and keeps the scheduler's drag and rotate counters in step with it:
//   start: +1 for each of IsForbidDrag / IsForbidRotate;  end: +1 for each flag not set;  release: -1 for both.
// So while it runs the step forbids exactly what its flags say, during its hold both are forbidden, and after its
// release it leaves no trace.
class GuideStep {
public:
    using FinishCallBack = std::function<void()>;

    // Creates the step's actions from their kinds; a kind that cannot be created is logged and left out.
    void OnInit(const GuideStepConfig* config, FinishCallBack finishCallBack, int32_t groupId, int32_t step);
    void OnStart();
    void OnUpdate();
    // An action's finish callback; each action counts once.
    void OnFinishAction(GuideAction* action);
    // Releases the actions and raises the counters the step did not raise at its start (once).
    void OnEnd();
    // Lowers both counters (once).
    void OnRelease();
    void OnBreak();

    int32_t ActionCount() const { return static_cast<int32_t>(_actions.Count()); }
    bool IsEnd() const { return _isEnd; }

private:
    const GuideStepConfig* _config = nullptr;  // cleared when the step ends
    FinishCallBack _finishCallBack;
    Data::Play::OrderedMap<int32_t, std::shared_ptr<GuideAction>> _actions;
    Data::Play::OrderedMap<int32_t, std::shared_ptr<GuideAction>> _finishActions;
    bool _isEnd = false;
    bool _isFinish = false;
    bool _isRelease = false;
    int32_t _groupId = 0;
    int32_t _step = 0;
};

}  // namespace Logic::Guide
