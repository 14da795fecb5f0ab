#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/template/FieldBinder.h"
#include "framework/util/BaseBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Board {

// The warning shown while the stack nears the top: a glow and one mark above each column.
class HighFillView : public Utils::BaseBehaviour {
public:
    static void Describe(Engine::FieldBinder<HighFillView>& b);

    // One warning mark per column, left to right.
    std::vector<Engine::GameObject*> Tips;

    // Shows or hides the mark of column x; a column without a mark is logged and ignored.
    void SetTips(int32_t x, bool flag);
    void HideTips();
};

}  // namespace Board
