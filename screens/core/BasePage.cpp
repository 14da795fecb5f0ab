/*
 * Carries a page through creation, opening and closing, with the slide and fade between. Show and
 * Hide hand their animation a completion that remembers the current _animGeneration, and one whose
 * number is out of date does nothing. Every finished closing ends in HideDone, which runs the
 * close callback and sees that Clear has run once. An animated opening takes one input block from
 * the manager and gives it back exactly once: on completion, when stopped, or on destruction.
 */
#include "screens/core/BasePage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiTweens.h"
#include "screens/core/AbstractUIManager.h"
#include "screens/core/BaseUI.h"
#include "screens/core/UIDefine.h"

namespace UI::Core {

void BasePage::OnCreate(AbstractUIManager* manager, const UIInfo& info) {
    CreateInfo = info;
    _manager = manager;
    UIDefine::NormalizeTransform(dynamic_cast<Engine::RectTransform*>(gameObject()->transform()));
    BaseUI = gameObject()->GetComponent<UI::Core::BaseUI>();
    if (BaseUI && BaseUI->Canvas) {
        BaseUI->Canvas->SetOverrideSorting(true);
        BaseUI->Canvas->SetSortingLayerName("UI");
    }
    SetVisible(false);
    // Runs last, so that an override finds the description, manager and binding in place and the
    // page hidden.
    Init();
}

void BasePage::OnOpen(const UI::PageArgs& args) {
    if (_inCloseCallback && !_clearedEarly) {
        _clearedEarly = true;
        // Clears the old opening before Prepare sets up the new one; left to HideDone, Clear would
        // run afterwards and wipe the new state.
        Clear();
    }
    IsOpening = true;
    _isClosing = false;
    Prepare(args);
    // Prepare comes first because it decides IsShowAnim and Popup. When nothing slides,
    // InAnimComplete can run inside Show, before AddEvent.
    Show(IsShowAnim);
    AddEvent();
}

void BasePage::OnClose(std::function<void()> callback) {
    _closeCallback = std::move(callback);
    RemoveEvent();
    Hide(IsShowAnim);
}

void BasePage::SetVisible(bool visible) {
    if (!BaseUI) return;
    if (BaseUI->Canvas) BaseUI->Canvas->SetEnabled(visible);
    if (BaseUI->Raycaster) BaseUI->Raycaster->SetEnabled(visible);
}

void BasePage::SetOrder(int32_t order) {
    if (BaseUI && BaseUI->Canvas) BaseUI->Canvas->SetSortingOrder(order);
}

void BasePage::Prepare(const UI::PageArgs&) {
    IsShowAnim = true;
    Popup = PopupType::Up;
}

void BasePage::SetInputActive(bool active) {
    if (_manager) _manager->SetInputActive(active);
}

void BasePage::Show(bool animated) {
    SetVisible(true);
    // Without animation no input block is taken and InAnimComplete is not called.
    if (!animated) return;
    // Every page sliding in holds one block on screen input until its animation is done.
    SetInputActive(false);
    _inAnimBlocking = true;
    const uint32_t generation = ++_animGeneration;
    Engine::Ref<BasePage> self = this;
    PlayInAnimation([self, generation] {
        BasePage* page = self.Get();
        if (!page || page->_animGeneration != generation || !page->_inAnimBlocking) return;
        // Reset before the hook below: if InAnimComplete closes the page, StopInAnimation finds no
        // block and does not release it twice.
        page->_inAnimBlocking = false;
        page->SetInputActive(true);
        page->InAnimComplete();
    });
}

void BasePage::StopInAnimation() {
    if (!_inAnimBlocking) return;
    _inMove.Kill(false);
    _inFade.Kill(false);
    _inAnimBlocking = false;
    // Makes the stopped animation's completion out of date, should it still arrive.
    ++_animGeneration;
    SetInputActive(true);
}

void BasePage::Hide(bool animated) {
    _isClosing = true;
    // A closing page takes no more clicks, so a double click cannot run a button's action twice.
    if (BaseUI && BaseUI->Raycaster) BaseUI->Raycaster->SetEnabled(false);
    StopInAnimation();
    if (!animated) {
        // OutAnimComplete is left out on this path.
        HideDone();
        return;
    }
    const uint32_t generation = ++_animGeneration;
    Engine::Ref<BasePage> self = this;
    PlayOutAnimation([self, generation] {
        BasePage* page = self.Get();
        // Both tests are needed: an unanimated reopening clears _isClosing without changing the
        // number.
        if (!page || page->_animGeneration != generation || !page->_isClosing) return;
        page->OutAnimComplete();
        page->HideDone();
    });
}

void BasePage::HideDone() {
    SetVisible(false);
    // Reset before the callback, because the queue may reopen this same page from it and refuses
    // one that is still open.
    IsOpening = false;
    _isClosing = false;
    _clearedEarly = false;
    if (_closeCallback) {
        // Moved to a local first, so it runs once and a callback set while it runs is not
        // overwritten.
        std::function<void()> callback = std::move(_closeCallback);
        _closeCallback = nullptr;
        _inCloseCallback = true;
        callback();
        _inCloseCallback = false;
    }
    if (!_clearedEarly) Clear();
    _clearedEarly = false;
}

float BasePage::SlideDistance() const {
    Engine::RectTransform* root = _manager ? _manager->Root.Get() : nullptr;
    // 1920 stands in for the height when there is no manager or root.
    return root ? root->rect().height : 1920.0f;
}

void BasePage::PlayInAnimation(std::function<void()> callback) {
    Engine::Image* black = BaseUI ? BaseUI->BlackImage.Get() : nullptr;
    if (black) {
        black->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        _inFade = Engine::UiTweens::FadeGraphic(black, BlackAlpha, InDuration);
    }
    Engine::RectTransform* content = BaseUI ? BaseUI->Content.Get() : nullptr;
    if (!content || Popup == PopupType::None) {
        // Nothing slides: the page is in place at once.
        if (content) content->SetAnchoredPosition({0.0f, 0.0f});
        if (callback) callback();
        return;
    }
    const float h = SlideDistance();
    // With a height of 1920, Up starts at y = 1920 and the other sliding type at -1920; both end
    // at 0.
    content->SetAnchoredPosition({0.0f, Popup == PopupType::Up ? h : -h});
    _inMove = Engine::UiTweens::AnchorPosY(content, 0.0f, InDuration);
    if (callback) _inMove.OnComplete(std::move(callback));
}

void BasePage::PlayOutAnimation(std::function<void()> callback) {
    Engine::Image* black = BaseUI ? BaseUI->BlackImage.Get() : nullptr;
    if (black) Engine::UiTweens::FadeGraphic(black, 0.0f, OutDuration);
    Engine::RectTransform* content = BaseUI ? BaseUI->Content.Get() : nullptr;
    if (!content || Popup == PopupType::None) {
        if (callback) callback();
        return;
    }
    const float h = SlideDistance();
    // Leaves toward the side it came from. The completion follows this move, not the fade.
    Engine::Tween move = Engine::UiTweens::AnchorPosY(content, Popup == PopupType::Up ? h : -h, OutDuration);
    if (callback) move.OnComplete(std::move(callback));
}

void BasePage::OnDestroy() {
    // A page destroyed mid-slide must not leave screen input blocked for good.
    if (_inAnimBlocking) {
        _inAnimBlocking = false;
        SetInputActive(true);
    }
}

}  // namespace UI::Core
