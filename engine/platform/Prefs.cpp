#include "engine/platform/Prefs.h"

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Engine {
namespace {
struct State {
    bool loaded = false;
    std::string path;
    nlohmann::json values = nlohmann::json::object();
    // The content of a file that could not be parsed; kept aside before the first save replaces it.
    std::optional<std::string> badContent;
};

State& S() {
    static State state;
    return state;
}

State& Loaded() {
    State& s = S();
    if (s.loaded) return s;
    s.loaded = true;
    s.path = Prefs::FilePath();
    s.values = nlohmann::json::object();
    s.badContent.reset();
    if (!Files::Exists(s.path)) return s;
    auto text = Files::Read(s.path);
    if (!text) {
        Log::Error("[Prefs] cannot read " + s.path + "; starting with empty preferences");
        return s;
    }
    try {
        auto parsed = nlohmann::json::parse(*text);
        if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
        s.values = std::move(parsed);
    } catch (const std::exception& e) {
        Log::Error("[Prefs] " + s.path + " is damaged (" + e.what() +
                   "); starting with empty preferences, the file is kept until the next save");
        s.badContent = std::move(*text);
    }
    return s;
}
}  // namespace

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) {
    const auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return defaultValue;
    // Unsigned values beyond int64 would wrap into range when read as int64.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return defaultValue;
    auto v = it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return defaultValue;
    return static_cast<int32_t>(v);
}

void Prefs::SetInt(const std::string& key, int32_t value) { Loaded().values[key] = value; }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const auto& values = Loaded().values;
    auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return defaultValue;
    return it->get<std::string>();
}

void Prefs::SetString(const std::string& key, const std::string& value) { Loaded().values[key] = value; }

bool Prefs::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void Prefs::DeleteKey(const std::string& key) { Loaded().values.erase(key); }

bool Prefs::Save() {
    State& s = Loaded();
    if (s.badContent) {
        if (!Files::WriteAtomic(s.path + ".bad", *s.badContent)) {
            Log::Error("[Prefs] cannot keep the damaged preferences as " + s.path + ".bad; not saving");
            return false;
        }
        Log::Warning("[Prefs] the damaged preferences file was kept as " + s.path + ".bad");
        s.badContent.reset();
    }
    std::string text = s.values.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (!Files::WriteAtomic(s.path, text + "\n")) {
        Log::Error("[Prefs] cannot save the preferences to " + s.path);
        return false;
    }
    return true;
}

std::string Prefs::FilePath() { return Paths::PersistentDataPath() + "/prefs.json"; }

void Prefs::Reset() {
    State& s = S();
    s.loaded = false;
    s.path.clear();
    s.values = nlohmann::json::object();
    s.badContent.reset();
}

}  // namespace Engine
