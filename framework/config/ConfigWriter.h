#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/config/ConfigSchema.h"

namespace Config {

// Packs table sources (per table a JSON array of rows, each an object keyed by column name) into the
// binary asset the reader walks. Columns follow the table's schema; every problem names table, row and column.
class ConfigWriter {
public:
    // Encodes the rows of one table as a block. Every column must be given with its type; keys starting with
    // "_" are notes and ignored; other unknown keys are errors. False with the errors appended.
    static bool WriteBlock(const TableSchema& schema, const nlohmann::json& rows, std::vector<unsigned char>& block,
                           std::vector<std::string>& errors);
    // Appends an error for each list of the row that must run parallel to another one (one entry per board
    // column) but has a different length.
    static void CheckParallelColumns(const TableSchema& schema, const nlohmann::json& row, const std::string& where,
                                     std::vector<std::string>& errors);
    // Appends one table record (name, row count, block length, block).
    static void AppendRecord(std::vector<unsigned char>& asset, const std::string& name, int32_t rowCount,
                             const std::vector<unsigned char>& block);
    // Packs every table of the schema, in the fixed table order. A table without a source is an error.
    static bool Pack(const std::map<std::string, nlohmann::json>& sources, std::vector<unsigned char>& asset,
                     std::vector<std::string>& errors);
    // Reads DIR/<table>.json for every table (unreadable or malformed files are errors).
    static bool ReadSources(const std::string& dir, std::map<std::string, nlohmann::json>& sources,
                            std::vector<std::string>& errors);

    // Encodes one value of a column type; false (with the reason in error) when the JSON does not fit.
    static bool WriteValue(const ColumnSchema& column, const nlohmann::json& value, std::vector<unsigned char>& out,
                           std::string& error);
    static void WriteInt(std::vector<unsigned char>& out, int32_t value);
    static void WriteString(std::vector<unsigned char>& out, const std::string& value);
};

}  // namespace Config
