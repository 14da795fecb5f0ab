/*
 * Keeps one saved text in two files, A and B, written in turn, so that a failed or damaged write
 * still leaves the other copy to load. Load picks the newest copy from a preference or the file
 * times, falls back to the older one and then to backups, and records which copies may be
 * overwritten. Save writes the other copy, then names it in the preference and switches sides.
 * Both rely on _isStoreA, which tells where the next Save goes, so the newest copy is the opposite
 * one. An unreadable regular file is copied aside before it may be replaced.
 */
#include "framework/store/StoreFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "framework/store/StoreKey.h"

namespace Store {
namespace {
// Decodes one code point at `pos`, advancing it; false on malformed, overlong or surrogate encodings.
bool NextCodePoint(std::string_view s, size_t& pos, uint32_t& cp) {
    // The caller must pass a `pos` inside the text. On failure `pos` stays where it was.
    auto b0 = static_cast<unsigned char>(s[pos]);
    size_t len;
    uint32_t min;
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        // `min` is the smallest value that needs this length. The bytes C0 80 decode to 0, below
        // 0x80, and are refused as overlong.
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return false;
    }
    if (pos + len > s.size()) return false;
    for (size_t i = 1; i < len; ++i) {
        auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return false;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    pos += len;
    return true;
}

// Encodes in the shortest form, the reverse of NextCodePoint: 0x20AC becomes E2 82 AC. It does not
// check for surrogates, so callers must pass a valid code point.
void Append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string CopyName(const std::string& path, const std::string& pathA) { return path == pathA ? "A" : "B"; }
}  // namespace

// XORs the text with the repeating key, one key byte per UTF-16 unit. Applying it twice with the
// same key restores the text, because a character keeps its unit count and both passes meet the
// same key bytes. Malformed UTF-8 gives nullopt, even with an empty key.
std::optional<std::string> StoreFile::Scramble(std::string_view text, std::string_view key) {
    std::string out;
    out.reserve(text.size());
    size_t index = 0;  // in UTF-16 code units
    // The cast to unsigned char keeps the key unit within 0 to 255, so the XOR changes only the
    // low eight bits and cannot move a character into or out of the surrogate range. The key must
    // not be empty here, because of the modulo.
    auto keyUnit = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(key[i % key.size()])); };
    for (size_t pos = 0; pos < text.size();) {
        uint32_t cp;
        if (!NextCodePoint(text, pos, cp)) return std::nullopt;
        if (key.empty()) {
            Append(out, cp);
        } else if (cp < 0x10000) {
            Append(out, cp ^ keyUnit(index));
            index += 1;
        } else {
            // Above 0xFFFF the two surrogate halves are XORed separately and joined again. With
            // the key "A" (0x41), U+1F600 splits into D83D and DE00, which become D87C and DE41,
            // giving U+2F241.
            uint32_t v = cp - 0x10000;
            uint32_t high = (0xD800 | (v >> 10)) ^ keyUnit(index);
            uint32_t low = (0xDC00 | (v & 0x3FF)) ^ keyUnit(index + 1);
            index += 2;
            Append(out, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
        }
    }
    return out;
}

// The preference holds 1 when A was written last and 0 when B was, so 1 sends the next save to B.
// Any other value, including the -1 of a missing preference, counts as unknown and leaves the
// choice to Load.
StoreFile::StoreFile(const std::string& fileName, const std::string& secret) : _secret(secret) {
    std::string folder = Engine::Paths::PersistentDataPath() + "/Store";
    if (!Engine::Files::CreateDirectories(folder))
        Engine::Log::Error("[StoreFile] cannot create the store folder " + folder + "; saving will fail");
    _storePathA = folder + "/A" + fileName;
    _storePathB = folder + "/B" + fileName;
    _flagKey = "Store" + fileName;
    int32_t flag = Engine::Prefs::GetInt(_flagKey, -1);
    _flagKnown = flag == 0 || flag == 1;
    _isStoreA = flag != 1;
}

// Reads, decodes and checks one copy without changing any state. `text` is set only when every
// step succeeds; otherwise `why` holds the reason for the log.
StoreFile::Attempt StoreFile::TryCopy(const std::string& path, const Accept& accept) const {
    Attempt a;
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing.
    a.exists = std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
    std::string why;
    auto data = Engine::Files::Read(path, Engine::JsonLimits::MaxFileBytes, &why);
    if (!data) {
        a.why = why;
        return a;
    }
    std::string_view bytes = *data;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a byte-order mark is not part of the text
    auto text = Decrypt(bytes);
    if (!text) {
        a.why = "is not UTF-8 text";
        return a;
    }
    // Text made only of spaces, tabs and line ends counts as empty.
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
        a.why = "is empty";
        return a;
    }
    why.clear();
    // Without an `accept` function, any text that is not blank passes.
    if (accept && !accept(*text, why)) {
        a.why = "does not parse (" + why + ")";
        return a;
    }
    a.text = std::move(text);
    return a;
}

