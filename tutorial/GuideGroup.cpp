#include "tutorial/GuideGroup.h"

#include <utility>

#include "engine/core/Time.h"
#include "screens/core/UIManager.h"
#include "tutorial/GuideManager.h"

namespace Logic::Guide {

void GuideGroup::OnInit(std::shared_ptr<const GuideGroupConfig> config) {
    _config = std::move(config);
    _steps.clear();
    if (!_config) return;
    _steps.reserve(_config->Steps.size());
    for (size_t i = 0; i < _config->Steps.size(); ++i) {
        auto step = std::make_shared<GuideStep>();
        step->OnInit(&_config->Steps[i], [this] { OnNextStep(); }, _config->Id, static_cast<int32_t>(i));
        _steps.push_back(std::move(step));
    }
}

GuideStep* GuideGroup::CurrentStep() const {
    if (_curStepIndex < 0 || _curStepIndex >= static_cast<int32_t>(_steps.size())) return nullptr;
    return _steps[static_cast<size_t>(_curStepIndex)].get();
}

void GuideGroup::OnStart() {
    _curStepIndex = 0;
    if (auto step = CurrentStep()) {
        step->OnStart();
    } else {
        _isFinish = true;  // nothing to run: collected at the next frame like any finished group
    }
    if (_config && _config->CloseHint && GuideManager::Instance) GuideManager::Instance->ForbidHintHandle();
    // The top bar's buttons do nothing while a tutorial runs; the release lowers the same manager's counter.
    if (UI::UIManager* screens = UI::UIManager::Instance) {
        screens->ForbidButtonHandle();
        _buttonsForbidden = screens;
    }
}

void GuideGroup::AdvanceStep() {
    if (auto step = CurrentStep()) step->OnRelease();
    ++_curStepIndex;
    if (auto next = CurrentStep()) {
        next->OnStart();
    } else {
        _isFinish = true;
    }
}

void GuideGroup::OnUpdate() {
    if (_isRelease) return;
    if (_delayTime > 0.0f) {
        _delayTimer += Engine::Time::deltaTime();
        if (_delayTimer > _delayTime) {
            _delayTime = 0.0f;
            AdvanceStep();
        }
    }
    if (!_isFinish) {
        // Held by a shared handle: the step may break or release the group from inside its update.
        if (_curStepIndex >= 0 && _curStepIndex < static_cast<int32_t>(_steps.size())) {
            std::shared_ptr<GuideStep> step = _steps[static_cast<size_t>(_curStepIndex)];
            step->OnUpdate();
        }
    }
}

void GuideGroup::OnNextStep() {
    GuideStep* step = CurrentStep();
    if (!step) return;
    const float delayFinish = _config ? _config->Steps[static_cast<size_t>(_curStepIndex)].DelayFinish : 0.0f;
    step->OnEnd();
    if (delayFinish > 0.0f) {
        _delayTimer = 0.0f;
        _delayTime = delayFinish;
        return;
    }
    AdvanceStep();
}

void GuideGroup::OnRelease() {
    if (_isRelease) return;
    _isRelease = true;
    _steps.clear();
    if (_config && _config->CloseHint && GuideManager::Instance) GuideManager::Instance->RemoveForbidHintHandle();
    if (UI::UIManager* screens = _buttonsForbidden.Get()) screens->RemoveForbidButtonHandle();
    _buttonsForbidden = nullptr;
}

void GuideGroup::OnBreak() {
    // A group is broken at most once: playback's skip-all and reload both break, and a second break of a
    // finished group would release its steps again.
    if (_isFinish || _isRelease) return;
    if (auto step = CurrentStep()) {
        step->OnBreak();
        step->OnRelease();
    }
    _isFinish = true;
    _delayTime = 0.0f;
}

}  // namespace Logic::Guide
