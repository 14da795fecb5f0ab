/*
 * Keeps one process-wide list of layer names, where a name's index is its sorting value. Lookups
 * search that list in order, and appending leaves the values already handed out unchanged. The
 * list is built on first use, which also registers the reset hook that restores the built-in names
 * and forgets the reported ones.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"
#include "engine/core/Hooks.h"

namespace Engine {
namespace {
std::vector<std::string> BuiltIn() { return {SortingLayers::Default, SortingLayers::UI, SortingLayers::UITop}; }
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = [] {
        // Added layers and the warnings already given go with Engine::Reset, like every engine module's state.
        Hooks::AddPermanent(HookPhase::Reset, 0, [] {
            Layers() = BuiltIn();
            Reported().clear();
        });
        return BuiltIn();
    }();
    return layers;
}
}  // namespace

int32_t SortingLayers::ValueOf(const std::string& name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return static_cast<int32_t>(it - layers.begin());
    // insert reports true just the first time a name goes in, so a renderer asking repeatedly for
    // a missing layer logs one line.
    if (Reported().insert(name).second) {
        Log::Warning("[SortingLayers] Unknown sorting layer \"" + name + "\"; drawn on \"Default\"");
    }
    return 0;
}

bool SortingLayers::Contains(const std::string& name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

int32_t SortingLayers::Add(const std::string& name) {
    // The first added layer gets value 3, after the three built-in ones; adding it again returns
    // the same 3.
    if (!Contains(name)) Layers().push_back(name);
    return ValueOf(name);
}

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

}  // namespace Engine
