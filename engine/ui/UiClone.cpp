/*
 * Copies a subtree in three steps: first the objects and their transforms, then bare components,
 * then the settings, through the copier registered for each type. The first two steps fill a
 * Mapper from source to copy, and the third uses it to redirect references, so the steps can't be
 * merged or swapped. The root stays inactive until the end. The engine's types enter the registry
 * on the first Clone of a non-null source.
 */
#include "engine/ui/UiClone.h"

#include <vector>

#include "engine/Check.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
namespace {

using Mapper = UiClone::Mapper;

void CopyGraphic(const Graphic& s, Graphic& d) {
    d.SetColor(s.color());
    d.SetRaycastTarget(s.raycastTarget());
    d.SetEnabled(s.enabled());
}

// The target graphic is mapped, so a copied button tints its copied graphic and not the source's;
// a graphic outside the subtree stays shared.
void CopySelectable(const Selectable& s, Selectable& d, const Mapper& map) {
    d.SetInteractable(s.interactable());
    d.SetTransition(s.transition());
    d.SetColors(s.colors());
    d.SetTargetGraphic(map(s.targetGraphic()));
    d.SetEnabled(s.enabled());
}

void CopyLayoutGroup(const LayoutGroup& s, LayoutGroup& d) {
    d.SetPadding(s.padding());
    d.SetSpacing(s.spacing());
    d.SetChildAlignment(s.childAlignment());
    d.SetChildControlWidth(s.childControlWidth());
    d.SetChildControlHeight(s.childControlHeight());
    d.SetChildForceExpandWidth(s.childForceExpandWidth());
    d.SetChildForceExpandHeight(s.childForceExpandHeight());
    d.SetEnabled(s.enabled());
}

void CopyTransform(const Transform& s, Transform& d) {
    const auto* sr = dynamic_cast<const RectTransform*>(&s);
    auto* dr = dynamic_cast<RectTransform*>(&d);
    // A rectangle is placed by its anchors, pivot, size and anchored position, so its local
    // position isn't copied. The other branch also serves a pair in which only one side is a
    // RectTransform.
    if (sr && dr) {
        dr->SetAnchors(sr->anchorMin(), sr->anchorMax());
        dr->SetPivot(sr->pivot());
        dr->SetSizeDelta(sr->sizeDelta());
        dr->SetAnchoredPosition3D(sr->anchoredPosition3D());
    } else {
        d.SetLocalPosition(s.localPosition());
    }
    d.SetLocalRotation(s.localRotation());
    d.SetLocalScale(s.localScale());
}

}  // namespace

// The map is built on the first call, so Register works even from a static initialiser in another
// source file.
std::map<std::type_index, UiClone::Entry>& UiClone::Entries() {
    static std::map<std::type_index, Entry> entries;
    return entries;
}

