#include "framework/store/StoreFile.h"

#include <cstdint>

#include "engine/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"

namespace Store {
namespace {
// Decodes one code point at `pos`, advancing it; false on malformed, overlong or surrogate encodings.
bool NextCodePoint(std::string_view s, size_t& pos, uint32_t& cp) {
    auto b0 = static_cast<unsigned char>(s[pos]);
    size_t len;
    uint32_t min;
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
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
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    pos += len;
    return true;
}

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

std::optional<std::string> StoreFile::Scramble(std::string_view text, std::string_view key) {
    std::string out;
    out.reserve(text.size());
    size_t index = 0;  // in UTF-16 code units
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
            uint32_t v = cp - 0x10000;
            uint32_t high = (0xD800 | (v >> 10)) ^ keyUnit(index);
            uint32_t low = (0xDC00 | (v & 0x3FF)) ^ keyUnit(index + 1);
            index += 2;
            Append(out, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
        }
    }
    return out;
}

StoreFile::StoreFile(const std::string& fileName, const std::string& secret) : _secret(secret) {
    std::string folder = Engine::Paths::PersistentDataPath() + "/Store";
    if (!Engine::Files::CreateDirectories(folder)) Engine::Log::Error("[StoreFile] cannot create " + folder);
    _storePathA = folder + "/A" + fileName;
    _storePathB = folder + "/B" + fileName;
    _flagKey = "Store" + fileName;
    _isStoreA = Engine::Prefs::GetInt(_flagKey, 0) == 0;
}

StoreFile::Attempt StoreFile::TryCopy(const std::string& path, const Accept& accept) const {
    Attempt a;
    a.exists = Engine::Files::Exists(path);
    if (!a.exists) {
        a.why = "is missing";
        return a;
    }
    auto data = Engine::Files::Read(path);
    if (!data) {
        a.why = "cannot be read";
        return a;
    }
    std::string_view bytes = *data;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a byte-order mark is not part of the text
    auto text = Decrypt(bytes);
    if (!text) {
        a.why = "is not UTF-8 text";
        return a;
    }
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
        a.why = "is empty";
        return a;
    }
    std::string why;
    if (accept && !accept(*text, why)) {
        a.why = "does not parse (" + why + ")";
        return a;
    }
    a.text = std::move(text);
    return a;
}

void StoreFile::KeepDamaged(const std::string& path) {
    std::string backup = path + ".bad";
    if (Engine::Files::Exists(backup)) return;  // keep the first damaged copy seen; it is the likeliest to matter
    auto data = Engine::Files::Read(path);
    if (data && Engine::Files::WriteAtomic(backup, *data)) {
        Engine::Log::Warning("[StoreFile] kept the damaged copy as " + backup);
    }
}

std::optional<std::string> StoreFile::Load(const Accept& accept) {
    const std::string& newest = _isStoreA ? _storePathB : _storePathA;
    const std::string& older = _isStoreA ? _storePathA : _storePathB;
    std::string newestName = CopyName(newest, _storePathA);
    std::string olderName = CopyName(older, _storePathA);

    Attempt first = TryCopy(newest, accept);
    if (first.text) {
        Engine::Log::Info("[StoreFile] loaded copy " + newestName + " (the newest)");
        return first.text;
    }
    Attempt second = TryCopy(older, accept);
    if (!first.exists && !second.exists) {
        Engine::Log::Info("[StoreFile] no saved state yet; starting from a new one");
        return std::nullopt;
    }
    if (first.exists) KeepDamaged(newest);
    if (second.text) {
        Engine::Log::Warning("[StoreFile] the newest copy " + newestName + " " + first.why + "; loaded the older copy " +
                             olderName);
        // The copy just loaded now counts as the newest: the next save replaces the broken one.
        _isStoreA = newest == _storePathA;
        return second.text;
    }
    if (second.exists) KeepDamaged(older);
    Engine::Log::Error("[StoreFile] copy " + newestName + " " + first.why + " and copy " + olderName + " " +
                       second.why + "; starting from a new saved state");
    return std::nullopt;
}

bool StoreFile::Save(const std::optional<std::string>& json) {
    if (!json) {
        Engine::Log::Error("[StoreFile] Write data error, array is empty");
        return false;
    }
    const std::string& path = _isStoreA ? _storePathA : _storePathB;
    std::string name = CopyName(path, _storePathA);
    auto data = Encrypt(*json);
    if (!data) {
        Engine::Log::Error("[StoreFile] the saved state is not UTF-8 text; copy " + name + " not written");
        return false;
    }
    std::string folder = path.substr(0, path.rfind('/'));
    Engine::Files::CreateDirectories(folder);
    if (!Engine::Files::WriteAtomic(path, *data)) {
        Engine::Log::Error("[StoreFile] cannot write copy " + name + "; the previous save stays the newest");
        return false;
    }
    // Only a copy that is on disk may be named the newest.
    Engine::Prefs::SetInt(_flagKey, _isStoreA ? 1 : 0);
    _isStoreA = !_isStoreA;
    if (!Engine::Prefs::Save()) {
        Engine::Log::Error("[StoreFile] copy " + name + " was written but the preference naming it was not saved");
        return false;
    }
    return true;
}

}  // namespace Store
