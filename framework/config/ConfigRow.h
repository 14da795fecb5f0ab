#pragma once
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigReadError.h"
#include "framework/config/ConfigSchema.h"
#include "framework/config/ConfigTable.h"

namespace Config {

// What every row class shares: its table `Data` (asset order, lookup by ID) and its parser `Create`.
// Row must offer a constructor from ConfigLoader& and a static Columns().
template <typename Row>
class ConfigRow {
public:
    static inline ConfigTable<Row> Data;

    // The table's parser: none gives an empty table; otherwise one row per remaining row in the block.
    // A duplicate ID throws (the loader logs it and keeps the rows before it).
    static void Create(ConfigLoader* loader) {
        if (loader == nullptr) {
            Data.Create(0);
            return;
        }
        Data.Create(loader->Capacity());
        while (loader->Next()) {
            Row row(*loader);
            int32_t id = row.ID;
            if (!Data.Add(std::move(row))) throw ConfigReadError("duplicate ID " + std::to_string(id));
        }
    }

protected:
    // Fills the columns of a row being constructed.
    static void Read(ConfigLoader& loader, Row& row) { ReadColumns(loader, row, Row::Columns()); }
};

}  // namespace Config
