/*
 * Turns clip JSON into immutable clips shared by their players, and writes a clip's pose onto live
 * objects. Load looks in a cache by path, reads the file on a miss and hands the text to Parse,
 * which builds curves and events through the helpers here and gives up at the first fault. The
 * property table ties loading to playback: it decides how key values are read, and later SampleAt
 * uses it again to apply them. A property therefore has to be registered before a clip that names
 * it is parsed.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "engine/Log.h"
#include "engine/anim/AnimationProperties.h"
#include "engine/core/Hooks.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/template/AtlasCache.h"
#include "engine/template/JsonRead.h"

namespace Engine {
namespace {

// Fills just the member of the value that the kind uses and leaves the others at their defaults,
// so later readers must go by the same kind. A vector sets the fourth number to 0.
bool ReadValue(const nlohmann::json& j, AnimationValueKind kind, AnimationValue& out, std::string& err) {
    switch (kind) {
    case AnimationValueKind::Float: return JsonRead::Float(j, out.Numbers[0], err);
    case AnimationValueKind::Vector3: {
        Vector3 v;
        if (!JsonRead::Vec3(j, v, err)) return false;
        out.Numbers = {v.x, v.y, v.z, 0};
        return true;
    }
    case AnimationValueKind::Color: {
        Color c;
        if (!JsonRead::Colour(j, c, err)) return false;
        out.Numbers = {c.r, c.g, c.b, c.a};
        return true;
    }
    case AnimationValueKind::Bool: return JsonRead::Bool(j, out.Flag, err);
    case AnimationValueKind::Text: return JsonRead::String(j, out.Text, err);
    }
    return false;
}

bool ParseCurve(const nlohmann::json& j, AnimationCurve& curve, std::string& err) {
    if (!j.is_object()) {
        err = "a curve must be an object";
        return false;
    }
    if (j.contains("path") && !JsonRead::String(j["path"], curve.Path, err)) return false;
    if (!j.contains("property") || !JsonRead::String(j["property"], curve.Property, err)) {
        // A missing "property" leaves err empty and gets this text, while a reason already set by
        // the reader is kept.
        if (err.empty()) err = "a curve needs a \"property\"";
        return false;
    }
    const AnimationProperties::Property* prop = AnimationProperties::Find(curve.Property);
    if (!prop) {
        err = "unknown property '" + curve.Property + "'";
        return false;
    }
    // The kind comes from the property table, not from the JSON, and must be set before the keys
    // below are read with it.
    curve.Kind = prop->Kind;
    if (j.contains("step") && !JsonRead::Bool(j["step"], curve.Step, err)) return false;
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
        err = "curve '" + curve.Property + "' needs a non-empty list of \"keys\"";
        return false;
    }
    for (const auto& k : j["keys"]) {
        AnimationCurve::Key key;
        const nlohmann::json* t = nullptr;
        const nlohmann::json* v = nullptr;
        if (k.is_array() && k.size() == 2) {
            t = &k[0];
            v = &k[1];
        } else if (k.is_object() && k.contains("t") && k.contains("v")) {
            t = &k["t"];
            v = &k["v"];
        } else {
            err = "a key is [time, value] or {\"t\": time, \"v\": value}, got " + JsonRead::Show(k);
            return false;
        }
        if (!JsonRead::Float(*t, key.Time, err) || !ReadValue(*v, curve.Kind, key.Value, err)) {
            err = "curve '" + curve.Property + "': " + err;
            return false;
        }
        // Looking the sprite up now makes a wrong reference reject the whole clip with a reason,
        // instead of showing up in the middle of playback.
        if (curve.Property == "sprite") {
            std::string why;
            if (!AtlasCache::FindSprite(key.Value.Text, &why)) {
                err = "curve 'sprite': " + why;
                return false;
            }
        }
        if (key.Time < 0) {
            err = "curve '" + curve.Property + "': negative key time";
            return false;
        }
        curve.Keys.push_back(std::move(key));
    }
    // Evaluate relies on this order. Stability matters for two keys at one time, which make a
    // jump: with keys 0:A, 0.5:B, 0.5:C, 1:D the curve runs from A to B up to 0.5 and goes on from
    // C just after it.
    std::stable_sort(curve.Keys.begin(), curve.Keys.end(),
                     [](const AnimationCurve::Key& a, const AnimationCurve::Key& b) { return a.Time < b.Time; });
    return true;
}

// The argument fields are optional and independent: those absent from the JSON keep the defaults
// of EventArgs.
bool ParseEvent(const nlohmann::json& j, AnimationEvent& ev, std::string& err) {
    if (!j.is_object() || !j.contains("time") || !j.contains("function")) {
        err = "an event needs \"time\" and \"function\", got " + JsonRead::Show(j);
        return false;
    }
    if (!JsonRead::Float(j["time"], ev.Time, err) || !JsonRead::String(j["function"], ev.FunctionName, err))
        return false;
    if (ev.Time < 0) {
        err = "event '" + ev.FunctionName + "': negative time";
        return false;
    }
    if (j.contains("string") && !JsonRead::String(j["string"], ev.Args.String, err)) return false;
    if (j.contains("float") && !JsonRead::Float(j["float"], ev.Args.Float, err)) return false;
    if (j.contains("int")) {
        // Read as 64 bits first, so that a number too large for the 32-bit field is still intact
        // when the range is checked.
        int64_t v = 0;
        if (!JsonRead::Int(j["int"], v, err)) return false;
        if (v < INT32_MIN || v > INT32_MAX) {  // would wrap into another sound id or amount
            err = "event '" + ev.FunctionName + "': \"int\" " + std::to_string(v) + " is out of range";
            return false;
        }
        ev.Args.Int = static_cast<int32_t>(v);
    }
    return true;
}

// Parsed clips by resource path, with nullptr for a path that failed. The reset hook drops them,
// but a clip still held elsewhere lives on through its shared pointer. The hook keeps this
// object's address, so the cache must not move or be copied; Load holds the one instance as a
// static.
struct ClipCache {
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    ClipCache() {
        Hooks::AddPermanent(HookPhase::Reset, 0, [this] { clips.clear(); });
    }
};

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Parse(const Json& json, const std::string& defaultName,
                                                          std::string& error) {
    if (!json.is_object()) {
        error = "a clip must be an object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    // Set before "name" is looked at, so an inline clip without a name still gets the caller's.
    clip->Name = defaultName;
    if (json.contains("name") && !JsonRead::String(json["name"], clip->Name, error)) return nullptr;
    if (json.contains("wrap")) {
        std::string wrap;
        if (!JsonRead::String(json["wrap"], wrap, error)) return nullptr;
        if (wrap == "Once") clip->Wrap = WrapMode::Once;
        else if (wrap == "Loop") clip->Wrap = WrapMode::Loop;
        else if (wrap == "PingPong") clip->Wrap = WrapMode::PingPong;
        else if (wrap == "ClampForever") clip->Wrap = WrapMode::ClampForever;
        else {
            error = "unknown wrap '" + wrap + "' (Once, Loop, PingPong, ClampForever)";
            return nullptr;
        }
    }
    if (json.contains("curves")) {
        if (!json["curves"].is_array()) {
            error = "\"curves\" must be a list";
            return nullptr;
        }
        for (const auto& c : json["curves"]) {
            AnimationCurve curve;
            if (!ParseCurve(c, curve, error)) return nullptr;
            clip->Curves.push_back(std::move(curve));
        }
    }
    if (json.contains("events")) {
        if (!json["events"].is_array()) {
            error = "\"events\" must be a list";
            return nullptr;
        }
        for (const auto& e : json["events"]) {
            AnimationEvent ev;
            if (!ParseEvent(e, ev, error)) return nullptr;
            clip->Events.push_back(std::move(ev));
        }
        std::stable_sort(clip->Events.begin(), clip->Events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
    }
    // The latest key or event gives the default length: a last key at 0.5 and an event at 0.9 make
    // it 0.9.
    float end = 0.0f;
    for (const auto& c : clip->Curves) end = std::max(end, c.EndTime());
    for (const auto& e : clip->Events) end = std::max(end, e.Time);
    clip->Length = end;
    // An explicit length replaces the computed one even when it is shorter, so keys may lie beyond
    // the end of the clip. Zero is accepted, and the wrapped time of such a clip is then 0.
    if (json.contains("length")) {
        if (!JsonRead::Float(json["length"], clip->Length, error)) return nullptr;
        if (clip->Length < 0) {
            error = "negative length";
            return nullptr;
        }
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    static ClipCache cache;
    auto it = cache.clips.find(path);
    if (it != cache.clips.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    const std::string file = path + ".json";
    if (!Files::Exists(Resources::FullPath(file))) {
        Log::Error("[AnimationClip] " + path + ": no such clip");
    } else if (auto text = Resources::LoadText(file)) {
        std::string error;
        // The JSON library throws on malformed text; catching it here turns that into the same
        // logged failure as a clip that Parse rejects.
        try {
            // The last path segment is the fallback name: "Anim/ColorBombHint" gives
            // "ColorBombHint".
            size_t slash = path.find_last_of('/');
            clip = Parse(nlohmann::json::parse(*text), slash == std::string::npos ? path : path.substr(slash + 1),
                         error);
        } catch (const std::exception& e) {
            error = std::string("malformed JSON: ") + e.what();
        }
        if (!clip) Log::Error("[AnimationClip] " + path + ": " + error);
    }
    // Failures are stored as well, so a clip file corrected on disk is not read again until the
    // cache is reset.
    cache.clips[path] = clip;
    return clip;
}

// Applies the curves in list order, so of two curves for the same property of the same object the
// later one wins. Child and property are looked up on each call and nothing is kept between
// samples, which lets children be added, renamed or removed while the clip plays.
void AnimationClip::SampleAt(GameObject& root, float t) const {
    for (const auto& curve : Curves) {
        GameObject* target = &root;
        if (!curve.Path.empty()) {
            Transform* found = root.transform()->Find(curve.Path);
            if (!found) continue;  // a missing child is skipped, as a clip made for a fuller object would be
            target = found->gameObject();
        }
        if (const AnimationProperties::Property* prop = AnimationProperties::Find(curve.Property))
            prop->Set(*target, curve.Evaluate(t));
    }
}

}  // namespace Engine
