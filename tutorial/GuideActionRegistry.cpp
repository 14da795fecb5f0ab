/*
 * Holds a single map from action type to factory and creates actions from it. The map fills itself
 * with the built-in kinds on first use; later registrations add to it or replace entries.
 */
#include "tutorial/GuideActionRegistry.h"

#include <map>
#include <utility>

#include "tutorial/actions/GuideActionKinds.h"

namespace Logic::Guide {
namespace {
// A function-local static is ready even for a registration made during another file's static
// initialisation.
std::map<std::string, GuideActionRegistry::Factory>& Factories() {
    // Starts with the built-in kinds, so nothing has to remember to register them.
    static std::map<std::string, GuideActionRegistry::Factory> factories = Actions::GuideActionKinds::Factories();
    return factories;
}
}  // namespace

void GuideActionRegistry::Register(const std::string& actionType, Factory factory) {
    Factories()[actionType] = std::move(factory);
}

void GuideActionRegistry::Unregister(const std::string& actionType) { Factories().erase(actionType); }

bool GuideActionRegistry::Contains(const std::string& actionType) { return Factories().count(actionType) > 0; }

std::shared_ptr<GuideAction> GuideActionRegistry::Create(const std::string& actionType) {
    auto it = Factories().find(actionType);
    // An empty factory counts as an unknown kind here, since calling it would throw.
    if (it == Factories().end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace Logic::Guide
