#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "presentation/board/PlayViewManager.h"
#include "presentation/effects/PfxManager.h"
#include "screens/core/UIManager.h"
#include "tutorial/GuideActionConfig.h"
#include "tutorial/GuideManager.h"

// What the action kinds reach: the scheduler, the screen manager, the effect manager and the play view (each
// may be absent in a test or before start-up made it), and their typed configuration.
namespace Logic::Guide::Actions {

inline GuideManager* Scheduler() { return GuideManager::Instance; }
inline UI::UIManager* Screens() { return UI::UIManager::Instance; }
inline Pfx::PfxManager* Effects() { return Pfx::PfxManager::Instance; }
inline Board::PlayViewManager* Views() { return Board::PlayViewManager::Instance; }

// A world value in hundredths, truncated toward zero (the effect payloads' unit).
inline int32_t Hundredths(double value) { return static_cast<int32_t>(value * 100.0); }

// The configuration as the kind's own class. A configuration of another class is a scripting fault: logged,
// and the kind runs with that class's defaults rather than reading fields that are not there.
template <class T>
std::shared_ptr<const T> TypedConfig(const std::shared_ptr<const GuideActionConfig>& config, const char* kind) {
    if (auto typed = std::dynamic_pointer_cast<const T>(config)) return typed;
    Engine::Log::Warning(std::string("[") + kind + "] configuration " + (config ? config->ActionType : "(none)") +
                         " is not of the kind's class; its defaults are used");
    return std::make_shared<const T>();
}

}  // namespace Logic::Guide::Actions