// Copies an unreadable file aside and marks its path as replaceable. An empty result has two
// meanings: there was no regular file to keep, with the mark set, or the backup failed, with the
// mark left as it was. Save therefore also checks the file type.
std::string StoreFile::KeepDamaged(const std::string& path) {
    bool& safe = path == _storePathA ? _safeA : _safeB;
    if (!Engine::Files::IsRegularFile(path)) {
        // Nothing to keep (a folder, a FIFO, a device): it is replaced or skipped as it is.
        safe = true;
        return {};
    }
    std::string backup = Engine::Files::FreeBackupPath(path);
    std::string why;
    bool kept = false;
    if (auto data = Engine::Files::Read(path, Engine::JsonLimits::MaxFileBytes)) {
        kept = Engine::Files::WriteAtomic(backup, *data, &why);
    } else {
        // Too large to be a save: copied as it is rather than read into memory.
        std::error_code ec;
        kept = std::filesystem::copy_file(path, backup, std::filesystem::copy_options::none, ec);
        if (ec) why = ec.message();
    }
    if (!kept) {
        Engine::Log::Error("[StoreFile] cannot keep the damaged copy as " + backup +
                           (why.empty() ? "" : " (" + why + ")") + "; it will not be overwritten");
        return {};
    }
    // The backup keeps the copy's time, so that backups can be tried newest first.
    if (auto time = Engine::Files::ModifiedTime(path)) {
        std::error_code ec;
        std::filesystem::last_write_time(backup, *time, ec);
    }
    safe = true;
    return backup;
}

// A path with nothing at it can be written freely. Otherwise the mark set by Load, KeepDamaged or
// an earlier Save decides.
bool StoreFile::IsSafeToReplace(const std::string& path) const {
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) return true;
    return path == _storePathA ? _safeA : _safeB;
}

// Tries the backups of both copies, newest first, and returns the first one that TryCopy accepts.
std::optional<std::string> StoreFile::LoadBackup(const Accept& accept) {
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> backups;
    for (const std::string* copy : {&_storePathA, &_storePathB}) {
        // The names run .bad, .bad.2, .bad.3 and so on. The search for a copy stops at the first
        // number without a readable time, so backups after a gap are not found.
        for (int n = 1; n < 1000; ++n) {
            std::string name = *copy + (n == 1 ? ".bad" : ".bad." + std::to_string(n));
            auto time = Engine::Files::ModifiedTime(name);
            if (!time) break;
            backups.emplace_back(*time, name);
        }
    }
    // The sort is stable: with equal times, backups of A stay ahead of those of B, and lower
    // numbers ahead of higher ones.
    std::stable_sort(backups.begin(), backups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [time, name] : backups) {
        Attempt a = TryCopy(name, accept);
        if (!a.text) continue;
        Engine::Log::Warning("[StoreFile] loaded the backup " + name + ", the newest readable one");
        return a.text;
    }
    return std::nullopt;
}

