/*
 * Steps a chest's progress bar toward its target and swaps the bar for a tappable chest when it is
 * full. Enter measures the bar and attaches the click, each Refresh moves the shown count _lastNum
 * and animates the width, and ShowFull enables the button once the bar has arrived. Delayed and
 * tweened callbacks hold a Ref to the view and check it, since the view can be gone when they run.
 */
#include "screens/pages/ChestView.h"

#include <cmath>

#include "engine/core/DelayedTasks.h"
#include "engine/tween/Tweens.h"
#include "framework/util/LocaleExtension.h"

namespace UI::MainPanel {

float ChestView::BarWidth(int32_t count, int32_t maxNum) const {
    // A chest without a target would divide by zero; it stays at the empty bar.
    if (maxNum <= 0) return MinXLength;
    // With 200 of length above the minimum, 3 of 10 gives 200 * 3 / 10 + 23 = 83.
    return _starLength * static_cast<float>(count) / static_cast<float>(maxNum) + MinXLength;
}

void ChestView::SetBarWidth(float width) {
    if (Engine::RectTransform* bar = _progressBar.Get()) {
        bar->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
        bar->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, _starHeight);
    }
}

void ChestView::WriteCount(int32_t maxNum) {
    if (_progressNum) _progressNum->SetText(std::to_string(_lastNum) + "/" + std::to_string(maxNum));
}

void ChestView::Enter(const std::string& titleKey, int32_t curNum, int32_t maxNum, std::function<void()> onClick) {
    if (_title) _title->SetText(Utils::LocaleExtension::Translate(titleKey));
    // The bar must still have its full authored width here, because SetBarWidth below overwrites
    // it and every later width is a share of this length.
    if (Engine::RectTransform* bar = _progressBar.Get()) {
        _starHeight = bar->rect().height;
        _starLength = bar->rect().width - MinXLength;
    }
    if (Engine::Button* button = _chestBtn.Get()) {
        Engine::Ref<ChestView> self = this;
        button->onClick().AddListener(this, [action = std::move(onClick), self] {
            // The caller's action runs first and may destroy the view, so the Ref is checked again
            // before the view's own handler.
            if (action) action();
            if (ChestView* view = self.Get()) view->OnClick();
        });
        button->SetEnabled(false);
    }
    _lastNum = curNum;
    WriteCount(maxNum);
    SetBarWidth(BarWidth(_lastNum, maxNum));
}

void ChestView::Refresh(int32_t curNum, int32_t maxNum, bool isReal, bool isActiveAnim) {
    float duration = 0.0f;
    // From a shown 3, a curNum of 5 moves to 4, or straight to 5 when isReal. A curNum of 1 is
    // taken at once, without animation, and an equal one just redraws.
    if (curNum < _lastNum) {
        _lastNum = curNum;
    } else if (curNum > _lastNum) {
        _lastNum = isReal ? curNum : _lastNum + 1;
        duration = StepDuration;
    }
    bool full = false;
    if (_lastNum >= maxNum) {
        // The chest is already shown; going on would bring the bar back and replay the activation
        // clip.
        if (_hasShowChess) return;
        full = true;
    }
    _hasShowChess = full;
    if (_progress) _progress->SetActive(true);
    if (_chest) _chest->SetActive(false);
    WriteCount(maxNum);

    // The previous tween has to stop first, or two tweens would write the width.
    _barTween.Kill(false);
    const float end = BarWidth(_lastNum, maxNum);
    Engine::Ref<ChestView> self = this;
    // Shared by the instant and the animated path, so the chest appears only after the bar has its
    // final width. The full flag is read when this runs, not when it is created.
    auto done = [self, isActiveAnim] {
        ChestView* view = self.Get();
        if (view && view->_hasShowChess) view->ShowFull(isActiveAnim);
    };
    if (duration <= 0.0f || !_progressBar) {
        SetBarWidth(end);
        done();
        return;
    }
    Engine::Ref<Engine::RectTransform> bar = _progressBar;
    // Starts from the bar's current width, so a refresh during a running step continues without a
    // jump.
    _barTween = Engine::Tweens::To(
                    this, [bar] { return bar ? bar->rect().width : 0.0f; },
                    [self](float width) {
                        if (ChestView* view = self.Get()) view->SetBarWidth(width);
                    },
                    end, duration)
                    .SetEase(Engine::Ease::Linear)
                    .OnComplete(done);
}

void ChestView::ShowFull(bool isActiveAnim) {
    if (_progress) _progress->SetActive(false);
    if (_chest) _chest->SetActive(true);
    // Without the clip the chest can be tapped at once; with it, the finger and button wait until
    // the clip has played.
    if (!isActiveAnim) {
        if (_finger) _finger->SetActive(true);
        if (_chestBtn) _chestBtn->SetEnabled(true);
        return;
    }
    if (_finger) _finger->SetActive(false);
    float length = 0.0f;
    if (Engine::Animation* anim = _chestAnimation.Get()) {
        anim->Play(AnimationActive);
        anim->PlayQueued(AnimationClose);
        length = anim->GetLength(AnimationActive);
    }
    // Clip length in seconds becomes milliseconds: 0.5 gives 500. Without an animation component
    // the delay is 0.
    Engine::Delay(static_cast<int32_t>(length * 1000.0f), Engine::Ref<Engine::Object>(this), [self = Engine::Ref<ChestView>(this)] {
        ChestView* view = self.Get();
        if (!view) return;
        if (Engine::GameObject* finger = view->_finger.Get()) {
            finger->transform()->SetLocalScale(Engine::Vector3::one());
            finger->SetActive(true);
        }
        if (view->_chestBtn) view->_chestBtn->SetEnabled(true);
    });
}

void ChestView::OnClick() {
    if (_finger) _finger->SetActive(false);
    if (_chestBtn) _chestBtn->SetEnabled(false);
}

void ChestView::Exit() {
    // Pairs with Enter, which adds a listener on each call; entering again without this would run
    // the action twice per tap.
    if (_chestBtn) _chestBtn->onClick().RemoveAllListeners();
}

void ChestView::Describe(Engine::FieldBinder<ChestView>& b) {
    b.Field("_title", &ChestView::_title)
        .Field("_progress", &ChestView::_progress)
        .Field("_chest", &ChestView::_chest)
        .Field("_progressNum", &ChestView::_progressNum)
        .Field("_progressBar", &ChestView::_progressBar)
        .Field("_flyTrans", &ChestView::_flyTrans)
        .Field("_chestBtn", &ChestView::_chestBtn)
        .Field("_chestAnimation", &ChestView::_chestAnimation)
        .Field("_finger", &ChestView::_finger);
}

}  // namespace UI::MainPanel
