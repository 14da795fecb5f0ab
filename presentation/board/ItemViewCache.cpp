/*
 * Hands out and takes back element views by kind, with a separate pool for each of the five kinds.
 * InitElement builds the pools from the factory's create functions; until then PopElement gives
 * null, PushElement drops the view and Count gives 0. A view goes back under the kind that KindOf
 * reads from its class, so the pools stay unmixed even when the model no longer knows the element.
 */
#include "presentation/board/ItemViewCache.h"

#include "framework/log/D.h"
#include "presentation/board/PlayViewFactory.h"

namespace Board {

namespace {
// The pool gets the create function for the views it must make itself, and is filled before anyone
// can pop from it.
template <class T>
std::unique_ptr<Pool::ViewCache<T>> MakeCache(Engine::GameObject* (*create)(Engine::Transform*),
                                              Engine::Transform* parent, int32_t count) {
    // A negative count becomes 0: cast directly, -1 would turn into the largest size_t and ask for
    // that many views.
    auto cache = std::make_unique<Pool::ViewCache<T>>(create, parent, count > 0 ? static_cast<size_t>(count) : 0);
    cache->Preload();
    return cache;
}
}  // namespace

void ItemViewCache::InitElement(Engine::Transform* parent, int32_t color, int32_t blank, int32_t snag,
                                int32_t crossBomb, int32_t countBlock) {
    // A second call replaces the pools with new ones, and views waiting in the old ones are no
    // longer handed out.
    _colorCache = MakeCache<ColorView>(&PlayViewFactory::CreateColorView, parent, color);
    _blankCache = MakeCache<BlankView>(&PlayViewFactory::CreateBlankView, parent, blank);
    _snagCache = MakeCache<SnagView>(&PlayViewFactory::CreateSnagView, parent, snag);
    _bombCache = MakeCache<CrossBombView>(&PlayViewFactory::CreateCrossBombView, parent, crossBomb);
    _CountBlockCache = MakeCache<CountBlockView>(&PlayViewFactory::CreateCountBlockView, parent, countBlock);
}

ElementView* ItemViewCache::PopElement(::Data::Play::ElementType type) {
    using ::Data::Play::ElementType;
    // Each case returns its own view class as the common ElementView, so the caller needs no
    // knowledge of the concrete kind.
    switch (type) {
        case ElementType::Color: return _colorCache ? _colorCache->Pop() : nullptr;
        case ElementType::Blank: return _blankCache ? _blankCache->Pop() : nullptr;
        case ElementType::Snag: return _snagCache ? _snagCache->Pop() : nullptr;
        case ElementType::CrossBomb: return _bombCache ? _bombCache->Pop() : nullptr;
        case ElementType::CountBlock: return _CountBlockCache ? _CountBlockCache->Pop() : nullptr;
        default: return nullptr;
    }
}

void ItemViewCache::PushElement(::Data::Play::ElementType type, ElementView* view) {
    using ::Data::Play::ElementType;
    if (!view) {
        D::Error("[ItemViewCache] Element is null");
        return;
    }
    switch (type) {
        case ElementType::Color:
            // The type must match the view's real class, as KindOf reports it: on a mismatch the
            // cast gives null and the pool receives no view.
            if (_colorCache) _colorCache->Push(dynamic_cast<ColorView*>(view));
            break;
        case ElementType::Blank:
            if (_blankCache) _blankCache->Push(dynamic_cast<BlankView*>(view));
            break;
        case ElementType::Snag:
            if (_snagCache) _snagCache->Push(dynamic_cast<SnagView*>(view));
            break;
        case ElementType::CrossBomb:
            if (_bombCache) _bombCache->Push(dynamic_cast<CrossBombView*>(view));
            break;
        case ElementType::CountBlock:
            if (_CountBlockCache) _CountBlockCache->Push(dynamic_cast<CountBlockView*>(view));
            break;
        default: break;
    }
}

::Data::Play::ElementType ItemViewCache::KindOf(const ElementView* view) {
    using ::Data::Play::ElementType;
    // Casting a null pointer gives null, so a null view falls through each test and comes out as
    // None, like a view of some other class. PushElement has no pool for None.
    if (dynamic_cast<const ColorView*>(view)) return ElementType::Color;
    if (dynamic_cast<const BlankView*>(view)) return ElementType::Blank;
    if (dynamic_cast<const SnagView*>(view)) return ElementType::Snag;
    if (dynamic_cast<const CrossBombView*>(view)) return ElementType::CrossBomb;
    if (dynamic_cast<const CountBlockView*>(view)) return ElementType::CountBlock;
    return ElementType::None;
}

size_t ItemViewCache::Count(::Data::Play::ElementType type) const {
    using ::Data::Play::ElementType;
    switch (type) {
        // Views in use on the board are not counted; right after InitElement with 20 colours, a
        // pop lowers what waits here.
        case ElementType::Color: return _colorCache ? _colorCache->Count() : 0;
        case ElementType::Blank: return _blankCache ? _blankCache->Count() : 0;
        case ElementType::Snag: return _snagCache ? _snagCache->Count() : 0;
        case ElementType::CrossBomb: return _bombCache ? _bombCache->Count() : 0;
        case ElementType::CountBlock: return _CountBlockCache ? _CountBlockCache->Count() : 0;
        default: return 0;
    }
}

}  // namespace Board
