#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// A layout group that stacks its children from the top down.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace Engine
