/*
 * Registers with the layout pass when enabled, then resizes its rectangle on each axis set to
 * PreferredSize.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Track(this); }

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const Vector2 size = LayoutGroup::PreferredSizeOf(rt);
    const Rect r = rt->rect();
    // An axis that already fits is not written again. Both axes use the size measured before
    // either one changes.
    if (_horizontalFit == FitMode::PreferredSize && r.width != size.x) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    }
    if (_verticalFit == FitMode::PreferredSize && r.height != size.y) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    }
}

}  // namespace Engine
