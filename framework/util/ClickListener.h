#pragma once
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"
#include "framework/util/ActionList.h"

namespace Utils {

// Calls its OnClick handlers with the event on every pointer click of its object (or a descendant's hit area
// that nothing nearer handles).
class ClickListener : public Engine::Component, public Engine::IPointerClickHandler {
public:
    ActionList<const Engine::PointerEventData&> OnClick;

    void OnPointerClick(const Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace Utils
