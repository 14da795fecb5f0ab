#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/ConfigBinLoader.h"
#include "framework/config/IConfigLoader.h"

namespace Config {

// What a table's parser receives: the column reader of its block and the row count the asset states.
// Also holds the registry of table parsers by table name.
class ConfigLoader : public IConfigLoader {
public:
    using ConfigCreateFunc = std::function<void(ConfigLoader*)>;
    struct ConfigLoaderItem {
        std::string ItemFile;
        ConfigCreateFunc Callback;
    };

    ConfigLoader(std::unique_ptr<ConfigBinLoader> loader, int32_t count) : Count(count), _loader(std::move(loader)) {}

    // The row count stated in the asset (a hint only).
    int32_t Count = 0;

    // Capacity for the row map: the stated count, but never more rows than the block can hold (every row
    // starts with a 4-byte ID), so a bad count allocates nothing.
    size_t Capacity() const;

    bool Next() override { return _loader->Next(); }
    std::string GetString(const char* name) override { return _loader->GetString(name); }
    bool GetBool(const char* name) override { return _loader->GetBool(name); }
    int32_t GetInt(const char* name) override { return _loader->GetInt(name); }
    float GetFloat(const char* name) override { return _loader->GetFloat(name); }
    double GetDouble(const char* name) override { return _loader->GetDouble(name); }
    std::vector<int32_t> GetIntArray(const char* name) override { return _loader->GetIntArray(name); }
    std::optional<ConfigIdCount> GetIdCount(const char* name) override { return _loader->GetIdCount(name); }
    std::vector<std::optional<ConfigIdCount>> GetIdCountArray(const char* name) override {
        return _loader->GetIdCountArray(name);
    }

    // Registers every table once (the first call); later calls do nothing.
    static void Init();
    // Adds a registry entry; false (and a log line) when the name is already registered.
    static bool Add(const std::string& file, ConfigCreateFunc callback);
    // The registry entry of the name, or nullptr.
    static const ConfigLoaderItem* GetLoaderItem(const std::string& file);
    // Parses one table block with its parser. A read error is logged and kept in *error; the rows read
    // before it stay. False on error.
    static bool CreateConfig(const std::vector<unsigned char>& bytes, const std::string& file, int32_t dataCount,
                             const ConfigCreateFunc& callback, std::string* error = nullptr);

    static inline std::map<std::string, ConfigLoaderItem> LoadItems;

private:
    std::unique_ptr<ConfigBinLoader> _loader;
    static inline bool _inited = false;
};

}  // namespace Config
