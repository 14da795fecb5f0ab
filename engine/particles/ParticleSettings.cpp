/*
 * Turns JSON into checked particle settings and answers how size and colour change over a
 * particle's life. Load maps a resource path to a file, parses its text and hands the JSON to
 * Parse, which rejects unknown keys, copies the present keys into the struct, and then checks the
 * sprite and the limits on the finished result. The first problem ends parsing, with its reason
 * left in the error string. Load keeps each outcome in a cache shared by all callers. SizeAt and
 * ColorAt read the key lists that Parse has sorted by time, and they depend on that order.
 */
#include "engine/particles/ParticleSettings.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/Log.h"
#include "engine/core/Hooks.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/template/AtlasCache.h"
#include "engine/template/JsonRead.h"

namespace Engine {
namespace {

// Must name each key Parse reads: one that is handled there but absent here is refused as unknown
// before its reader runs.
const char* const Keys[] = {"duration",  "loop",          "playOnAwake",     "maxParticles", "seed",
                            "rate",      "bursts",        "lifetime",        "startSpeed",   "startSize",
                            "startRotation", "angularVelocity", "direction", "spread",       "radius",
                            "gravity",   "startColor",    "sizeOverLife",    "colorOverLife", "sprite",
                            "atlas",     "sortingLayer",  "sortingOrder",    "space"};

bool ReadInt(const nlohmann::json& j, int32_t& out, std::string& err) { return JsonRead::Int32(j, out, err); }

// Reads a list of [time, value] pairs for any key type with Time and Value members; read converts
// the value, so size and colour lists share the shape checks and the sort.
template <class Key, class ReadValue>
bool ReadKeys(const nlohmann::json& j, std::vector<Key>& out, ReadValue read, std::string& err) {
    if (!j.is_array()) {
        err = "expected a list of [time, value] keys";
        return false;
    }
    // The JSON list replaces what out held. An empty list is accepted and leaves no keys, which
    // SizeAt and ColorAt treat as a neutral factor.
    out.clear();
    for (const auto& k : j) {
        Key key;
        // The order matters: k[0] and k[1] are touched only once k is known to be an array of two.
        if (!k.is_array() || k.size() != 2 || !JsonRead::Float(k[0], key.Time, err) || !read(k[1], key.Value, err)) {
            // A wrong shape fails before a reader has set err, so it gets this general message; a
            // reader's own reason is kept. This relies on err being empty on entry.
            if (err.empty()) err = "a key is [time, value], got " + JsonRead::Show(k);
            return false;
        }
        out.push_back(key);
    }
    // Stable, so keys with equal times keep their file order. That allows a jump: with [0.5, 1]
    // then [0.5, 0], SizeAt gives 1 at exactly 0.5 and 0 just after it.
    std::stable_sort(out.begin(), out.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
    return true;
}

// Formats limits for messages with %g, so 0.01f shows as 0.01 where std::to_string would give
// 0.010000.
std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Prefixes the failing key to the reason. The reader call is an argument, so it has already run
// and filled err, which is passed by reference, when the body starts.
bool Section(const char* key, bool ok, std::string& err) {
    if (!ok) err = std::string("\"") + key + "\": " + err;
    return ok;
}

}  // namespace

bool ParticleSettings::Parse(const Json& json, ParticleSettings& s, std::string& err) {
    if (!json.is_object()) {
        err = "particle settings must be an object";
        return false;
    }
    // Runs before a field is written, so a misspelt or wrongly cased key such as "Rate" is an
    // error rather than a silently kept default.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (std::find_if(std::begin(Keys), std::end(Keys), [&](const char* k) { return it.key() == k; }) ==
            std::end(Keys)) {
            err = "unknown key \"" + it.key() + "\"";
            return false;
        }
    }
    // Fields whose key is absent keep the value s came in with.
    auto has = [&](const char* k) { return json.contains(k); };
    if (has("duration") && !Section("duration", JsonRead::Float(json["duration"], s.Duration, err), err)) return false;
    if (has("loop") && !Section("loop", JsonRead::Bool(json["loop"], s.Loop, err), err)) return false;
    if (has("playOnAwake") && !Section("playOnAwake", JsonRead::Bool(json["playOnAwake"], s.PlayOnAwake, err), err))
        return false;
    if (has("maxParticles") && !Section("maxParticles", ReadInt(json["maxParticles"], s.MaxParticles, err), err))
        return false;
    if (has("seed")) {
        // Read as 64 bits because the upper half of the uint32_t range does not fit an int32_t.
        // The range check keeps 4294967296 from wrapping to 0, which means "take the next seed".
        int64_t v = 0;
        if (!Section("seed", JsonRead::Int(json["seed"], v, err), err)) return false;
        if (v < 0 || v > static_cast<int64_t>(UINT32_MAX)) {
            err = "\"seed\": " + std::to_string(v) + " is outside 0..4294967295";
            return false;
        }
        s.Seed = static_cast<uint32_t>(v);
    }
    if (has("rate") && !Section("rate", JsonRead::Float(json["rate"], s.Rate, err), err)) return false;
    if (has("bursts")) {
        const auto& b = json["bursts"];
        if (!b.is_array()) {
            err = "\"bursts\": expected a list";
            return false;
        }
        s.Bursts.clear();
        for (const auto& e : b) {
            Burst burst;
            // The count is required; a missing time leaves the burst at 0, the start of the cycle.
            if (!e.is_object() || !e.contains("count") || !ReadInt(e["count"], burst.Count, err) ||
                (e.contains("time") && !JsonRead::Float(e["time"], burst.Time, err))) {
                if (err.empty()) err = "a burst is {\"time\": t, \"count\": n}";
                err = "\"bursts\": " + err;
                return false;
            }
            s.Bursts.push_back(burst);
        }
        std::stable_sort(s.Bursts.begin(), s.Bursts.end(), [](const Burst& a, const Burst& c) { return a.Time < c.Time; });
    }
    // Ties each range key to its pair of members in s, so one loop reads them all.
    struct RangeKey {
        const char* key;
        float* min;
        float* max;
    } ranges[] = {{"lifetime", &s.LifetimeMin, &s.LifetimeMax},
                  {"startSpeed", &s.SpeedMin, &s.SpeedMax},
                  {"startSize", &s.SizeMin, &s.SizeMax},
                  {"startRotation", &s.RotationMin, &s.RotationMax},
                  {"angularVelocity", &s.AngularVelocityMin, &s.AngularVelocityMax}};
    for (const auto& r : ranges) {
        if (has(r.key) && !Section(r.key, JsonRead::Range(json[r.key], *r.min, *r.max, err), err)) return false;
    }
    struct FloatKeyDef {
        const char* key;
        float* value;
    } floats[] = {{"direction", &s.Direction}, {"spread", &s.Spread}, {"radius", &s.Radius}, {"gravity", &s.Gravity}};
    for (const auto& f : floats) {
        if (has(f.key) && !Section(f.key, JsonRead::Float(json[f.key], *f.value, err), err)) return false;
    }
    if (has("startColor") && !Section("startColor", JsonRead::Colour(json["startColor"], s.StartColor, err), err))
        return false;
    if (has("sizeOverLife") &&
        !Section("sizeOverLife",
                 ReadKeys(json["sizeOverLife"], s.SizeOverLife,
                          [](const nlohmann::json& v, float& out, std::string& e) { return JsonRead::Float(v, out, e); },
                          err),
                 err))
        return false;
    if (has("colorOverLife") &&
        !Section("colorOverLife",
                 ReadKeys(json["colorOverLife"], s.ColorOverLife,
                          [](const nlohmann::json& v, Color& out, std::string& e) { return JsonRead::Colour(v, out, e); },
                          err),
                 err))
        return false;
    if (has("sprite") && !Section("sprite", JsonRead::String(json["sprite"], s.Sprite, err), err)) return false;
    if (has("atlas") && !Section("atlas", JsonRead::String(json["atlas"], s.Atlas, err), err)) return false;
    if (has("sortingLayer") && !Section("sortingLayer", JsonRead::String(json["sortingLayer"], s.SortingLayer, err), err))
        return false;
    if (has("sortingOrder") && !Section("sortingOrder", ReadInt(json["sortingOrder"], s.SortingOrder, err), err))
        return false;
    if (has("space")) {
        std::string space;
        if (!Section("space", JsonRead::String(json["space"], space, err), err)) return false;
        if (space != "local" && space != "world") {
            err = "\"space\": \"local\" or \"world\", got \"" + space + "\"";
            return false;
        }
        s.WorldSpace = space == "world";
    }
    // Checked after all keys are read, so the atlas is the one from the JSON or the default,
    // wherever it stands in the file. Without a sprite the atlas is not looked up.
    if (!s.Sprite.empty()) {
        // As with templates, a sprite that is not there fails the settings instead of drawing nothing.
        auto atlas = AtlasCache::Get(s.Atlas);
        if (!atlas) {
            err = "\"sprite\": no atlas " + s.Atlas;
            return false;
        }
        if (!atlas->FindSprite(s.Sprite)) {
            err = "\"sprite\": " + s.Atlas + " has no sprite '" + s.Sprite + "'";
            return false;
        }
    }
    // Tests the resulting values, defaults included. A duration of 0 stops here; 0.005 passes and
    // is refused by the narrower bounds below.
    if (s.Duration <= 0 || s.MaxParticles < 0 || s.Rate < 0 || s.LifetimeMin <= 0 || s.LifetimeMax < s.LifetimeMin) {
        err = "needs duration > 0, maxParticles >= 0, rate >= 0 and 0 < lifetime min <= max";
        return false;
    }
    // Bounds that keep one frame's work finite: the emitter walks whole cycles of `duration` and emits
    // `rate` particles a second, one by one.
    if (s.Duration < MinDuration || s.Duration > MaxDuration) {
        err = "\"duration\": " + Num(s.Duration) + " is outside " + Num(MinDuration) + ".." + Num(MaxDuration) +
              " seconds";
        return false;
    }
    if (s.Rate > MaxRate) {
        err = "\"rate\": " + Num(s.Rate) + " is above " + Num(MaxRate) + " particles a second";
        return false;
    }
    if (s.MaxParticles > MaxParticlesLimit) {
        err = "\"maxParticles\": " + std::to_string(s.MaxParticles) + " is above " + std::to_string(MaxParticlesLimit);
        return false;
    }
    for (const auto& burst : s.Bursts) {
        if (burst.Count < 0 || burst.Count > MaxParticlesLimit || burst.Time < 0) {
            err = "\"bursts\": counts are 0.." + std::to_string(MaxParticlesLimit) + " at times >= 0";
            return false;
        }
    }
    return true;
}

