/*
 * Asks the engine's tables for a text and falls back to the key, warning on each failed lookup.
 */
#include "framework/util/LocaleExtension.h"

#include "engine/Log.h"
#include "engine/platform/Localization.h"

namespace Utils {

std::string LocaleExtension::Translate(const std::string& key) {
    if (auto text = Engine::Localization::Lookup(key)) return *text;
    Engine::Log::Warning("[LocaleExtension] no text for key " + key);
    return key;
}

}  // namespace Utils
