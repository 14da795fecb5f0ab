// blockpuzzle-soundgen: synthesises the game's sound clips from content/Sound/recipes.json.
//   blockpuzzle-soundgen <recipes.json> <output dir>
// Writes <output dir>/<Name>.wav (16-bit mono) for every sound identifier and fails (exit code 1) on a
// malformed recipe, a recipe for an unknown name or a sound identifier without a recipe.
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "tools/soundgen/SoundNames.h"
#include "tools/soundgen/Synth.h"

using nlohmann::json;

namespace {

// Makes a sound's noise seed from its name alone, so adding or reordering recipes leaves the noise
// of the other clips unchanged.
uint32_t NameSeed(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a: stable across builds
    // Reading bytes as unsigned keeps non-ASCII characters from sign-extending into the hash; the
    // product wraps modulo 2^32.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// A sound may be written as another one ("like") moved by "transpose" semitones, with its own fields on top.
json Resolve(const json& sound, const std::map<std::string, json>& byName, int depth = 0) {
    // End of the recursion: a sound without "like" comes back whole, with its own "transpose"
    // still in it.
    if (!sound.contains("like")) return sound;
    // Depth starts at 0, so nine links in a row still resolve and a tenth throws. This also ends a
    // loop, such as a sound that is "like" itself.
    if (depth > 8) throw std::runtime_error("'like' chain too long");
    const std::string base = sound["like"].get<std::string>();
    auto it = byName.find(base);
    if (it == byName.end()) throw std::runtime_error("'like' names unknown sound '" + base + "'");
    json out = Resolve(it->second, byName, depth + 1);
    // Shifts add up along the chain: a base moved by 3 and a sound moved by -5 give -2. The loop
    // below therefore skips "transpose", which would overwrite the sum.
    float transpose = out.value("transpose", 0.0f) + sound.value("transpose", 0.0f);
    for (auto f = sound.begin(); f != sound.end(); ++f) {
        // A field replaces the base's whole value; nested arrays and objects are not merged.
        if (f.key() != "like" && f.key() != "transpose") out[f.key()] = f.value();
    }
    out["transpose"] = transpose;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: blockpuzzle-soundgen <recipes.json> <output dir>\n");
        return 2;
    }
    auto text = Engine::Files::Read(argv[1]);
    if (!text) {
        std::fprintf(stderr, "soundgen: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        json recipes = json::parse(*text);
        const int rate = recipes.value("sampleRate", 44100);
        const float peak = recipes.value("peak", 0.8f);
        std::map<std::string, json> byName;
        for (const auto& s : recipes.at("sounds")) {
            const std::string name = s.at("name").get<std::string>();
            // A repeated name throws to the outer handler, which ends the run before any clip is
            // written.
            if (!byName.emplace(name, s).second) throw std::runtime_error("sound '" + name + "' is written twice");
        }
        std::set<std::string> known;
        for (const auto& n : SoundGen::SoundNames) known.insert(std::string(n.Name));
        bool ok = true;
        // Unknown names only clear the flag, so one run reports them all and still renders the
        // valid sounds.
        for (const auto& [name, s] : byName) {
            if (!known.count(name)) {
                std::fprintf(stderr, "soundgen: '%s' is not a sound identifier\n", name.c_str());
                ok = false;
            }
        }
        if (!Engine::Files::CreateDirectories(argv[2])) {
            std::fprintf(stderr, "soundgen: cannot create %s\n", argv[2]);
            return 1;
        }
        SoundGen::Synth synth(rate);
        for (const auto& n : SoundGen::SoundNames) {
            const std::string name(n.Name);
            auto it = byName.find(name);
            if (it == byName.end()) {
                std::fprintf(stderr, "soundgen: no recipe for sound '%s'\n", name.c_str());
                ok = false;
                continue;
            }
            std::vector<int16_t> pcm;
            // The inner handler confines a bad recipe or a broken "like" chain to its own clip;
            // the outer one takes errors in the recipe file's overall structure.
            try {
                pcm = synth.Render(Resolve(it->second, byName), peak, NameSeed(name));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "soundgen: %s: %s\n", name.c_str(), e.what());
                ok = false;
                continue;
            }
            const std::string path = std::string(argv[2]) + "/" + name + ".wav";
            if (!SoundGen::WriteWav(path, pcm, rate)) {
                std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
                ok = false;
            }
        }
        // The full count holds here because the flag survives only if each listed sound was
        // rendered and written.
        if (ok) std::printf("soundgen: %zu clips\n", SoundGen::SoundNames.size());
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s: %s\n", argv[1], e.what());
        return 1;
    }
}
