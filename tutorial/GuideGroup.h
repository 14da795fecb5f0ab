#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "tutorial/GuideGroupConfig.h"
#include "tutorial/GuideStep.h"

namespace UI {
class UIManager;
}

namespace Logic::Guide {

// One running tutorial: its steps one after the other, each possibly holding for its DelayFinish before the next
// starts. Finished after its last step or a break; released when the scheduler removes it, and not used again.
class GuideGroup {
public:
    // Builds every step (and with them every action).
    void OnInit(std::shared_ptr<const GuideGroupConfig> config);
    // Starts the first step; forbids the idle hint (CloseHint) and the top-bar buttons until the release.
    void OnStart();
    // The scheduler's per-frame call: runs a pending hold, then the current step.
    void OnUpdate();
    // The steps' finish callback: ends the current step and starts the next, now or after the step's hold.
    void OnNextStep();
    void OnRelease();
    // Breaks the current step and finishes the group; a finished or released group is left as it is.
    void OnBreak();

    int32_t Id() const { return _config ? _config->Id : -1; }
    bool CloseGenerator() const { return _config && _config->CloseGenerator; }
    float DelayNext() const { return _config ? _config->DelayNext : 0.0f; }
    bool IsFinish() const { return _isFinish; }
    bool IsRelease() const { return _isRelease; }
    int32_t CurStepIndex() const { return _curStepIndex; }

private:
    GuideStep* CurrentStep() const;
    // Releases the current step and starts the next one, or finishes after the last.
    void AdvanceStep();

    std::shared_ptr<const GuideGroupConfig> _config;
    std::vector<std::shared_ptr<GuideStep>> _steps;
    int32_t _curStepIndex = 0;
    bool _isRelease = false;
    bool _isFinish = false;
    float _delayTimer = 0.0f;
    float _delayTime = 0.0f;  // a finish hold is pending while above 0
    // The screen manager whose button-forbid counter this group raised (lowered at release).
    Engine::Ref<UI::UIManager> _buttonsForbidden;
};

}  // namespace Logic::Guide
