#pragma once
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/template/FieldBinder.h"
#include "engine/tween/TweenAnimation.h"
#include "framework/util/BaseBehaviour.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
class TweenAnimation;
}  // namespace Engine

namespace Board {

// The board's background: one tile per cell, the rows just below and above the board, the danger spikes over
// the top edge and the tween animation that warns when the stack nears the top.
class TileView : public Utils::BaseBehaviour {
public:
    static void Describe(Engine::FieldBinder<TileView>& b);

    // Cells at order + 1, the low row at order, the high row at 220 whatever the order; all on the layer.
    void SetLayerOrder(const std::string& layerName, int32_t order);
    // Plays (true) or pauses (false) the warning animation.
    void PlayAnim(bool flag);
    Engine::GameObject* GetSpike() const { return _spike; }
    const std::vector<Engine::SpriteRenderer*>& Renderers() const { return _renderers; }
    Engine::TweenAnimation* Animation() const { return _animation; }

private:
    std::vector<Engine::SpriteRenderer*> _renderers;
    std::vector<Engine::SpriteRenderer*> _lowRenders;
    std::vector<Engine::SpriteRenderer*> _HighRenders;
    Engine::GameObject* _spike = nullptr;
    Engine::TweenAnimation* _animation = nullptr;
};

}  // namespace Board