std::shared_ptr<const ParticleSettings> ParticleSettings::Load(const std::string& path) {
    static std::map<std::string, std::shared_ptr<const ParticleSettings>> cache = [] {
        // Registered inside the initialiser, so it happens once, on the first Load. Clearing drops
        // only the cache's references; settings still held elsewhere stay alive.
        Hooks::AddPermanent(HookPhase::Reset, 0, [] { cache.clear(); });
        return std::map<std::string, std::shared_ptr<const ParticleSettings>>{};
    }();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    std::shared_ptr<const ParticleSettings> result;
    const std::string file = path + ".json";
    if (!Files::Exists(Resources::FullPath(file))) {
        Log::Error("[ParticleSettings] " + path + ": no such particle settings");
    } else if (auto text = Resources::LoadText(file)) {
        std::string err;
        auto settings = std::make_shared<ParticleSettings>();
        bool ok = false;
        // The JSON library throws on malformed text, while Parse reports through its return value;
        // both end in the same log line.
        try {
            ok = Parse(nlohmann::json::parse(*text), *settings, err);
        } catch (const std::exception& e) {
            err = std::string("malformed JSON: ") + e.what();
        }
        if (ok) result = settings;
        else Log::Error("[ParticleSettings] " + path + ": " + err);
    }
    // A null result is stored too, so a bad path is logged and read once, not on each call, until
    // the cache is cleared.
    cache[path] = result;
    return result;
}

