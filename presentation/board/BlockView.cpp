#include "presentation/board/BlockView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/log/D.h"
#include "presentation/board/BlockPanelViewDefine.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/PlayViewFactory.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/ElementData.h"

namespace Board {

namespace {
constexpr int32_t MiddleOrder = 230;
constexpr int32_t OtherOrder = 225;
constexpr int32_t MiddleTipOrder = 234;
constexpr int32_t OtherTipOrder = 229;
constexpr float TipInterval = 0.1f;
}  // namespace

void BlockView::Describe(Engine::FieldBinder<BlockView>& b) { b.Field("_content", &BlockView::_content); }

void BlockView::Awake() {
    // A view made in code has no content child: it carries its elements itself.
    if (!_content) _content = transform();
    _blockTipCache =
        std::make_unique<Pool::ViewCache<BlockTipView>>(&PlayViewFactory::CreateBlockTip, _content, CacheNum);
    _blockTipCache->Preload();
    _blockTips.reserve(CacheNum);
    ElementViews.reserve(CacheNum);
}

Engine::Vector3 BlockView::ElementPosition(int32_t bx, int32_t by, int32_t w, int32_t h) {
    const float x = static_cast<float>(bx) - static_cast<float>(w) * 0.5f;
    const float y = static_cast<float>(by) - static_cast<float>(h) * 0.5f;
    // The element views' depth rule: equal orders stay stable, growing rightward and downward.
    const float depth = (100.0f - y + x) * 0.0001f;
    return {x, y, depth};
}

void BlockView::LayoutElements() {
    if (!Data) return;
    const size_t n = std::min(ElementViews.size(), Data->Elements.size());
    for (size_t i = 0; i < n; ++i) {
        ElementView* view = ElementViews[i];
        const auto& element = Data->Elements[i];
        if (!view || !element) continue;
        view->transform()->SetLocalPosition(
            ElementPosition(element->BlockPos.X, element->BlockPos.Y, Data->Range.X, Data->Range.Y));
    }
}

void BlockView::Init(::Data::Play::BlockData* data, Engine::Transform* parent) {
    if (parent) {
        transform()->SetParent(parent, true);
        transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    Data = data;
    ElementViews.clear();
    ElementDict.Clear();
    if (!data) {
        D::Error("[BlockView] Init without a block");
        return;
    }
    PlayViewManager* facade = PlayViewManager::Instance;
    for (const auto& element : data->Elements) {
        ElementView* view = facade ? facade->CreateElementView(element.get(), _content) : nullptr;
        if (!view) {
            D::Error("[BlockView] no element view for an element of block {0}", data->GroupId);
            continue;
        }
        // Init has reset the view (its own tweens killed); only the block position is left to set.
        view->transform()->SetLocalPosition(
            ElementPosition(element->BlockPos.X, element->BlockPos.Y, data->Range.X, data->Range.Y));
        ElementViews.push_back(view);
        ElementDict.Add(element.get(), view);
    }
    // A block that spans at most 3 × 3 cells (range at most 2 each way) fits the slot at 0.7; a 4-long bar
    // needs 0.6.
    UseScale = data->Range.X <= 2 && data->Range.Y <= 2 ? BlockPanelViewDefine::UseScaleInPanel
                                                        : BlockPanelViewDefine::UseScaleSmall;
}

ElementView* BlockView::GetElement(::Data::Play::ElementData* element) const {
    ElementView* const* found = ElementDict.Find(element);
    return found ? *found : nullptr;
}

void BlockView::Rotate(bool isAnim, bool isUseBlock) {
    // A turn still running jumps to its end first (layout, rotation 0, base scale).
    Engine::Tweens::Kill(transform(), true);
    const float d = isAnim ? 0.15f : 0.01f;
    const Engine::Vector3 base = isUseBlock ? UseScale : transform()->localScale();
    transform()->SetLocalScale({base.x * 1.5f, base.y * 1.5f, base.z});
    Engine::Tweens::Scale(transform(), base, d).SetEase(Engine::Ease::InBack);
    transform()->SetLocalRotation(-45.0f);
    Engine::Ref<BlockView> self = this;
    Engine::Tweens::LocalRotate(transform(), -90.0f, d).SetEase(Engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->transform()->SetLocalRotation(0.0f);
        // The model has turned already: the layout is the turned one, and each outline follows its new
        // neighbours.
        self->LayoutElements();
        for (ElementView* view : self->ElementViews) {
            if (view) view->IdleAnim();
        }
    });
    if (Data && Data->IsAlone) {
        for (ElementView* view : ElementViews) {
            if (!view) continue;
            Engine::Ref<Engine::Transform> t = view->transform();
            Engine::Tweens::Scale(view->transform(), Engine::Vector3(0.8f, 0.8f, 1.0f), 0.05f)
                .SetEase(Engine::Ease::OutBack)
                .OnComplete([t] {
                    if (t)
                        Engine::Tweens::Scale(t.Get(), Engine::Vector3(1.0f, 1.0f, 1.0f), 0.15f)
                            .SetEase(Engine::Ease::Linear);
                });
        }
    }
}

void BlockView::SetRenderLayer(const std::string& layerName, int32_t order) {
    for (ElementView* view : ElementViews) {
        if (view) view->SetLayer(order, layerName);
    }
}

void BlockView::ResetRenderLayer() {
    const bool middle = Data && Data->WaitType == ::Data::Play::WaitBlockType::Middle;
    SetRenderLayer("UI", middle ? MiddleOrder : OtherOrder);
}

void BlockView::ShowFillError() {
    if (!_blockTipCache) return;
    const bool middle = Data && Data->WaitType == ::Data::Play::WaitBlockType::Middle;
    for (size_t i = 0; i < ElementViews.size(); ++i) {
        ElementView* view = ElementViews[i];
        if (!view) continue;
        BlockTipView* tip = _blockTipCache->Pop();
        if (!tip) continue;
        tip->SetOrder(middle ? MiddleTipOrder : OtherTipOrder, "UI");
        const Engine::Vector3 p = view->transform()->localPosition();
        tip->transform()->SetLocalPosition({p.x, p.y + 0.1f, p.z - 0.0001f});
        tip->Show(static_cast<float>(i) * TipInterval);
        _blockTips.push_back(tip);
    }
}

void BlockView::HideFillError() {
    for (BlockTipView* tip : _blockTips) {
        if (!tip) continue;
        tip->Stop();
        if (_blockTipCache) _blockTipCache->Push(tip);
    }
    _blockTips.clear();
}

void BlockView::ShowShadow() {
    for (ElementView* view : ElementViews) {
        if (view) view->ShowShadow();
    }
}

void BlockView::HideShadow() {
    for (ElementView* view : ElementViews) {
        if (view) view->HideShadow();
    }
}

void BlockView::ShowLightAnim(int32_t loops) {
    for (ElementView* view : ElementViews) {
        if (view) view->ShowLightAnim(loops);
    }
}

void BlockView::ResetLightAnim() {
    for (ElementView* view : ElementViews) {
        if (view) view->ResetLightAnim();
    }
}

void BlockView::Reload() {
    PlayViewManager* facade = PlayViewManager::Instance;
    for (ElementView* view : ElementViews) {
        if (!view) continue;
        if (facade) {
            facade->PushElementView(view);
        } else {
            // Nobody left to pool it: it must not stay drawn in the recycled block.
            Engine::GameObject::Destroy(view->gameObject());
        }
    }
    ElementDict.Clear();
    ElementViews.clear();
    // The view's own tweens go without completing: a growth, turn or clearing tween that finished later
    // would act on a view that has been recycled (and perhaps handed out again).
    Engine::Tweens::Kill(transform(), false);
    transform()->SetLocalRotation(0.0f);
    if (_content && _content != transform()) {
        Engine::Tweens::Kill(_content, false);
        _content->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

}  // namespace Board
