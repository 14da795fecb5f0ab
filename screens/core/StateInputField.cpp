/*
 * Passes a press on to subscribers once the base input field has handled it.
 */
#include "screens/core/StateInputField.h"

namespace UI::Extension {

void StateInputField::OnPointerDown(const Engine::PointerEventData& data) {
    InputField::OnPointerDown(data);
    if (OnPointDownEvent.GetListenerCount() > 0) OnPointDownEvent.Invoke(data);
}

}  // namespace UI::Extension
