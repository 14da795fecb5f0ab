#pragma once
#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/template/FieldBinder.h"
#include "framework/util/BaseBehaviour.h"

namespace Engine {
class Animation;
class SpriteRenderer;
}  // namespace Engine

namespace Board {

// One fill-error tip: the mark over an element of a waiting block that fits nowhere on the board.
class BlockTipView : public Utils::BaseBehaviour {
public:
    static constexpr const char* AnimName = "BlockTipPop";

    static void Describe(Engine::FieldBinder<BlockTipView>& b);

    // The tip sprite's sorting layer and order.
    void SetOrder(int32_t order, const std::string& layer);
    // Shows the tip after delay seconds of game time and plays its animation.
    void Show(float delay);
    // Drops a pending start and stops the animation; the tip is hidden.
    void Stop();
    // True from Show until Stop.
    bool IsShowing() const { return _showing; }

    Engine::SpriteRenderer* Render() const { return _render; }
    Engine::Animation* Anim() const { return _anim; }

private:
    Engine::Routine ShowAfter(float delay);

    Engine::SpriteRenderer* _render = nullptr;
    Engine::Animation* _anim = nullptr;
    bool _showing = false;
};

}  // namespace Board
