#include "screens/core/Loading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/GameManager.h"
#include "screens/core/UIManager.h"

namespace UI {
namespace {

// The start-up sequence's step count: the bar is full when the last step runs.
constexpr float kSteps = 13.0f;
// Share of the bar per second the display catches up with the start-up (so it glides instead of jumping).
constexpr float kCatchUpPerSecond = 1.5f;
// The smallest share drawn: a sliced bar narrower than its two rounded ends would fold over itself.
constexpr float kMinShown = 0.05f;

}  // namespace

void Loading::Awake() { Instance = this; }

void Loading::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Loading::Show() { gameObject()->SetActive(true); }

void Loading::Close() {
    gameObject()->SetActive(false);
    if (UIManager::Instance) UIManager::Instance->SetLoadingEnd();
}

void Loading::Update() {
    const float target = GameManager::Instance
                             ? std::clamp(static_cast<float>(GameManager::Instance->CurrentStep()) / kSteps, 0.0f, 1.0f)
                             : 0.0f;
    _shown = std::min(target, _shown + kCatchUpPerSecond * Engine::Time::deltaTime());
    if (Engine::Image* bar = _progress.Get()) {
        // The bar grows from the left; below the width of its rounded ends it is left out.
        auto* rect = dynamic_cast<Engine::RectTransform*>(bar->gameObject()->transform());
        if (rect) rect->SetAnchorMax({_shown, 1.0f});
        bar->SetEnabled(_shown >= kMinShown);
    }
    if (_progressText) _progressText->SetText(std::to_string(static_cast<int>(std::lround(_shown * 100.0f))) + "%");
}

void Loading::Describe(Engine::FieldBinder<Loading>& b) {
    b.Field("_progress", &Loading::_progress).Field("_progressText", &Loading::_progressText);
}

}  // namespace UI
