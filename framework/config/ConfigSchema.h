#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/config/ConfigEnum.h"
#include "framework/config/ConfigIdCount.h"
#include "framework/config/IConfigLoader.h"
#include "framework/config/PropsType.h"

namespace Config {

// How a column is encoded in the asset.
enum class ColumnType { Int, Float, Double, Bool, String, IntArray, IdCount, IdCountArray, Enum };

// The text name of a column type ("Int", "IdCountArray", ...).
const char* ColumnTypeName(ColumnType type);

struct ColumnSchema {
    std::string Name;
    ColumnType Type = ColumnType::Int;
    // Member names (index = value) of an Enum column.
    std::vector<std::string> EnumMembers;
};

// One table: its asset name, row class, whether the class offers Get, and its columns in read order.
struct TableSchema {
    std::string Name;
    std::string ClassName;
    bool HasGet = false;
    std::vector<ColumnSchema> Columns;

    // The index of the named column, or -1.
    int32_t ColumnIndex(const std::string& column) const;
};

// One column of a row class: its name and the field it fills. The alternatives are in ColumnType order, so
// the alternative's index is the column's type. The row classes list these in read order; the reader, the
// packing tool and the checker all derive from that list.
template <typename Row>
using ColumnField = std::variant<int32_t Row::*, float Row::*, double Row::*, bool Row::*, std::string Row::*,
                                 std::vector<int32_t> Row::*, std::optional<ConfigIdCount> Row::*,
                                 std::vector<std::optional<ConfigIdCount>> Row::*, PropsType Row::*>;

template <typename Row>
struct ConfigColumn {
    const char* Name;
    ColumnField<Row> Field;
};

// Reads every column of one row, in order.
template <typename Row>
void ReadColumns(IConfigLoader& loader, Row& row, const std::vector<ConfigColumn<Row>>& columns) {
    for (const auto& column : columns) {
        const char* name = column.Name;
        std::visit(
            [&](auto field) {
                using T = std::remove_reference_t<decltype(row.*field)>;
                if constexpr (std::is_same_v<T, int32_t>) {
                    row.*field = loader.GetInt(name);
                } else if constexpr (std::is_same_v<T, float>) {
                    row.*field = loader.GetFloat(name);
                } else if constexpr (std::is_same_v<T, double>) {
                    row.*field = loader.GetDouble(name);
                } else if constexpr (std::is_same_v<T, bool>) {
                    row.*field = loader.GetBool(name);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    row.*field = loader.GetString(name);
                } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
                    row.*field = loader.GetIntArray(name);
                } else if constexpr (std::is_same_v<T, std::optional<ConfigIdCount>>) {
                    row.*field = loader.GetIdCount(name);
                } else if constexpr (std::is_same_v<T, std::vector<std::optional<ConfigIdCount>>>) {
                    row.*field = loader.GetIdCountArray(name);
                } else {
                    row.*field = loader.template GetEnum<T>(name);
                }
            },
            column.Field);
    }
}

// The schema of a row class from its column list.
template <typename Row>
TableSchema MakeTableSchema(const std::string& name, const std::string& className, bool hasGet,
                            const std::vector<ConfigColumn<Row>>& columns) {
    TableSchema schema{name, className, hasGet, {}};
    for (const auto& column : columns) {
        ColumnSchema c{column.Name, static_cast<ColumnType>(column.Field.index()), {}};
        std::visit(
            [&](auto field) {
                using T = std::remove_reference_t<decltype(std::declval<Row&>().*field)>;
                if constexpr (std::is_enum_v<T>) c.EnumMembers = ConfigEnum<T>::Names();
            },
            column.Field);
        schema.Columns.push_back(std::move(c));
    }
    return schema;
}

}  // namespace Config
