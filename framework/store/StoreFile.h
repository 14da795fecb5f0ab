#pragma once
#include <functional>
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

    // The unscrambled text of the newest copy. When that copy is missing, unreadable, empty or rejected by
    // `accept`, the other copy is tried; when that one is used, the next save goes to the broken copy so that
    // the good one stays until a newer save exists. Nothing when neither copy is usable (both are logged;
    // a damaged copy is kept beside itself as "<copy>.bad" unless such a file already exists).
    std::optional<std::string> Load(const Accept& accept = nullptr);
    // Writes the older copy durably, then names it in the preference and saves the preferences. False, with an
    // error in the log, when there is no text or the copy cannot be written (then nothing else changes), or when
    // the preference cannot be saved.
    bool Save(const std::optional<std::string>& json);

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
    static void KeepDamaged(const std::string& path);

    std::string _secret;
    std::string _storePathA;
    std::string _storePathB;
    std::string _flagKey;
    bool _isStoreA = true;
};

}  // namespace Store
