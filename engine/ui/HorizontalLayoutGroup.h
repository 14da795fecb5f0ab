#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// A layout group that lines its children up from the left.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace Engine
