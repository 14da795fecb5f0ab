#pragma once
#include <functional>
#include <memory>
#include <string>

#include "tutorial/GuideAction.h"

namespace Logic::Guide {

// Creates action kinds from the name in GuideActionConfig::ActionType. The game's own kinds are there from the
// first use (tutorial/actions/GuideActionKinds); others (tests) register here, and a name registered again
// replaces the earlier factory.
class GuideActionRegistry {
public:
    using Factory = std::function<std::shared_ptr<GuideAction>()>;

    static void Register(const std::string& actionType, Factory factory);
    template <typename T>
    static void Register(const std::string& actionType) {
        Register(actionType, [] { return std::make_shared<T>(); });
    }
    static void Unregister(const std::string& actionType);
    static bool Contains(const std::string& actionType);
    // A new action of the kind, or nullptr when no kind has that name.
    static std::shared_ptr<GuideAction> Create(const std::string& actionType);
};

}  // namespace Logic::Guide
