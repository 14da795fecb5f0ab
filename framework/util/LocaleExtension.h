#pragma once
#include <string>

namespace Utils {

// Localised text lookup by numeric text key.
class LocaleExtension {
public:
    // The text of the key in the current language; the key itself (and a log line) when no table has it.
    static std::string Translate(const std::string& key);
};

}  // namespace Utils
