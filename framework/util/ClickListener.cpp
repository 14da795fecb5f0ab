/*
 * Forwards each click to OnClick; Awake calls EventSystem::current() and drops the result.
 */
#include "framework/util/ClickListener.h"

#include "engine/input/EventSystem.h"

namespace Utils {

void ClickListener::Awake() { Engine::EventSystem::current(); }

void ClickListener::OnPointerClick(const Engine::PointerEventData& eventData) { OnClick.Invoke(eventData); }

}  // namespace Utils
