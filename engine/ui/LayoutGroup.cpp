/*
 * Measures and places the children of a row or column. PreferredSize only reads, while SetLayout
 * writes anchors, sizes and positions; both start from the same filtered child list and work with
 * a main axis along the line and a cross axis, so one path serves both directions. Child sizes
 * come from PreferredSizeOf, which calls PreferredSize again for a nested group, so measuring
 * recurses down the tree. Enabling a group registers it with LayoutRebuilder, whose passes call
 * SetLayout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Keeps the order of children(), which is the order along the line. A LayoutElement takes its
// object out only while it is itself active and enabled.
std::vector<RectTransform*> LaidOutChildren(const Transform* parent) {
    std::vector<RectTransform*> out;
    for (Transform* child : parent->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !child->gameObject()->activeSelf()) continue;
        const LayoutElement* e = child->gameObject()->GetComponent<LayoutElement>();
        if (e && e->isActiveAndEnabled() && e->ignoreLayout()) continue;
        out.push_back(rt);
    }
    return out;
}

// 0, 0.5 or 1: where the alignment puts a block along x (left, centre, right) and y (bottom, middle, top).
float AlignX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}
// Heights count upwards here, so Upper is 1. SetLayout measures down from the top and therefore
// uses 1 - AlignY.
float AlignY(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: return 1.0f;
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return 0.5f;
        default: return 0.0f;
    }
}

}  // namespace

void LayoutGroup::OnEnable() { LayoutRebuilder::Track(this); }

// Width and height are settled separately, starting from the rectangle. An element with
// preferredWidth 120 and preferredHeight -1 on an 80 x 20 text gives 120 x 20.
Vector2 LayoutGroup::PreferredSizeOf(const RectTransform* rect) {
    const GameObject* o = rect->gameObject();
    Vector2 size{rect->rect().width, rect->rect().height};
    bool hasW = false, hasH = false;
    if (const LayoutElement* e = o->GetComponent<LayoutElement>(); e && e->isActiveAndEnabled()) {
        if (e->preferredWidth() >= 0.0f) size.x = e->preferredWidth(), hasW = true;
        if (e->preferredHeight() >= 0.0f) size.y = e->preferredHeight(), hasH = true;
    }
    // With both sizes given, the recursive measuring of a nested group is skipped.
    if (hasW && hasH) return size;
    Vector2 own{-1.0f, -1.0f};
    // An enabled group wins over a text on the same object; the text is asked only when there is
    // no such group.
    if (const LayoutGroup* g = o->GetComponent<LayoutGroup>(); g && g->isActiveAndEnabled()) {
        own = g->PreferredSize();
    } else if (const Text* t = o->GetComponent<Text>(); t && t->isActiveAndEnabled()) {
        own = {t->preferredWidth(), t->preferredHeight()};
    }
    // A negative value still means that no source was found, so the rectangle's size stays.
    if (!hasW && own.x >= 0.0f) size.x = own.x;
    if (!hasH && own.y >= 0.0f) size.y = own.y;
    return size;
}

// Sums the sizes along the line and takes the largest across it. A column of heights 30, 30 and 40
// with spacing 10 and padding 5 at top and bottom needs 100 + 20 + 10 = 130. Without children the
// result is the padding alone.
Vector2 LayoutGroup::PreferredSize() const {
    const auto children = LaidOutChildren(transform());
    float main = 0.0f, cross = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 own{children[i]->rect().width, children[i]->rect().height};
        const Vector2 s = _childControlWidth || _childControlHeight ? PreferredSizeOf(children[i]) : own;
        // An axis the group does not control counts with the child's current size, because
        // SetLayout keeps that size too.
        const float w = _childControlWidth ? s.x : own.x;
        const float h = _childControlHeight ? s.y : own.y;
        main += _vertical ? h : w;
        cross = std::max(cross, _vertical ? w : h);
        if (i > 0) main += _spacing;
    }
    const float padMain = _vertical ? _padding.top + _padding.bottom : _padding.left + _padding.right;
    const float padCross = _vertical ? _padding.left + _padding.right : _padding.top + _padding.bottom;
    return _vertical ? Vector2{cross + padCross, main + padMain} : Vector2{main + padMain, cross + padCross};
}

// Works in two loops: all sizes must be known before the spare room can be shared out or the block
// aligned. Does nothing on an object without a RectTransform.
void LayoutGroup::SetLayout() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    const auto children = LaidOutChildren(self);
    const Rect area = self->rect();
    // Padding larger than the rectangle leaves no room rather than a negative size.
    const float innerW = std::max(0.0f, area.width - _padding.left - _padding.right);
    const float innerH = std::max(0.0f, area.height - _padding.top - _padding.bottom);
    const float innerMain = _vertical ? innerH : innerW;
    const float innerCross = _vertical ? innerW : innerH;
    const bool controlMain = _vertical ? _childControlHeight : _childControlWidth;
    const bool controlCross = _vertical ? _childControlWidth : _childControlHeight;
    const bool expandMain = _vertical ? _childForceExpandHeight : _childForceExpandWidth;
    const bool expandCross = _vertical ? _childForceExpandWidth : _childForceExpandHeight;

    // Sizes along and across the line.
    std::vector<Vector2> sizes;  // x: main, y: cross
    float total = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vector2 own{children[i]->rect().width, children[i]->rect().height};
        const Vector2 pref = (controlMain || controlCross) ? PreferredSizeOf(children[i]) : own;
        float m = controlMain ? (_vertical ? pref.y : pref.x) : (_vertical ? own.y : own.x);
        // Across the line, expanding fills the whole inner size, but only when the group controls
        // that axis; otherwise the child keeps its own size.
        float c =
            controlCross ? (expandCross ? innerCross : (_vertical ? pref.x : pref.y)) : (_vertical ? own.x : own.y);
        sizes.push_back({m, c});
        total += m + (i > 0 ? _spacing : 0.0f);
    }
    float spare = innerMain - total;
    // Shares the room equally, whatever the preferred sizes. With 300 inside and children of 100
    // and 120 at spacing 20, total is 240, so each gains 30 and they become 130 and 150. Children
    // that need too much room are not shrunk, and the empty check prevents a division by zero.
    if (controlMain && expandMain && spare > 0.0f && !sizes.empty()) {
        for (auto& s : sizes) s.x += spare / static_cast<float>(sizes.size());
        total = innerMain;
        spare = 0.0f;
    }
    // Where the block starts along the line (from the top for a column, the left for a row).
    const float mainAlign = _vertical ? 1.0f - AlignY(_childAlignment) : AlignX(_childAlignment);
    const float crossAlign = _vertical ? AlignX(_childAlignment) : 1.0f - AlignY(_childAlignment);
    // When the children overflow, spare is negative and the block starts at the near edge, running
    // out past the far one.
    float pos = std::max(0.0f, spare) * mainAlign;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        const float m = sizes[i].x, cr = sizes[i].y;
        // Not clamped, unlike pos: a centred child 140 wide in 100 starts at -20 and sticks out
        // equally on both sides.
        const float crossPos = (innerCross - cr) * crossAlign;
        // Offsets from the top-left corner of the padded area, x right and y down.
        const float x = _padding.left + (_vertical ? crossPos : pos);
        const float y = _padding.top + (_vertical ? pos : crossPos);
        const float w = _vertical ? cr : m, h = _vertical ? m : cr;
        // With both anchors on one point the parent's size drops out, so sizeDelta is the child's
        // size and positions count from the top-left corner. Setters run only on a difference,
        // because each size or anchor change refreshes the child's whole subtree.
        if (c->anchorMin() != Vector2{0.0f, 1.0f} || c->anchorMax() != Vector2{0.0f, 1.0f}) {
            c->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        }
        if (c->sizeDelta() != Vector2{w, h}) c->SetSizeDelta({w, h});
        const Vector2 p = c->pivot();
        // Goes from the child's top-left corner to its pivot, with y turned upwards. For x 10, y
        // 20, size 100 x 40 and a centred pivot this gives (60, -40).
        const Vector2 anchored{x + w * p.x, -(y + h * (1.0f - p.y))};
        if (c->anchoredPosition() != anchored) c->SetAnchoredPosition(anchored);
        pos += m + _spacing;
    }
}

}  // namespace Engine
