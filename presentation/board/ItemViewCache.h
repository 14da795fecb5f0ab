#pragma once
#include <cstdint>
#include <memory>

#include "framework/pool/ViewCache.h"
#include "presentation/board/BlankView.h"
#include "presentation/board/ColorView.h"
#include "presentation/board/CountBlockView.h"
#include "presentation/board/CrossBombView.h"
#include "presentation/board/SnagView.h"
#include "puzzle/model/PlayEnums.h"

namespace Board {

// One pool of element views per element kind, all under one parent. The grid view and the block panel each
// own one.
class ItemViewCache {
public:
    // Creates the five pools under parent and preloads them, colour first, count block last.
    void InitElement(Engine::Transform* parent, int32_t color, int32_t blank, int32_t snag, int32_t crossBomb,
                     int32_t countBlock);
    // A view for that kind (a new one when its pool is empty); null for other kinds or before InitElement.
    ElementView* PopElement(::Data::Play::ElementType type);
    // Back into that kind's pool; a null view is logged and dropped, other kinds are ignored.
    void PushElement(::Data::Play::ElementType type, ElementView* view);
    // The kind of a view, read from the view itself: the model may already have let go of the element that a
    // view still names (a new game, a placed block).
    static ::Data::Play::ElementType KindOf(const ElementView* view);
    // Views waiting in the pool of that kind.
    size_t Count(::Data::Play::ElementType type) const;

private:
    std::unique_ptr<Pool::ViewCache<ColorView>> _colorCache;
    std::unique_ptr<Pool::ViewCache<BlankView>> _blankCache;
    std::unique_ptr<Pool::ViewCache<SnagView>> _snagCache;
    std::unique_ptr<Pool::ViewCache<CrossBombView>> _bombCache;
    std::unique_ptr<Pool::ViewCache<CountBlockView>> _CountBlockCache;
};

}  // namespace Board