// Linear between neighbouring keys and flat outside them. With [0, 1] and [1, 0], f = 0.25 gives 1
// + (0 - 1) * 0.25 / 1 = 0.75.
float ParticleSettings::SizeAt(float f) const {
    if (SizeOverLife.empty()) return 1.0f;
    if (f <= SizeOverLife.front().Time) return SizeOverLife.front().Value;
    for (size_t i = 1; i < SizeOverLife.size(); ++i) {
        const auto& a = SizeOverLife[i - 1];
        const auto& b = SizeOverLife[i];
        if (f <= b.Time) return b.Time > a.Time ? a.Value + (b.Value - a.Value) * (f - a.Time) / (b.Time - a.Time) : b.Value;
    }
    return SizeOverLife.back().Value;
}

// Same walk as SizeAt, blending all four channels: from alpha 1 at time 0 to alpha 0 at time 1, f
// = 0.75 gives alpha 0.25.
Color ParticleSettings::ColorAt(float f) const {
    if (ColorOverLife.empty()) return Color::white();
    if (f <= ColorOverLife.front().Time) return ColorOverLife.front().Value;
    for (size_t i = 1; i < ColorOverLife.size(); ++i) {
        const auto& a = ColorOverLife[i - 1];
        const auto& b = ColorOverLife[i];
        if (f <= b.Time) return b.Time > a.Time ? Color::Lerp(a.Value, b.Value, (f - a.Time) / (b.Time - a.Time)) : b.Value;
    }
    return ColorOverLife.back().Value;
}

}  // namespace Engine
