#pragma once
#include <string>
#include <utility>

#include "framework/pool/PoolInfo.h"

namespace Logic::Guide {

// What one action of a tutorial step does. ActionType names the action kind (its class name, e.g.
// "GuideTimerAction"); each kind has a configuration subclass carrying its parameters. Built once per scripted
// tutorial and shared by every run of it; the engine never changes it.
class GuideActionConfig : public Pool::PoolInfo {
public:
    GuideActionConfig() = default;
    explicit GuideActionConfig(std::string actionType) : ActionType(std::move(actionType)) {}

    std::string ActionType;
};

}  // namespace Logic::Guide
