#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// The argument of a method called by name (animation clip events): the method's own parameter type picks
// which of the three it gets.
struct EventArgs {
    std::string String;
    int32_t Int = 0;
    float Float = 0.0f;
};

}  // namespace Engine
