/*
 * Runs one tip sprite through a delayed start. Show and Stop both cancel the waiting routine
 * first, so a repeated Show restarts the wait and a stopped tip cannot pop up later. The showing
 * flag turns true at once, while the sprite may still be hidden.
 */
#include "presentation/board/BlockTipView.h"

#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Board {

void BlockTipView::Describe(Engine::FieldBinder<BlockTipView>& b) {
    b.Field("_render", &BlockTipView::_render).Field("_anim", &BlockTipView::_anim);
}

void BlockTipView::SetOrder(int32_t order, const std::string& layer) {
    if (!_render) return;
    _render->SetSortingLayerName(layer);
    _render->SetSortingOrder(order);
}

void BlockTipView::Show(float delay) {
    StopAllRoutines();
    _showing = true;
    // Hidden until its turn: a pending tip must not show its last pose.
    if (_render && _render->gameObject()->activeSelf()) _render->gameObject()->SetActive(false);
    StartRoutine(ShowAfter(delay));
}

Engine::Routine BlockTipView::ShowAfter(float delay) {
    // A delay of 0 skips the wait: in BlockView's run of tips, the first starts without one and
    // the third waits 2 × 0.1 = 0.2 s.
    if (delay > 0.0f) co_await Engine::WaitSeconds{delay};
    if (_render && !_render->gameObject()->activeSelf()) _render->gameObject()->SetActive(true);
    if (_anim) _anim->Play(AnimName);
}

void BlockTipView::Stop() {
    StopAllRoutines();
    _showing = false;
    if (_anim) _anim->Stop();
    if (_render && _render->gameObject()->activeSelf()) _render->gameObject()->SetActive(false);
}

}  // namespace Board
