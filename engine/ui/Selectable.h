#pragma once
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// The tints of a selectable's states (multiplied by colorMultiplier) and how long a change cross-fades.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // unscaled seconds
};

// Base of the widgets a player works (buttons; toggles, dropdowns and input fields build on it): an
// interactable switch and a visual state shown as a colour tint on a target graphic.
// State, in this order: Disabled while not interactable (own switch, or a canvas group above that is not);
// Pressed while the pointer that went down on it is held over it; Highlighted while a pointer is over it;
// Selected while it is the event system's selected object (the last one pressed); else Normal.
// The tint goes into the target graphic's state tint, so the graphic's own colour stays the page's.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // True when interactable here and in every canvas group that applies.
    bool IsInteractable() const;
    // True while live (object active and component enabled).
    bool IsActive() const { return isActiveAndEnabled() && !IsDestroying(); }

    Transition transition() const { return _transition; }
    void SetTransition(Transition value) { _transition = value; }
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& value) { _colors = value; }
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* value) { _targetGraphic = value; }

    // The state now (read fresh from the pointer, selection and interactable switches).
    SelectionState currentSelectionState() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Moves the tint toward the state's colour (at once when instant).
    void ApplyState(bool instant);

    Ref<Graphic> _targetGraphic;
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;

private:
    bool _pointerInside = false;
    bool _pointerDown = false;
    // The cross-fade in progress.
    Color _fadeFrom = Color::white();
    Color _fadeTo = Color::white();
    float _fadeTime = 0.0f;
    bool _fading = false;
    bool _hasState = false;
    SelectionState _shown = SelectionState::Normal;
};

}  // namespace Engine
