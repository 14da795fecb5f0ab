#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// The key-value preference store: integers and texts kept in one JSON file, "prefs.json" in the persistent
// data path. Loaded on first use; changes stay in memory until Save writes the file atomically.
// A preferences file that cannot be read or parsed (damaged, nested too deep, too large, or not a regular file
// at all) gives empty preferences and a log line; it is not replaced before an explicit Save, and that first Save
// keeps a damaged file under a free backup name ("prefs.json.bad", then "prefs.json.bad.2", ...).
class Prefs {
public:
    // The stored integer, or defaultValue when the key is absent or holds a text.
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    // The stored text, or defaultValue when the key is absent or holds an integer.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Writes every preference to the file; false when it cannot be written, with the reason in `error` when
    // given, else in the log.
    static bool Save(std::string* error = nullptr);
    // The file's full path.
    static std::string FilePath();
    // Forgets everything in memory without writing; the next use loads the file again (tests, data-path
    // changes).
    static void Reset();
};

}  // namespace Engine
