/*
 * Pointer clicks and direct calls share Press, whose guard drops clicks while locked.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    _onClick.Invoke();
}

}  // namespace Engine
