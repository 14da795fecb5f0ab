/*
 * Shows one board element through the base item view and adds a shadow, a countdown number, a
 * badge and a select highlight on top. Init stores the element in Data first, and the badge and
 * number methods then read it from there, doing nothing while it is null. The badge state lives in
 * LoadItemType and _showingLoadItem, which change together in ShowLoadItem and HideLoadItem. A
 * view going back to a pool needs both Reload, which stops tweens and hides the extras, and Clear,
 * which drops the element.
 */
#include "presentation/board/ElementView.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/resource/ResManager.h"
#include "presentation/board/PlayViewDefine.h"
#include "puzzle/model/ElementData.h"

namespace Board {

namespace {
// Tolerates a null component, so a template may lack any part passed here, and skips SetActive
// when the object's own flag already matches.
void SetShown(Engine::Component* c, bool shown) {
    if (c && c->gameObject()->activeSelf() != shown) c->gameObject()->SetActive(shown);
}
}  // namespace

void ElementView::Init(::Data::Play::ElementData* element) {
    // Bound first: the sprite that ItemView::Init picks depends on the element.
    Data = element;
    ItemView::Init(element);
    // A null element stops here, leaving badge and number as they were. For a real element nothing
    // below hides an old badge, so a reused view relies on an earlier Reload for that.
    if (!element) return;
    if (element->LoadItem != ::Data::Play::LoadItemType::None) ShowLoadItem();
    if (element->Round <= 0) {
        HideNum();
    } else {
        SetNumSprite(false);
    }
}

void ElementView::SetLayer(int32_t order, const std::string& layerName) {
    if (_shadow) {
        _shadow->SetSortingLayerName(layerName);
        _shadow->SetSortingOrder(order);
    }
    ItemView::SetLayer(order + 1, layerName);
    if (_loadItem) {
        _loadItem->SetSortingLayerName(layerName);
        _loadItem->SetSortingOrder(order + 2);
    }
    if (_numRender) {
        _numRender->SetSortingLayerName(layerName);
        _numRender->SetSortingOrder(order + 3);
    }
}

void ElementView::SetColor(Engine::Color color, bool isAnim) {
    ItemView::SetColor(color, isAnim);
    // The badge follows the tint only while it is shown; a hidden one keeps its last colour.
    if (!_showingLoadItem || !_loadItem) return;
    if (isAnim) {
        Engine::TweenShortcuts::ColorSprite(_loadItem, color, 0.2f);
    } else {
        _loadItem->SetColor(color);
    }
}

void ElementView::Reload() {
    // The blink and the badge's tint are the view's own tweens too: a recycled view starts without them, and
    // a blink that ran out no longer blocks the next one.
    _tween.Kill();
    _tween = {};
    if (_loadItem) Engine::Tweens::Kill(_loadItem);
    if (_numRender) Engine::Tweens::Kill(_numRender);
    if (_shadow) Engine::Tweens::Kill(_shadow);
    // HideLoadItem below ends in SetSprite, so a reset also picks the main sprite again. A caller
    // whose element may already be gone calls Clear first, as GridView::Reload does.
    ItemView::Reload();
    HideLoadItem();
    HideAffect();
    HideNum();
}

void ElementView::HideOthers() {
    HideLoadItem();
    HideAffect();
    HideNum();
}

void ElementView::ClearAnim() {
    SetSprite();
    // Puts the shadow at 240, the sprite at 241, the badge at 242 and the number at 243, above the
    // grid's own overlays, which use 199 to 205 on the same layer.
    SetLayer(240, "UI");
    HideOthers();
}

void ElementView::Clear() { Data = nullptr; }

void ElementView::SplitAnim() {
    IdleAnim();
    Engine::Ref<Engine::Transform> t = transform();
    // The zero-length tween snaps the scale to 0.72, and its completion grows it back to 1 over
    // 0.2 s. The callback holds a Ref because the transform may be destroyed before it runs.
    Engine::Tweens::Scale(transform(), Engine::Vector3(0.72f, 0.72f, 1.0f), 0.0f)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([t] {
            if (t) Engine::Tweens::Scale(t.Get(), Engine::Vector3(1.0f, 1.0f, 1.0f), 0.2f).SetEase(Engine::Ease::Linear);
        });
}

void ElementView::ShowLoadItem() {
    if (!Data || !Data->HasLoadItem()) return;
    _showingLoadItem = true;
    // Set before SetLoadItemSprite, which takes the badge type from this field and not from the
    // element.
    LoadItemType = Data->LoadItem;
    SetShown(_loadItem, true);
    SetLoadItemSprite();
}

void ElementView::HideLoadItem() {
    LoadItemType = ::Data::Play::LoadItemType::None;
    _showingLoadItem = false;
    SetShown(_loadItem, false);
    SetSprite();
}

void ElementView::SetLoadItemSprite() {
    if (!Data) return;
    SetLoadItemSprite(Data->Color, LoadItemType);
}

void ElementView::SetLoadItemSprite(::Data::Play::ItemColor color, ::Data::Play::LoadItemType type) {
    if (_loadItem) Resource::ResManager::LoadPlaySprite(_loadItem, PlayViewDefine::GetLoadItemName(type, color));
}

// Lightning wins over coin, and other badges keep their current scale. The factor stays until
// ResetLoadItem runs.
void ElementView::ScaleLoadItem() {
    if (!_loadItem || !Data) return;
    Engine::Transform* t = _loadItem->transform();
    const float z = t->localScale().z;
    if (Data->HasLightning()) {
        t->SetLocalScale({1.2f, 1.2f, z});
    } else if (Data->HasCoin()) {
        t->SetLocalScale({1.4f, 1.4f, z});
    }
}

void ElementView::ResetLoadItem() {
    if (!_loadItem) return;
    Engine::Transform* t = _loadItem->transform();
    t->SetLocalScale({1.0f, 1.0f, t->localScale().z});
}

void ElementView::PlayLoadItemAnim() {
    if (_loadItemAnim) _loadItemAnim->Play();
}

void ElementView::StopLoadItemAnim() {
    if (!_loadItemAnim) return;
    _loadItemAnim->Stop();
    ResetAni(_loadItemAnim, _loadItemAnimName);
}

void ElementView::ResetAni(Engine::Animation* player, const std::string& clipName) {
    if (!player || !player->Play(clipName)) return;
    player->SetTime(clipName, 0.0f);
    player->Sample();
    if (Engine::AnimationState* state = player->GetState(clipName)) state->SetEnabled(false);
}

void ElementView::SetNumSprite(bool isAnim) {
    if (!Data) return;
    const int32_t round = Data->Round;
    if (_numRender) {
        Resource::ResManager::LoadPlaySprite(_numRender, PlayViewDefine::GetNumId(round));
        SetShown(_numRender, round > 0);
    }
    // Runs even without a number renderer, because the dimming applies to the main sprite and a
    // shown badge.
    SetColor(PlayViewDefine::GetNumColor(round), isAnim);
    if (isAnim && _numAnim) _numAnim->Play();
}

void ElementView::SetNumSprite(int32_t num, bool isAnim) {
    if (_numRender) {
        Resource::ResManager::LoadPlaySprite(_numRender, PlayViewDefine::GetNumId(num));
        SetShown(_numRender, true);
    }
    if (isAnim && _numAnim) _numAnim->Play();
}

void ElementView::HideNum() { SetShown(_numRender, false); }

void ElementView::ShowShadow() { SetShown(_shadow, true); }

void ElementView::HideShadow() { SetShown(_shadow, false); }

void ElementView::ShowAffect() {
    if (!_affect) return;
    if (!_affect->activeSelf()) _affect->SetActive(true);
    if (_affectAnim) _affectAnim->Play();
}

void ElementView::HideAffect() {
    if (!_affect) return;
    if (_affectAnim) _affectAnim->Stop();
    if (_affect->activeSelf()) _affect->SetActive(false);
}

void ElementView::ShowLightAnim(int32_t loops) {
    // A handle left in _tween blocks a new blink, so ResetLightAnim or Reload has to run between
    // two blinks.
    if (_tween || !_renderer) return;
    _renderer->SetColor(PlayViewDefine::FadeColor2);
    _tween = Engine::TweenShortcuts::FadeSprite(_renderer, 0.6f, 0.6f)
                 .SetLoops(loops, Engine::LoopType::Yoyo)
                 .SetEase(Engine::Ease::InOutQuart);
}

void ElementView::ResetLightAnim() {
    _tween.Kill();
    _tween = {};
    if (_renderer) _renderer->SetColor(PlayViewDefine::FadeColor);
}

// Without a main renderer this returns at once and the callback is not called. The fade is not
// kept in _tween, so IsBlinking does not report it.
void ElementView::DoFade(float endAlpha, float duration, std::function<void()> callback) {
    if (!_renderer) return;
    Engine::TweenShortcuts::FadeSprite(_renderer, endAlpha, duration).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace Board
