#pragma once
#include <optional>

#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"
#include "framework/util/ActionList.h"

namespace Utils {

// The pointer-event component of touchable views (the waiting-block slots): passes the event system's events
// on to its nine handler lists and adds a long press. A press held for more than PressInterval seconds of game
// time raises OnLongPress once, with the press's event, even while it drags; the click that ends a long-pressed
// press is swallowed. The object needs a hit area (a raycast target on it or a descendant).
class InputListener : public Engine::Component,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    using PointerEvent = ActionList<const Engine::PointerEventData&>;

    static constexpr float PressInterval = 0.15f;

    PointerEvent OnClick;
    PointerEvent OnUp;
    PointerEvent OnDown;
    PointerEvent OnEnter;
    PointerEvent OnExit;
    PointerEvent OnDragBegin;
    PointerEvent OnDragging;
    PointerEvent OnDragEnd;
    PointerEvent OnLongPress;

    // True from a press until its release or its long press.
    bool isPressing() const { return _isPressing; }
    // True once a press became a long press, until its click is swallowed or the next press.
    bool isLongPressed() const { return _isLongPressed; }

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;
    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;
    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool _isPressing = false;
    std::optional<Engine::PointerEventData> _downData;
    float _timer = 0.0f;
    bool _isLongPressed = false;
};

}  // namespace Utils
