#pragma once
#include <cstdint>
#include <string>

#include "engine/render/IDrawable.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform;

// The root of a group of canvas widgets: sorted with the sprites by its own sorting layer and order (and its z),
// it draws the ICanvasDrawable components of its subtree in hierarchy order as one block. A canvas inside
// another draws as part of its parent unless it overrides sorting, in which case it sorts on its own with its
// own layer and order (and its subtree is left out of the parent's block). Sprite and text renderers under a
// canvas are not widgets: they still sort on their own.
class Canvas : public Component, public IDrawable {
public:
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int32_t value) { _sortingOrder = value; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    // True when no live canvas above it takes it in (a root canvas, or one that overrides sorting).
    bool IsSortingRoot() const;

    SortKey GetSortKey() const override;
    void Draw(RenderContext& context) const override;
    bool SortsOnItsOwn() const override { return IsSortingRoot(); }

private:
    void DrawSubtree(RenderContext& context, const Transform* node) const;

    std::string _sortingLayerName = "Default";
    int32_t _sortingLayerValue = 0;
    int32_t _sortingOrder = 0;
    bool _overrideSorting = false;
};

}  // namespace Engine
