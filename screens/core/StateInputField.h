#pragma once
#include "engine/template/FieldBinder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIEvent.h"

namespace UI::Extension {

// An input field that reports presses: after the field's own handling of a pointer down, OnPointDownEvent runs
// when it has subscribers (the questionnaire page's answer box).
class StateInputField : public Engine::InputField {
public:
    Engine::UIEvent<const Engine::PointerEventData&> OnPointDownEvent;

    void OnPointerDown(const Engine::PointerEventData& data) override;

    static void Describe(Engine::FieldBinder<StateInputField>& b) { b.Inherit<Engine::InputField>(); }
};

}  // namespace UI::Extension