void UiClone::RegisterEngineWidgets() {
    // Register replaces an existing entry, so a custom copier for one of the types below lasts
    // only if it is registered after this has run.
    static bool done = false;
    if (done) return;
    done = true;
    Register<Image>([](const Image& s, Image& d, const Mapper&) {
        CopyGraphic(s, d);
        d.SetSprite(s.sprite());
        d.SetType(s.type());
        d.SetFillMethod(s.fillMethod());
        d.SetFillOrigin(s.fillOrigin());
        d.SetFillAmount(s.fillAmount());
        d.SetFillClockwise(s.fillClockwise());
        d.SetPreserveAspect(s.preserveAspect());
    });
    Register<Text>([](const Text& s, Text& d, const Mapper&) {
        CopyGraphic(s, d);
        d.SetText(s.text());
        d.SetFontSize(s.fontSize());
        d.SetFontStyle(s.fontStyle());
        d.SetAlignment(s.alignment());
        d.SetHorizontalOverflow(s.horizontalOverflow());
        d.SetVerticalOverflow(s.verticalOverflow());
        d.SetLineSpacing(s.lineSpacing());
        d.SetSupportRichText(s.supportRichText());
    });
    Register<RaycastGraphic>([](const RaycastGraphic& s, RaycastGraphic& d, const Mapper&) { CopyGraphic(s, d); });
    Register<Selectable>([](const Selectable& s, Selectable& d, const Mapper& m) { CopySelectable(s, d, m); });
    Register<Button>([](const Button& s, Button& d, const Mapper& m) { CopySelectable(s, d, m); });
    Register<Toggle>([](const Toggle& s, Toggle& d, const Mapper& m) {
        CopySelectable(s, d, m);
        // State before group: the copy has no group yet, so Set can neither refuse the value nor
        // switch other toggles off. SetGraphic then shows or hides the mapped graphic by that
        // state.
        d.SetIsOnWithoutNotify(s.isOn());
        d.SetGraphic(m(s.graphic()));
        // A group outside the subtree maps to itself, so the copy joins the source's own group.
        // The copy is still inactive here, so joining while on turns none of that group's toggles
        // off.
        d.SetGroup(m(s.group()));
    });
    // The member list isn't copied; each copied toggle registers itself through SetGroup.
    Register<ToggleGroup>(
        [](const ToggleGroup& s, ToggleGroup& d, const Mapper&) { d.SetAllowSwitchOff(s.allowSwitchOff()); });
    Register<CanvasGroup>([](const CanvasGroup& s, CanvasGroup& d, const Mapper&) {
        d.SetAlpha(s.alpha());
        d.SetInteractable(s.interactable());
        d.SetBlocksRaycasts(s.blocksRaycasts());
        d.SetIgnoreParentGroups(s.ignoreParentGroups());
    });
    Register<Canvas>([](const Canvas& s, Canvas& d, const Mapper&) {
        d.SetSortingLayerName(s.sortingLayerName());
        d.SetSortingOrder(s.sortingOrder());
        d.SetOverrideSorting(s.overrideSorting());
    });
    // The copier is empty, but without an entry the component would be left out with a warning.
    Register<GraphicRaycaster>([](const GraphicRaycaster&, GraphicRaycaster&, const Mapper&) {});
    Register<RectMask2D>([](const RectMask2D& s, RectMask2D& d, const Mapper&) { d.SetEnabled(s.enabled()); });
    Register<ScrollRect>([](const ScrollRect& s, ScrollRect& d, const Mapper& m) {
        d.SetContent(m(s.content()));
        d.SetViewport(m(s.viewport()));
        d.SetHorizontal(s.horizontal());
        d.SetVertical(s.vertical());
        d.SetMovementType(s.movementType());
        d.SetInertia(s.inertia());
        d.SetDecelerationRate(s.decelerationRate());
        d.SetScrollSensitivity(s.scrollSensitivity());
    });
    Register<LayoutElement>([](const LayoutElement& s, LayoutElement& d, const Mapper&) {
        d.SetPreferredWidth(s.preferredWidth());
        d.SetPreferredHeight(s.preferredHeight());
        d.SetIgnoreLayout(s.ignoreLayout());
    });
    Register<VerticalLayoutGroup>(
        [](const VerticalLayoutGroup& s, VerticalLayoutGroup& d, const Mapper&) { CopyLayoutGroup(s, d); });
    Register<HorizontalLayoutGroup>(
        [](const HorizontalLayoutGroup& s, HorizontalLayoutGroup& d, const Mapper&) { CopyLayoutGroup(s, d); });
    Register<ContentSizeFitter>([](const ContentSizeFitter& s, ContentSizeFitter& d, const Mapper&) {
        d.SetHorizontalFit(s.horizontalFit());
        d.SetVerticalFit(s.verticalFit());
    });
    Register<DropdownItem>([](const DropdownItem& s, DropdownItem& d, const Mapper& m) {
        d.SetText(m(s.text()));
        d.SetImage(m(s.image()));
        d.SetToggle(m(s.toggle()));
    });
}

GameObject* UiClone::Clone(const GameObject* source, Transform* parent) {
    if (!source) return nullptr;
    RegisterEngineWidgets();
    Mapper map;
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    // Objects first, so that references between them can be mapped.
    std::function<GameObject*(const GameObject*, Transform*, bool)> copyObject = [&](const GameObject* s, Transform* p,
                                                                                     bool root) {
        // Created with the source's kind of transform, so that CopyTransform can take its
        // rectangle branch.
        GameObject* d = dynamic_cast<const RectTransform*>(s->transform())
                            ? GameObject::CreateWith<RectTransform>(s->name(), p)
                            : GameObject::Create(s->name(), p);
        if (root)
            d->SetActive(false);  // Awake waits until every setting is copied
        else
            d->SetActive(s->activeSelf());
        CopyTransform(*s->transform(), *d->transform());
        // Recorded before components are filled, so that references to objects and transforms
        // resolve to the copies.
        map._objects[s] = d;
        pairs.emplace_back(s, d);
        for (const Transform* child : s->transform()->children())
            copyObject(child->gameObject(), d->transform(), false);
        return d;
    };
    GameObject* copy = copyObject(source, parent, true);
    // Components next (created, then filled once all exist).
    std::vector<std::pair<const Component*, Component*>> made;
    for (const auto& [s, d] : pairs) {
        for (size_t i = 0; i < s->componentCount(); ++i) {
            const Component* c = s->GetComponentAt(i);
            if (c->IsDestroying()) continue;
            // The lookup uses the exact runtime type: a class derived from Image isn't found under
            // Image and needs its own entry.
            auto it = Entries().find(std::type_index(typeid(*c)));
            if (it == Entries().end()) {
                CheckWarn(false, "[UiClone] Copy of '", source->name(), "': a component of '", s->name(),
                          "' has a type that cannot be copied; the copy goes on without it");
                // With no map entry, references to this component from the rest of the copy still
                // point at the source's.
                continue;
            }
            Component* dc = it->second.Create(*d);
            map._components[c] = dc;
            made.emplace_back(c, dc);
        }
    }
    // A Toggle on the root may name a graphic on a child, which stands later in this list, yet its
    // copy is already in the map. The lookup can't miss, since only types found above are listed.
    for (const auto& [s, d] : made) Entries().at(std::type_index(typeid(*s))).Copy(*s, *d, map);
    // Comes last because it can start Awake and OnEnable, where a Toggle registers with its group
    // and shows its graphic.
    copy->SetActive(source->activeSelf());
    return copy;
}

}  // namespace Engine
