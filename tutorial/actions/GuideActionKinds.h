#pragma once
#include <map>
#include <string>

#include "tutorial/GuideActionRegistry.h"

namespace Logic::Guide::Actions {

// The sixteen action kinds a tutorial step can use, by the name their configurations give in ActionType.
// The registry starts with these, so start-up and every test can create them without registering anything.
class GuideActionKinds {
public:
    static std::map<std::string, GuideActionRegistry::Factory> Factories();
};

}  // namespace Logic::Guide::Actions
