/*
 * Keeps one pooled piece sprite in step with its item: position, sprite, tint, gray level,
 * material and sorting. Init puts a recycled view back to its plain state through Reload before it
 * reads the item, so nothing of the former piece shows. The gray level lives in _curGray and
 * reaches the sprites through one shared property block, which TweenGray drives over time and
 * SetGray writes out.
 */
#include "presentation/board/ItemView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/resource/ResManager.h"
#include "puzzle/model/ItemData.h"

namespace Board {

bool ItemView::ReadMaterial(std::shared_ptr<Engine::Material>& out, const nlohmann::json& j, std::string& err) {
    if (!j.is_string()) {
        err = "expected a material name";
        return false;
    }
    // A null result counts as failure, so a template with a misspelt name stops here with the name
    // in err.
    out = Engine::Material::Find(j.get<std::string>());
    if (!out) {
        err = "unknown material '" + j.get<std::string>() + "'";
        return false;
    }
    return true;
}

void ItemView::Awake() {
    // The block is filled once; SetGray later changes just the gray value in it and hands the same
    // block to each gray sprite.
    if (_renderer) _renderer->GetPropertyBlock(_propertyBlock);
}

void ItemView::Init(::Data::Play::ItemData* item) {
    IsGray = false;
    Reload();
    // A null item leaves the view reset, with its old position and sprite.
    if (!item) return;
    SetPosition(item->PosX, item->PosY);
    SetSprite();
}

void ItemView::SetPosition(int32_t x, int32_t y) {
    // At x 3, y 5 the depth is (100 - 5 + 3) * 0.0001 = 0.0098, far below the one-unit cell size.
    const float depth = static_cast<float>(100 - y + x) * 0.0001f;
    transform()->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), depth});
}

void ItemView::SetSprite() {
    const std::string name = GetSpriteName();
    if (name.empty()) return;
    SetSprite(name);
}

void ItemView::SetSprite(const std::string& name) {
    if (_renderer) Resource::ResManager::LoadPlaySprite(_renderer, name);
}

void ItemView::SetColor(Engine::Color color, bool isAnim) {
    if (!_renderer) return;
    if (isAnim) {
        Engine::TweenShortcuts::ColorSprite(_renderer, color, 0.2f);
    } else {
        _renderer->SetColor(color);
    }
}

void ItemView::SetMaterial(const std::shared_ptr<Engine::Material>& material) {
    const std::shared_ptr<Engine::Material>& use = material ? material : _originMat;
    for (Engine::SpriteRenderer* r : _maskRenderer) {
        if (r) r->SetMaterial(use);
    }
}

void ItemView::SetLayer(int32_t order, const std::string& layerName) {
    if (!_renderer) return;
    _renderer->SetSortingLayerName(layerName);
    _renderer->SetSortingOrder(order);
}

void ItemView::GrayAnim() {
    IsGray = true;
    TweenGray(1.0f);
}

void ItemView::ResetGrayAnim() {
    IsGray = false;
    TweenGray(0.0f);
}

void ItemView::TweenGray(float end) {
    // The running fade goes first, or two tweens would write _curGray in turn. The new one starts
    // from the value reached, so a fade reversed at 0.6 goes back from 0.6.
    Engine::Tweens::Kill(static_cast<const void*>(this));
    Engine::Ref<ItemView> self = this;
    Engine::Tweens::To(this, [self] { return self ? self->_curGray : 0.0f; },
                       [self](float v) {
                           if (!self) return;
                           self->_curGray = v;
                           self->SetGray(v);
                       },
                       end, GrayAnimTime)
        .SetTarget(this)
        .SetId(this);
}

void ItemView::SetGray(float gray) {
    // _curGray is not touched here; callers that set a level directly keep it in step themselves,
    // as Reload does.
    _propertyBlock.SetFloat(GrayName, gray);
    for (Engine::SpriteRenderer* r : _grayRenderer) {
        if (r) r->SetPropertyBlock(_propertyBlock);
    }
}

void ItemView::KillOwnTweens() {
    Engine::Tweens::Kill(transform());
    // The gray fade carries the view itself as its id, so killing by sprite or transform would
    // miss it.
    Engine::Tweens::Kill(static_cast<const void*>(this));
    if (_renderer) Engine::Tweens::Kill(_renderer);
    for (Engine::SpriteRenderer* r : _grayRenderer) {
        if (r) Engine::Tweens::Kill(r);
    }
    for (Engine::SpriteRenderer* r : _maskRenderer) {
        if (r) Engine::Tweens::Kill(r);
    }
}

void ItemView::Reload() {
    // A recycled view must not keep painting: colour, alpha and gray tweens of its sprites go with it.
    KillOwnTweens();
    transform()->SetLocalRotation(0.0f);
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    SetColor(Engine::Color::white(), false);
    SetMaterial(nullptr);
    SetLayer(200, "UI");
    _curGray = 0.0f;
    SetGray(0.0f);
    IsGray = false;
}

}  // namespace Board
