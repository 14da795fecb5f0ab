#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Loads content by resource path ("Config/config", "Locale/en.json", ...) from the content folder.
class Resources {
public:
    // The file at ContentDir()/path, or nothing (with a log line) when it is missing or unreadable.
    static std::optional<std::vector<unsigned char>> LoadBytes(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    // The full file-system path of a resource path.
    static std::string FullPath(const std::string& path);
};

}  // namespace Engine
