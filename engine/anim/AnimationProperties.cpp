#include "engine/anim/AnimationProperties.h"

#include <map>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/template/AtlasCache.h"

namespace Engine {
namespace {

std::map<std::string, AnimationProperties::Property>& Table() {
    static std::map<std::string, AnimationProperties::Property> table = [] {
        std::map<std::string, AnimationProperties::Property> t;
        t["position"] = {"position", AnimationValueKind::Vector3,
                         [](GameObject& o, const AnimationValue& v) { o.transform()->SetLocalPosition(v.AsVector3()); }};
        t["scale"] = {"scale", AnimationValueKind::Vector3,
                      [](GameObject& o, const AnimationValue& v) { o.transform()->SetLocalScale(v.AsVector3()); }};
        t["rotation"] = {"rotation", AnimationValueKind::Float,
                         [](GameObject& o, const AnimationValue& v) { o.transform()->SetLocalRotation(v.AsFloat()); }};
        t["active"] = {"active", AnimationValueKind::Bool, [](GameObject& o, const AnimationValue& v) {
                           if (o.activeSelf() != v.Flag) o.SetActive(v.Flag);
                       }};
        // Sprites: the first sprite renderer of the object.
        t["color"] = {"color", AnimationValueKind::Color, [](GameObject& o, const AnimationValue& v) {
                          if (auto* r = o.GetComponent<SpriteRenderer>()) r->SetColor(v.AsColor());
                      }};
        t["alpha"] = {"alpha", AnimationValueKind::Float, [](GameObject& o, const AnimationValue& v) {
                          if (auto* r = o.GetComponent<SpriteRenderer>()) r->SetColor(r->color().WithAlpha(v.AsFloat()));
                      }};
        t["sprite"] = {"sprite", AnimationValueKind::Text, [](GameObject& o, const AnimationValue& v) {
                           if (auto* r = o.GetComponent<SpriteRenderer>()) r->SetSprite(AtlasCache::FindSprite(v.Text));
                       }};
        return t;
    }();
    return table;
}

}  // namespace

void AnimationProperties::Register(const std::string& name, AnimationValueKind kind, Apply apply) {
    Table()[name] = {name, kind, std::move(apply)};
}

const AnimationProperties::Property* AnimationProperties::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace Engine