// Returns the decoded text, or nullopt when the caller must start from a new state. It also
// settles which copy the next Save writes.
std::optional<std::string> StoreFile::Load(const Accept& accept) {
    // Marks from an earlier Load no longer count, since the files may have changed since then.
    _safeA = _safeB = false;
    bool hasA = Engine::Files::Exists(_storePathA);
    bool hasB = Engine::Files::Exists(_storePathB);
    if (!_flagKnown && hasA && hasB) {
        // Without the preference, the copy written last is the newest.
        auto timeA = Engine::Files::ModifiedTime(_storePathA);
        auto timeB = Engine::Files::ModifiedTime(_storePathB);
        // With equal or unreadable times _isStoreA keeps the constructor's value, true, so B is
        // tried first.
        if (timeA && timeB && *timeA != *timeB) _isStoreA = *timeB > *timeA;
        Engine::Log::Info(std::string("[StoreFile] the preference naming the newest copy is missing; copy ") +
                          (_isStoreA ? "B" : "A") + " was written last");
    } else if (!_flagKnown && hasA != hasB) {
        // Without the preference, a lone copy is the newest.
        _isStoreA = hasB;
    }
    const std::string& newest = _isStoreA ? _storePathB : _storePathA;
    const std::string& older = _isStoreA ? _storePathA : _storePathB;
    std::string newestName = CopyName(newest, _storePathA);
    std::string olderName = CopyName(older, _storePathA);
    auto markSafe = [this](const std::string& path) { (path == _storePathA ? _safeA : _safeB) = true; };

    Attempt first = TryCopy(newest, accept);
    if (first.text) {
        Engine::Log::Info("[StoreFile] loaded copy " + newestName + " (the newest)");
        markSafe(newest);
        markSafe(older);  // known to be older
        return first.text;
    }
    Attempt second = TryCopy(older, accept);
    // Only two absent paths mean a first start. A copy that exists but cannot be read goes on to
    // the backup steps below.
    if (!first.exists && !second.exists) {
        Engine::Log::Info("[StoreFile] no saved state yet; starting from a new one");
        return std::nullopt;
    }
    // The broken copy is set aside even if the older one loaded, because the next save is about to
    // go over it.
    std::string firstKept = first.exists ? KeepDamaged(newest) : std::string();
    auto kept = [](const std::string& backup) { return backup.empty() ? std::string() : " (kept as " + backup + ")"; };
    if (second.text) {
        Engine::Log::Warning("[StoreFile] the newest copy " + newestName + " " + first.why + kept(firstKept) +
                             "; loaded the older copy " + olderName);
        markSafe(older);
        // The copy just loaded now counts as the newest: the next save replaces the broken one.
        _isStoreA = newest == _storePathA;
        return second.text;
    }
    std::string secondKept = second.exists ? KeepDamaged(older) : std::string();
    std::string both = first.exists && second.exists ? "; both copies were unreadable" : "";
    Engine::Log::Error("[StoreFile] copy " + newestName + " " + first.why + kept(firstKept) + " and copy " +
                       olderName + " " + second.why + kept(secondKept) + both +
                       " (were they written with another store key? the key setting is " +
                       StoreKey::EnvironmentVariable + "); starting from the newest readable backup, if any");
    // The kept copies are already among the backups by now. _isStoreA is unchanged, so the next
    // save goes to the older copy's path.
    auto backup = LoadBackup(accept);
    if (!backup) Engine::Log::Info("[StoreFile] no readable backup; starting from a new saved state");
    return backup;
}

// Returns true only when both the copy and the preference are saved. With `error` given, the
// reason goes there; without it, the reason is logged.
bool StoreFile::Save(const std::optional<std::string>& json, std::string* error) {
    auto fail = [error](const std::string& reason) {
        if (error) {
            *error = reason;
        } else {
            Engine::Log::Error("[StoreFile] " + reason);
        }
        return false;
    };
    if (!json) {
        Engine::Log::Error("[StoreFile] Write data error, array is empty");
        if (error) *error = "there is no text to write";
        return false;
    }
    std::string path = _isStoreA ? _storePathA : _storePathB;
    // A folder cannot be replaced by a file, so this save goes to the other side, even though that
    // may be the newest copy.
    if (Engine::Files::IsDirectory(path)) {
        std::string other = path == _storePathA ? _storePathB : _storePathA;
        Engine::Log::Warning("[StoreFile] copy " + CopyName(path, _storePathA) + " is a folder; writing copy " +
                             CopyName(other, _storePathA) + " instead");
        path = other;
    }
    std::string name = CopyName(path, _storePathA);
    bool writesA = path == _storePathA;
    // Encoding comes before any file is touched, so text that is not valid UTF-8 leaves both
    // copies as they were.
    auto data = Encrypt(*json);
    if (!data) return fail("the saved state is not UTF-8 text; copy " + name + " not written");
    // A copy whose backup failed during Load gets a second try here. If a regular file still
    // cannot be kept, the save stops; anything else goes on to the write.
    if (!IsSafeToReplace(path) && KeepDamaged(path).empty() && Engine::Files::IsRegularFile(path))
        return fail("copy " + name + " could not be kept aside and is not overwritten");
    std::string folder = path.substr(0, path.rfind('/'));
    // The folder may have disappeared since the constructor made it. The result is not checked,
    // because the write below reports the failure.
    Engine::Files::CreateDirectories(folder);
    std::string why;
    if (!Engine::Files::WriteAtomic(path, *data, &why))
        return fail("cannot write copy " + name + " (" + why + "); the previous save stays the newest");
    (writesA ? _safeA : _safeB) = true;
    // Only a copy that is on disk may be named the newest.
    Engine::Prefs::SetInt(_flagKey, writesA ? 1 : 0);
    // The sides switch before the preference is flushed. If the flush fails, the result is false
    // although the copy is on disk, and the next save in this run still goes to the other copy.
    _flagKnown = true;
    _isStoreA = !writesA;
    if (!Engine::Prefs::Save(&why))
        return fail("copy " + name + " was written but the preference naming it was not saved (" + why + ")");
    return true;
}

}  // namespace Store
