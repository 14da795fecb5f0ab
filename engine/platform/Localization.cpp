/*
 * Finds the text for a key in the table of the current language, then in the English one. Lookup
 * reduces the language code to its base with BaseOf, and Table loads that base's JSON file on
 * first use. The language and the loaded tables stay in globals until Reset, so changing the
 * language keeps the tables already read.
 */
#include "engine/platform/Localization.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {
std::string g_language;
// Loaded tables by file name ("en"); an empty table stands for a missing or unreadable file.
std::map<std::string, std::map<std::string, std::string>> g_tables;

std::string LanguageFromEnvironment() {
    const char* lang = std::getenv("LANG");
    std::string code(lang ? lang : "");
    // Cuts the encoding and then the modifier: "de_DE.UTF-8" and "de_DE@euro" both become "de_DE".
    code = code.substr(0, code.find('.'));
    code = code.substr(0, code.find('@'));
    if (code.empty() || code == "C" || code == "POSIX") return "en-US";
    for (char& c : code)
        if (c == '_') c = '-';
    return code;
}

const std::map<std::string, std::string>& Table(const std::string& base) {
    auto it = g_tables.find(base);
    if (it != g_tables.end()) return it->second;
    // Creates the entry before loading, so a missing or broken file is tried only once. References
    // into a std::map survive later insertions, so the returned table stays valid until Reset.
    auto& table = g_tables[base];
    // A language without a table of its own simply falls back to English.
    if (!Files::Exists(Resources::FullPath("Locale/" + base + ".json"))) return table;
    auto text = Resources::LoadText("Locale/" + base + ".json");
    if (!text) return table;
    try {
        auto json = nlohmann::json::parse(*text);
        for (auto& [key, value] : json.items())
            if (value.is_string()) table[key] = value.get<std::string>();
    } catch (const std::exception& e) {
        Log::Error("[Localization] Locale/" + base + ".json does not parse: " + e.what());
        table.clear();
    }
    return table;
}

std::string BaseOf(const std::string& code) {
    std::string base = code.substr(0, code.find('-'));
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : base) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return base;
}
}  // namespace

const std::string& Localization::CurrentLanguage() {
    if (g_language.empty()) g_language = LanguageFromEnvironment();
    return g_language;
}

void Localization::SetLanguage(const std::string& code) { g_language = code; }

std::optional<std::string> Localization::Lookup(const std::string& key) {
    std::string base = BaseOf(CurrentLanguage());
    for (const std::string& name : {base, std::string("en")}) {
        const auto& table = Table(name);
        auto it = table.find(key);
        if (it != table.end()) return it->second;
    }
    return std::nullopt;
}

void Localization::Reset() {
    g_language.clear();
    g_tables.clear();
}

}  // namespace Engine
