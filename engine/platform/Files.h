#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// File access for saves and preferences.
class Files {
public:
    // Largest file Read takes unless told otherwise (content files; saves and preferences pass a smaller bound).
    static constexpr size_t DefaultMaxBytes = size_t{256} << 20;

    // The whole file, or nothing when it cannot be read, is not a regular file (a folder, a FIFO, a device or a
    // link to one: refused before anything is read, so nothing blocks or reads without end) or is larger than
    // maxBytes. `why` (when given) says which.
    static std::optional<std::string> Read(const std::string& path, size_t maxBytes = DefaultMaxBytes,
                                           std::string* why = nullptr);
    // Writes durably: a temporary file beside the target, fsync, rename over the target, fsync of the folder.
    // Either the old or the new content survives a crash. False on any failure, with the reason in `error` when
    // given, else in the log.
    static bool WriteAtomic(const std::string& path, std::string_view content, std::string* error = nullptr);
    static bool Exists(const std::string& path);
    // True for a regular file or a link to one.
    static bool IsRegularFile(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // When the file was last written; nothing when it does not exist.
    static std::optional<std::filesystem::file_time_type> ModifiedTime(const std::string& path);
    static bool Remove(const std::string& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectories(const std::string& path);
    // The first free backup name of `path`: "<path>.bad", then "<path>.bad.2", "<path>.bad.3", ... so that a
    // backup is never overwritten.
    static std::string FreeBackupPath(const std::string& path);
};

}  // namespace Engine
