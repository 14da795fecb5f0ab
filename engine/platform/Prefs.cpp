#include "engine/platform/Prefs.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Paths.h"

namespace Engine {
namespace {
struct State {
    bool loaded = false;
    std::string path;
    nlohmann::json values = nlohmann::json::object();
    // The file could not be used (damaged, nested too deep, too large); it is kept aside under a backup name
    // before the first save replaces it.
    bool keepAside = false;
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
    s.keepAside = false;
    std::string why;
    auto text = Files::Read(s.path, JsonLimits::MaxFileBytes, &why);
    if (!text) {
        if (why == "is missing") return s;
        Log::Error("[Prefs] " + s.path + " " + why + "; starting with empty preferences");
        // A regular file that cannot be used may still hold something worth a look; anything else (a folder,
        // a FIFO, a device) is replaced as it is.
        s.keepAside = Files::IsRegularFile(s.path);
        return s;
    }
    try {
        if (!JsonLimits::WithinDepth(*text)) throw std::runtime_error("nested too deep");
        auto parsed = nlohmann::json::parse(*text);
        if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
        s.values = std::move(parsed);
    } catch (const std::exception& e) {
        Log::Error("[Prefs] " + s.path + " is damaged (" + e.what() +
                   "); starting with empty preferences, the file is kept until the next save");
        s.keepAside = true;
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

bool Prefs::Save(std::string* error) {
    auto fail = [error](const std::string& reason) {
        if (error) {
            *error = reason;
        } else {
            Log::Error("[Prefs] " + reason);
        }
        return false;
    };
    State& s = Loaded();
    if (s.keepAside && Files::IsRegularFile(s.path)) {
        // Never over an earlier backup: each damaged file gets its own name.
        std::string backup = Files::FreeBackupPath(s.path);
        std::error_code ec;
        std::filesystem::rename(s.path, backup, ec);
        if (ec) return fail("cannot keep the damaged preferences as " + backup + " (" + ec.message() + "); not saving");
        Log::Warning("[Prefs] the damaged preferences file was kept as " + backup);
    }
    s.keepAside = false;
    std::string text = s.values.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    std::string why;
    if (!Files::WriteAtomic(s.path, text + "\n", &why)) return fail("cannot save the preferences: " + why);
    return true;
}

std::string Prefs::FilePath() { return Paths::PersistentDataPath() + "/prefs.json"; }

void Prefs::Reset() {
    State& s = S();
    s.loaded = false;
    s.path.clear();
    s.values = nlohmann::json::object();
    s.keepAside = false;
}

}  // namespace Engine
