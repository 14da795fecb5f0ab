/*
 * Decodes typed column values from one block of bytes, moving forward through a shared buffer. The
 * bytes hold no names, so the getters must be called in the order the columns were stored; a name
 * serves just to label errors. Each getter runs its reads inside Column, and those that read a
 * length go through ReadCount first.
 */
#include "framework/config/ConfigBinLoader.h"

#include "framework/config/ConfigReadError.h"

namespace Config {

namespace {
// Puts the column name in front of a read error and throws the same type again, so handlers of
// ConfigReadError still match.
template <typename F>
auto Column(const char* name, F&& read) {
    try {
        return read();
    } catch (const ConfigReadError& e) {
        throw ConfigReadError(std::string("column ") + name + ": " + e.what());
    }
}
}  // namespace

int32_t ConfigBinLoader::ReadCount(const char* name, size_t minBytes) {
    int32_t n = _buff.ReadInt();
    if (n < 0) throw ConfigReadError("negative length " + std::to_string(n));
    // Dividing avoids the overflow that n * minBytes could hit. With 10 bytes left and 4 per
    // element, 2 passes and 3 throws.
    if (static_cast<size_t>(n) > _buff.Remaining() / minBytes) {
        throw ConfigReadError("length " + std::to_string(n) + " larger than the " + std::to_string(_buff.Remaining()) +
                              " bytes left");
    }
    return n;
}

std::string ConfigBinLoader::GetString(const char* name) {
    return Column(name, [&] {
        int32_t n = ReadCount(name, 1);
        auto bytes = _buff.ReadBytes(n);
        return std::string(bytes.begin(), bytes.end());
    });
}

bool ConfigBinLoader::GetBool(const char* name) {
    return Column(name, [&] { return _buff.ReadByte() != 0; });
}

int32_t ConfigBinLoader::GetInt(const char* name) {
    return Column(name, [&] { return _buff.ReadInt(); });
}

float ConfigBinLoader::GetFloat(const char* name) {
    return Column(name, [&] { return _buff.ReadFloat(); });
}

double ConfigBinLoader::GetDouble(const char* name) {
    return Column(name, [&] { return _buff.ReadDouble(); });
}

std::vector<int32_t> ConfigBinLoader::GetIntArray(const char* name) {
    return Column(name, [&] {
        int32_t n = ReadCount(name, 4);
        std::vector<int32_t> out;
        out.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) out.push_back(_buff.ReadInt());
        return out;
    });
}

std::optional<ConfigIdCount> ConfigBinLoader::GetIdCount(const char* name) {
    return Column(name, [&]() -> std::optional<ConfigIdCount> {
        // After a zero flag no id or count follows.
        if (_buff.ReadByte() == 0) return std::nullopt;
        // Two statements fix the order of the reads; as call arguments they could run in either
        // order.
        int32_t id = _buff.ReadInt();
        int32_t count = _buff.ReadInt();
        return ConfigIdCount(id, count);
    });
}

std::vector<std::optional<ConfigIdCount>> ConfigBinLoader::GetIdCountArray(const char* name) {
    return Column(name, [&] {
        // Every element takes at least its flag byte.
        int32_t n = ReadCount(name, 1);
        std::vector<std::optional<ConfigIdCount>> out;
        out.reserve(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            if (_buff.ReadByte() == 0) {
                out.push_back(std::nullopt);
                continue;
            }
            int32_t id = _buff.ReadInt();
            int32_t count = _buff.ReadInt();
            out.push_back(ConfigIdCount(id, count));
        }
        return out;
    });
}

}  // namespace Config
