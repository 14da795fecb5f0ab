/*
 * Keeps one parser per table name and runs it over a block, turning exceptions into a logged
 * failure so that a bad table does not stop its caller.
 */
#include "framework/config/ConfigLoader.h"

#include <algorithm>
#include <exception>

#include "framework/config/Configs.h"
#include "framework/log/D.h"

namespace Config {

size_t ConfigLoader::Capacity() const {
    // A negative count would become huge in the cast below.
    if (Count <= 0) return 0;
    // A stated 1000 rows with 40 bytes left gives 10.
    return std::min(static_cast<size_t>(Count), _loader->Remaining() / 4);
}

void ConfigLoader::Init() {
    if (_inited) return;
    // Set before the call, so an Init reached from Configs::Init returns at once.
    _inited = true;
    Configs::Init();
}

bool ConfigLoader::Add(const std::string& file, ConfigCreateFunc callback) {
    if (LoadItems.count(file) != 0) {
        D::Error("[ConfigLoader] Table {0} is registered twice", file);
        return false;
    }
    LoadItems.emplace(file, ConfigLoaderItem{file, std::move(callback)});
    return true;
}

const ConfigLoader::ConfigLoaderItem* ConfigLoader::GetLoaderItem(const std::string& file) {
    auto it = LoadItems.find(file);
    return it == LoadItems.end() ? nullptr : &it->second;
}

bool ConfigLoader::CreateConfig(const std::vector<unsigned char>& bytes, const std::string& file, int32_t dataCount,
                                const ConfigCreateFunc& callback, std::string* error) {
    // Nothing to parse counts as success, and the table keeps what it held.
    if (bytes.empty() || !callback) return true;
    try {
        ConfigLoader loader(std::make_unique<ConfigBinLoader>(file, bytes), dataCount);
        callback(&loader);
        return true;
    } catch (const std::exception& e) {
        D::Error("ConfigLoadError: Read buff of [{0}] error. \n Exception: {1}", file, e.what());
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace Config
