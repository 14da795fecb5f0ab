/*
 * Maps property names to a value kind and a function that writes a sampled value to an object.
 * Clip parsing uses the kind to read keys, and sampling calls the function with the value for the
 * current time. The built-in setters look up their component or transform on each call and do
 * nothing when the object lacks it, so a clip can be played on an object that has just some of the
 * animated parts. Built-in and registered properties share one table.
 */
#include "engine/anim/AnimationProperties.h"

#include <map>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/template/AtlasCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Built on first use, so Register may run during static initialisation, before anything else here
// has been touched.
std::map<std::string, AnimationProperties::Property>& Table() {
    static std::map<std::string, AnimationProperties::Property> table = [] {
        std::map<std::string, AnimationProperties::Property> t;
        t["position"] = {"position", AnimationValueKind::Vector3,
                         [](GameObject& o, const AnimationValue& v) { o.transform()->SetLocalPosition(v.AsVector3()); }};
        t["scale"] = {"scale", AnimationValueKind::Vector3,
                      [](GameObject& o, const AnimationValue& v) { o.transform()->SetLocalScale(v.AsVector3()); }};
        // The angle blends as a plain number and takes no shortest way round: halfway between keys
        // 350 and 10 it is 180.
        t["rotation"] = {"rotation", AnimationValueKind::Float,
                         [](GameObject& o, const AnimationValue& v) { o.transform()->SetLocalRotation(v.AsFloat()); }};
        t["active"] = {"active", AnimationValueKind::Bool, [](GameObject& o, const AnimationValue& v) {
                           // A curve is applied at every sample, so SetActive is called just when
                           // the flag really changes.
                           if (o.activeSelf() != v.Flag) o.SetActive(v.Flag);
                       }};
        // Colour and alpha: the object's first sprite renderer, else its first canvas graphic; "alpha" on an
        // object with a canvas group (and no sprite renderer) fades the group. "Graphic.color",
        // "Graphic.alpha" and "CanvasGroup.alpha" name the component outright.
        t["color"] = {"color", AnimationValueKind::Color, [](GameObject& o, const AnimationValue& v) {
                          if (auto* r = o.GetComponent<SpriteRenderer>()) r->SetColor(v.AsColor());
                          else if (auto* g = o.GetComponent<Graphic>()) g->SetColor(v.AsColor());
                      }};
        t["alpha"] = {"alpha", AnimationValueKind::Float, [](GameObject& o, const AnimationValue& v) {
                          // The renderer's red, green and blue are read back and kept, so an
                          // "alpha" curve can run beside a "color" curve. Listed after it, "alpha"
                          // has the last word on opacity, as "color" writes all four numbers.
                          if (auto* r = o.GetComponent<SpriteRenderer>()) r->SetColor(r->color().WithAlpha(v.AsFloat()));
                          else if (auto* c = o.GetComponent<CanvasGroup>()) c->SetAlpha(v.AsFloat());
                          else if (auto* g = o.GetComponent<Graphic>()) g->SetAlpha(v.AsFloat());
                      }};
        t["Graphic.color"] = {"Graphic.color", AnimationValueKind::Color, [](GameObject& o, const AnimationValue& v) {
                                  if (auto* g = o.GetComponent<Graphic>()) g->SetColor(v.AsColor());
                              }};
        t["Graphic.alpha"] = {"Graphic.alpha", AnimationValueKind::Float, [](GameObject& o, const AnimationValue& v) {
                                  if (auto* g = o.GetComponent<Graphic>()) g->SetAlpha(v.AsFloat());
                              }};
        t["CanvasGroup.alpha"] = {"CanvasGroup.alpha", AnimationValueKind::Float,
                                  [](GameObject& o, const AnimationValue& v) {
                                      if (auto* c = o.GetComponent<CanvasGroup>()) c->SetAlpha(v.AsFloat());
                                  }};
        // Canvas widgets: the rect transform (x, y of the value) and an image's fill.
        t["anchoredPosition"] = {"anchoredPosition", AnimationValueKind::Vector3,
                                 [](GameObject& o, const AnimationValue& v) {
                                     // An object with a plain transform has no anchored position
                                     // and is left as it is.
                                     if (auto* r = dynamic_cast<RectTransform*>(o.transform())) {
                                         r->SetAnchoredPosition({v.Numbers[0], v.Numbers[1]});
                                     }
                                 }};
        t["sizeDelta"] = {"sizeDelta", AnimationValueKind::Vector3, [](GameObject& o, const AnimationValue& v) {
                              if (auto* r = dynamic_cast<RectTransform*>(o.transform())) {
                                  r->SetSizeDelta({v.Numbers[0], v.Numbers[1]});
                              }
                          }};
        t["fillAmount"] = {"fillAmount", AnimationValueKind::Float, [](GameObject& o, const AnimationValue& v) {
                               if (auto* i = o.GetComponent<Image>()) i->SetFillAmount(v.AsFloat());
                           }};
        t["sprite"] = {"sprite", AnimationValueKind::Text, [](GameObject& o, const AnimationValue& v) {
                           // The value is a name, which is resolved again at each sample; names
                           // are never blended, since text curves hold until the next key.
                           if (auto* r = o.GetComponent<SpriteRenderer>()) r->SetSprite(AtlasCache::FindSprite(v.Text));
                           else if (auto* i = o.GetComponent<Image>()) i->SetSprite(AtlasCache::FindSprite(v.Text));
                       }};
        return t;
    }();
    return table;
}

}  // namespace

// Replacing a name affects curves parsed earlier too, because sampling finds the property by name.
// Those curves keep the kind they were parsed with, so a replacement should keep the same kind.
void AnimationProperties::Register(const std::string& name, AnimationValueKind kind, Apply apply) {
    Table()[name] = {name, kind, std::move(apply)};
}

// The pointer stays valid when more properties are registered, as map entries do not move;
// replacing that name changes the entry it points to.
const AnimationProperties::Property* AnimationProperties::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace Engine
