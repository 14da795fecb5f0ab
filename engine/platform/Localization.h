#pragma once
#include <optional>
#include <string>

namespace Engine {

// Localised texts by numeric key, one JSON table per language ("Locale/en.json": {"181": "...", ...}).
class Localization {
public:
    // The current language code, e.g. "en-US": set by SetLanguage, else from $LANG ("de_DE.UTF-8" -> "de-DE"),
    // else "en-US".
    static const std::string& CurrentLanguage();
    static void SetLanguage(const std::string& code);
    // The text of the key in the current language, falling back to English; nothing when neither has it.
    static std::optional<std::string> Lookup(const std::string& key);
    // Forgets loaded tables and the language (tests).
    static void Reset();
};

}  // namespace Engine
