#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigSchema.h"

namespace Config {

// The list of every configuration table: the registry, the schema and the reset all come from here.
class Configs {
public:
    struct TableInfo {
        TableSchema Schema;
        ConfigLoader::ConfigCreateFunc Create;
        std::function<void()> Release;
        std::function<bool()> IsCreated;
        std::function<int32_t()> Count;
    };

    // Registers the 31 tables with ConfigLoader::Add.
    static void Init();
    // Every table, in the fixed order the packing tool writes them.
    static const std::vector<TableInfo>& Tables();
    // The table of the asset name, or nullptr.
    static const TableInfo* Find(const std::string& name);
    // Drops every table's rows: each is absent again (tests start from nothing).
    static void Release();
};

}  // namespace Config
