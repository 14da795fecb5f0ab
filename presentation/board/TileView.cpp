/*
 * Sorts the board's background into depth bands on one sorting layer and runs or holds its warning
 * tween, through the references bound in Describe.
 */
#include "presentation/board/TileView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"

namespace Board {

void TileView::Describe(Engine::FieldBinder<TileView>& b) {
    b.Field("_renderers", &TileView::_renderers)
        .Field("_lowRenders", &TileView::_lowRenders)
        .Field("_HighRenders", &TileView::_HighRenders)
        .Field("_spike", &TileView::_spike)
        .Field("_animation", &TileView::_animation);
}

void TileView::SetLayerOrder(const std::string& layerName, int32_t order) {
    // Null entries are skipped, so the rest still get sorted. With order 10 the cells get 11 and
    // the low row 10; the high row's fixed 220 stays above the cells only while order is below
    // 219.
    auto set = [&layerName](const std::vector<Engine::SpriteRenderer*>& list, int32_t value) {
        for (Engine::SpriteRenderer* r : list) {
            if (!r) continue;
            r->SetSortingLayerName(layerName);
            r->SetSortingOrder(value);
        }
    };
    set(_renderers, order + 1);
    set(_lowRenders, order);
    set(_HighRenders, 220);
}

void TileView::PlayAnim(bool flag) {
    if (!_animation) return;
    if (flag) {
        _animation->Play();
    } else {
        _animation->Pause();
    }
}

}  // namespace Board
