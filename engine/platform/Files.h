#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// File access for saves and preferences.
class Files {
public:
    // The whole file, or nothing when it cannot be read (or is a folder).
    static std::optional<std::string> Read(const std::string& path);
    // Writes durably: a temporary file beside the target, fsync, rename over the target, fsync of the folder.
    // Either the old or the new content survives a crash. False (and a log line) on any failure.
    static bool WriteAtomic(const std::string& path, std::string_view content);
    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectories(const std::string& path);
};

}  // namespace Engine
