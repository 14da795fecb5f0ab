#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/template/FieldBinder.h"
#include "framework/pool/ViewCache.h"
#include "framework/util/BaseBehaviour.h"
#include "presentation/board/BlockTipView.h"
#include "puzzle/model/OrderedMap.h"

namespace Engine {
class Transform;
}
namespace Data::Play {
class BlockData;
class ElementData;
}  // namespace Data::Play

namespace Board {

class ElementView;

// The view of a waiting block: one element view per element, laid out around the block's centre inside the
// content child (one unit per cell), the turn animation, the fill-error tips and the render-order changes of
// hints and drags. A drag moves the view itself with the finger and lifts only the content above it. The
// block panel pools these views: Init binds one to a block, Reload hands its element views back.
class BlockView : public Utils::BaseBehaviour {
public:
    static constexpr size_t CacheNum = 9;

    static void Describe(Engine::FieldBinder<BlockView>& b);

    // The block shown (null while pooled).
    ::Data::Play::BlockData* Data = nullptr;
    // The scale of the block in the middle slot, chosen at Init.
    Engine::Vector3 UseScale{0.7f, 0.7f, 1.0f};
    // The element views in the block's element order; the first marks the block's first element.
    std::vector<ElementView*> ElementViews;
    // Each element's view.
    ::Data::Play::OrderedMap<::Data::Play::ElementData*, ElementView*> ElementDict;

    // The child that carries the element views and the tips (the view itself when it has none).
    Engine::Transform* Content() const { return _content; }

    // Binds the view to the block: with a parent it moves under it to local (0, 0, 0); the element views come
    // from the play view's panel pools, each at its block position; UseScale follows the block's size.
    void Init(::Data::Play::BlockData* data, Engine::Transform* parent);
    // The view of one element of the block, or null.
    ElementView* GetElement(::Data::Play::ElementData* element) const;
    ElementView* GetElementView(::Data::Play::ElementData* element) const { return GetElement(element); }
    // Shows a clockwise quarter turn after the model turned the block (in 0.15 s, or 0.01 s without isAnim);
    // isUseBlock returns the scale to UseScale, else to the scale the view had.
    void Rotate(bool isAnim, bool isUseBlock);
    // Every element view on that layer: shadow at order, sprite +1, badge +2, number +3.
    void SetRenderLayer(const std::string& layerName, int32_t order);
    // Back to the panel's orders: 230 in the middle slot, else 225.
    void ResetRenderLayer();
    // One tip per element, one after another 0.1 s apart, slightly above its element and over its stack.
    void ShowFillError();
    // Every tip stopped and pooled, pending ones included.
    void HideFillError();
    void ShowShadow();
    void HideShadow();
    void ShowLightAnim(int32_t loops);
    void ResetLightAnim();
    // Back to the pooled state: element views handed back, the view's and the content's tweens killed without
    // completing, content at rest, upright. Tips are the owner's to hide first.
    void Reload();

    // Local position of an element view of block position (bx, by) in a block of range (w, h).
    static Engine::Vector3 ElementPosition(int32_t bx, int32_t by, int32_t w, int32_t h);
    // The tips shown now.
    const std::vector<BlockTipView*>& ShowingTips() const { return _blockTips; }
    size_t PooledTipCount() const { return _blockTipCache ? _blockTipCache->Count() : 0; }

protected:
    void Awake() override;

private:
    // Every element view at its block position.
    void LayoutElements();

    Engine::Transform* _content = nullptr;
    std::unique_ptr<Pool::ViewCache<BlockTipView>> _blockTipCache;
    std::vector<BlockTipView*> _blockTips;
};

}  // namespace Board
