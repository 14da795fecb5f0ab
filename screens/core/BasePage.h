#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "screens/core/PageArgs.h"
#include "screens/core/PopupType.h"
#include "screens/core/UIInfo.h"

namespace UI::Core {

class AbstractUIManager;
class BaseUI;

// The base of every page: a component on the root object of the page's template. Created once by the screen
// manager and hidden, then opened and closed any number of times. The manager drives the hooks in this order:
//   open:  Prepare(args) → SetVisible(true) → input off + in-animation (when animated) → AddEvent
//          … in-animation done: input on → InAnimComplete … OnUpdate each frame …
//   close: RemoveEvent → raycaster off → out-animation (when animated) → OutAnimComplete →
//          SetVisible(false), IsOpening false, close callback → Clear
// A page stays open (IsOpening) until its hiding has ended. Closing while the in-animation runs stops it,
// gives input back at once and skips InAnimComplete.
class BasePage : public Engine::Component {
public:
    static constexpr float InDuration = 0.3f;
    static constexpr float OutDuration = 0.2f;
    // The backdrop's alpha once faded in.
    static constexpr float BlackAlpha = 200.0f / 255.0f;

    // The page's widget binding, found on the page's object at creation.
    UI::Core::BaseUI* BaseUI = nullptr;
    PopupType Popup = PopupType::Up;
    bool IsOpening = false;
    bool IsShowAnim = true;
    UIInfo CreateInfo;

    // True from the start of a closing until the page has finished hiding.
    bool IsClosing() const { return _isClosing; }
    // True while the in-animation runs (screen input is off for it).
    bool IsInAnimating() const { return _inAnimBlocking; }

    // Creation by the screen manager: keeps the description, stretches the page over its layer, finds the
    // binding, sets up its canvas (own sorting on layer "UI"), hides the page and runs Init.
    void OnCreate(AbstractUIManager* manager, const UIInfo& info);
    // Opening: IsOpening, Prepare, Show(IsShowAnim), AddEvent.
    void OnOpen(const UI::PageArgs& args);
    // Closing with a callback run once the page has hidden (the screen manager's ClosePage does the same).
    void OnClose(std::function<void()> callback);
    void Show(bool animated);
    void Hide(bool animated);
    void HideDone();
    void SetInputActive(bool active);
    // The callback run once when the page has finished hiding (set by the screen manager).
    void SetCloseCallback(std::function<void()> callback) { _closeCallback = std::move(callback); }

    // Shows or hides the page: its canvas and raycaster on or off (its objects stay active).
    virtual void SetVisible(bool visible);
    virtual void Init() {}
    // Sets the page canvas's sorting order.
    virtual void SetOrder(int32_t order);
    // Resets the animation of this opening: animated, sliding up. Pages call it first.
    virtual void Prepare(const UI::PageArgs& args);
    virtual void Clear() {}
    // Subscribes to messages and adds named positions.
    virtual void AddEvent() {}
    // Undoes AddEvent.
    virtual void RemoveEvent() {}
    virtual void InAnimComplete() {}
    virtual void OutAnimComplete() {}
    // Called every frame while the page is open.
    virtual void OnUpdate() {}
    // Backdrop fade-in and the slide of Content from one screen height away; callback when done.
    virtual void PlayInAnimation(std::function<void()> callback);
    // Backdrop fade-out and the slide of Content off the screen; callback when done.
    virtual void PlayOutAnimation(std::function<void()> callback);

protected:
    void OnDestroy() override;
    AbstractUIManager* _manager = nullptr;

private:
    // Ends a running in-animation without its completion: move and fade stopped, input given back.
    void StopInAnimation();
    float SlideDistance() const;

    std::function<void()> _closeCallback;
    bool _isClosing = false;
    bool _inAnimBlocking = false;
    // Set while the close callback runs: an opening started from it (the queue showing this page again) clears
    // the closed opening first, and HideDone then leaves Clear out.
    bool _inCloseCallback = false;
    bool _clearedEarly = false;
    // Counts animations started, so that the completion of a stopped one does nothing.
    uint32_t _animGeneration = 0;
    Engine::Tween _inMove;
    Engine::Tween _inFade;
};

}  // namespace UI::Core
