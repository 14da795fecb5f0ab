/*
 * Gives column types their text names and finds a column's position in a table's read order.
 */
#include "framework/config/ConfigSchema.h"

namespace Config {

const char* ColumnTypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Int: return "Int";
        case ColumnType::Float: return "Float";
        case ColumnType::Double: return "Double";
        case ColumnType::Bool: return "Bool";
        case ColumnType::String: return "String";
        case ColumnType::IntArray: return "IntArray";
        case ColumnType::IdCount: return "IdCount";
        case ColumnType::IdCountArray: return "IdCountArray";
        case ColumnType::Enum: return "Enum";
    }
    // Reached only by a value outside the enumeration, such as one from a cast.
    return "?";
}

int32_t TableSchema::ColumnIndex(const std::string& column) const {
    for (size_t i = 0; i < Columns.size(); ++i) {
        // The match is exact, and the first of two equal names wins.
        if (Columns[i].Name == column) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace Config
