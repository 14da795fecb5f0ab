#pragma once
#include "engine/math/Vector2.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"

namespace Engine {

class RectTransform;

// Space left free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Lines up the active children of its rectangle in a column (vertical) or a row (horizontal): padding inside the
// edges, spacing between children, the block placed by childAlignment when it is smaller than the room. Each
// child's size is its own rectangle's, or, with childControlWidth / childControlHeight, its preferred size
// (LayoutElement, else a text's preferred size, else its rectangle), stretched to share the spare room with
// childForceExpand. Inactive children and those whose LayoutElement ignores layout are skipped; children are
// placed with top-left anchors.
//
// Layout runs for every live group each frame before drawing (LayoutRebuilder), so adding, showing, hiding or
// reordering children takes effect by the next frame; LayoutRebuilder::ForceRebuildLayoutImmediate does it at
// once for a page that reads positions right away.
class LayoutGroup : public Component {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(const RectOffset& value) { _padding = value; }
    float spacing() const { return _spacing; }
    void SetSpacing(float value) { _spacing = value; }
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor value) { _childAlignment = value; }
    bool childControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { _childControlWidth = value; }
    bool childControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { _childControlHeight = value; }
    bool childForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { _childForceExpandWidth = value; }
    bool childForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { _childForceExpandHeight = value; }
    bool isVertical() const { return _vertical; }

    // The size the children need with padding and spacing (what a ContentSizeFitter gives the group).
    Vector2 PreferredSize() const;
    // Places the children now.
    void SetLayout();

    // The size a layout gives the object of rect: its LayoutElement's, else its own group's or text's preferred
    // size, else its rectangle's.
    static Vector2 PreferredSizeOf(const RectTransform* rect);

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}
    void OnEnable() override;

private:
    RectOffset _padding;
    float _spacing = 0.0f;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
    bool _vertical;
};

}  // namespace Engine
