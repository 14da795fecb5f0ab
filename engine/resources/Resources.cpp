/*
 * Maps resource paths to files under the content folder and reads them as text or bytes, logging a
 * warning on failure.
 */
#include "engine/resources/Resources.h"

#include "engine/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Engine {

std::string Resources::FullPath(const std::string& path) { return Paths::ContentDir() + "/" + path; }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto text = Files::Read(FullPath(path));
    if (!text) Log::Warning("[Resources] cannot load " + path);
    return text;
}

std::optional<std::vector<unsigned char>> Resources::LoadBytes(const std::string& path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    // Copies the characters one for one; empty text gives an empty vector, distinct from the
    // nullopt of a failed load.
    return std::vector<unsigned char>(text->begin(), text->end());
}

}  // namespace Engine
