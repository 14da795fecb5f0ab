#pragma once
#include <string>

#include "engine/template/EventArgs.h"

namespace Engine {

// A clip event: at Time the player calls the method FunctionName on the components of its object that declare
// it (ComponentRegistry), with the argument its parameter type asks for.
struct AnimationEvent {
    float Time = 0.0f;
    std::string FunctionName;
    EventArgs Args;
};

}  // namespace Engine
