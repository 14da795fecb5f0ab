#pragma once
#include <functional>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Store {

// The save file on disk: two copies, "Store/A<name>" and "Store/B<name>" in the persistent data path, written
// alternately. The preference "Store<name>" names the newest (1: A, 0 or absent: B), so a write that fails or
// is cut off leaves the previous copy intact. The text is scrambled with the key (none: stored as it is).
class StoreFile {
public:
    // Says whether a copy's text is usable; fills `why` when it is not.
    using Accept = std::function<bool(const std::string& text, std::string& why)>;

    // Creates the folder when missing and reads the preference.
    StoreFile(const std::string& fileName, const std::string& secret);

    // The unscrambled text of the newest copy. The preference names it; when the preference does not (missing,
    // not 0 or 1, preferences unreadable), the copy written last (or the only one) is the newest. Only
    // regular files up to a few megabytes are read. When the newest copy is missing, unreadable, empty or
    // rejected by `accept`, the other copy is tried; when that one is used, the next save goes to the broken copy
    // so that the good one stays until a newer save exists. A damaged copy is kept beside itself under a free
    // backup name ("<copy>.bad", "<copy>.bad.2", ...) before anything can replace it. When neither copy is
    // usable (one line in the log, naming the key setting), the backups are tried, newest first, so that a run
    // with the wrong key loses nothing for the next run with the right one. Nothing when none is usable.
    std::optional<std::string> Load(const Accept& accept = nullptr);
    // Writes the older copy durably (the other one when the older copy's path is a folder), then names it in
    // the preference and saves the preferences. A copy on disk that this file neither loaded nor judged older is
    // kept as a backup first. False when there is no text or no copy can be written (then nothing else changes),
    // or when the preference cannot be saved; the reason goes to `error` when given, else to the log.
    bool Save(const std::optional<std::string>& json, std::string* error = nullptr);

    // The scrambling operation with this file's key (symmetric: the same call unscrambles). Nothing when the
    // text is not valid UTF-8.
    std::optional<std::string> Encrypt(std::string_view json) const { return Scramble(json, _secret); }
    std::optional<std::string> Decrypt(std::string_view data) const { return Scramble(data, _secret); }
    std::optional<std::string> Guess(std::string_view from) const { return Scramble(from, _secret); }

    // Each UTF-16 code unit of the text at index i is combined by exclusive-or with the key's unit at
    // i modulo the key's length (an empty key leaves the text as it is). The key must be ASCII, so surrogate
    // halves stay surrogate halves and the result is valid UTF-8 again. Nothing when `text` is not valid UTF-8.
    static std::optional<std::string> Scramble(std::string_view text, std::string_view key);

    const std::string& StorePathA() const { return _storePathA; }
    const std::string& StorePathB() const { return _storePathB; }
    const std::string& FlagKey() const { return _flagKey; }
    // True when the next save goes to copy A.
    bool IsStoreA() const { return _isStoreA; }

private:
    struct Attempt {
        bool exists = false;
        std::optional<std::string> text;
        std::string why;
    };
    Attempt TryCopy(const std::string& path, const Accept& accept) const;
    // Copies a damaged copy to a free backup name (keeping its file time); the backup's name, or empty when the
    // copy is not a regular file or could not be copied (then it stays unsafe to overwrite).
    std::string KeepDamaged(const std::string& path);
    // Loads the newest usable backup of either copy; nothing when there is none.
    std::optional<std::string> LoadBackup(const Accept& accept);
    bool IsSafeToReplace(const std::string& path) const;

    // True when the preference names the newest copy (0 or 1); else the file times decide.
    bool _flagKnown = false;
    // Copies that may be replaced without a backup: loaded, known to be older, kept, or written by this file.
    bool _safeA = false;
    bool _safeB = false;

    std::string _secret;
    std::string _storePathA;
    std::string _storePathB;
    std::string _flagKey;
    bool _isStoreA = true;
};

}  // namespace Store
