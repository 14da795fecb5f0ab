/*
 * Turns JSON table sources into one binary asset. ReadSources parses one file per table into a
 * map, Pack walks the schema's tables and has WriteBlock encode each row, column by column through
 * WriteValue, and AppendRecord frames the result. The bytes carry no column names or type tags, so
 * the schema's column order is the only key to reading them. Problems collect as text in a shared
 * vector, and the stages go on after most of them so that one run reports many. A false result can
 * leave partial bytes in the output buffer, which must then not be used.
 */
#include "framework/config/ConfigWriter.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/platform/Files.h"
#include "framework/config/Configs.h"

namespace Config {

using nlohmann::json;

// Least significant byte first, whatever the host's byte order: 258 becomes 02 01 00 00. Going
// through uint32_t keeps the shifts free of sign bits, so -1 becomes FF FF FF FF.
void ConfigWriter::WriteInt(std::vector<unsigned char>& out, int32_t value) {
    auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(u >> (8 * i)));
}

// The length prefix counts bytes, not characters, and no terminator follows. An empty string is
// just four zero bytes.
void ConfigWriter::WriteString(std::vector<unsigned char>& out, const std::string& value) {
    WriteInt(out, static_cast<int32_t>(value.size()));
    out.insert(out.end(), value.begin(), value.end());
}

namespace {
// Accepts only JSON integers that fit 32 bits; 3.0 is refused because it is stored as a
// floating-point number.
bool ToInt(const json& v, int32_t& out) {
    if (!v.is_number_integer()) return false;
    // Unsigned values need their own range check: read as int64_t, 18446744073709551615 would turn
    // into -1 and pass the test below.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(u);
        return true;
    }
    auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(i);
    return true;
}

// An IdCount is null, {"Id": a, "Count": b} or [a, b].
bool WriteIdCount(const json& v, std::vector<unsigned char>& out, std::string& error) {
    // A leading byte tells absent (0) from present (1). Null takes that single byte, while [5, 2]
    // takes nine: 01, then 5 and 2 as four bytes each.
    if (v.is_null()) {
        out.push_back(0);
        return true;
    }
    int32_t id = 0, count = 0;
    bool ok = false;
    // The size test refuses extra keys, so notes starting with "_" are not possible inside an
    // IdCount as they are in a row.
    if (v.is_object() && v.size() == 2 && v.contains("Id") && v.contains("Count")) {
        ok = ToInt(v["Id"], id) && ToInt(v["Count"], count);
    } else if (v.is_array() && v.size() == 2) {
        ok = ToInt(v[0], id) && ToInt(v[1], count);
    }
    // Both numbers are checked before the first byte is written, so a rejected IdCount adds
    // nothing to out.
    if (!ok) {
        error = "expected null, {\"Id\": int, \"Count\": int} or [int, int], got " + v.dump();
        return false;
    }
    out.push_back(1);
    ConfigWriter::WriteInt(out, id);
    ConfigWriter::WriteInt(out, count);
    return true;
}
}  // namespace

bool ConfigWriter::WriteValue(const ColumnSchema& column, const json& value, std::vector<unsigned char>& out,
                              std::string& error) {
    const std::string got = value.dump();
    switch (column.Type) {
        case ColumnType::Int: {
            int32_t i;
            if (!ToInt(value, i)) {
                error = "expected a 32-bit integer, got " + got;
                return false;
            }
            WriteInt(out, i);
            return true;
        }
        case ColumnType::Float: {
            if (!value.is_number()) {
                error = "expected a number, got " + got;
                return false;
            }
            // Whole numbers are accepted too: 1 is stored as 1.0f. The bit pattern is copied, not
            // the value converted, giving 00 00 80 3F.
            float f = value.get<float>();
            uint32_t u;
            std::memcpy(&u, &f, 4);
            WriteInt(out, static_cast<int32_t>(u));
            return true;
        }
        case ColumnType::Double: {
            if (!value.is_number()) {
                error = "expected a number, got " + got;
                return false;
            }
            double d = value.get<double>();
            uint64_t u;
            std::memcpy(&u, &d, 8);
            // Same byte order as WriteInt, which takes only 32 bits.
            for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(u >> (8 * i)));
            return true;
        }
        case ColumnType::Bool:
            if (!value.is_boolean()) {
                error = "expected true or false, got " + got;
                return false;
            }
            out.push_back(value.get<bool>() ? 1 : 0);
            return true;
        case ColumnType::String:
            if (!value.is_string()) {
                error = "expected a string, got " + got;
                return false;
            }
            WriteString(out, value.get<std::string>());
            return true;
        case ColumnType::Enum: {
            if (!value.is_string()) {
                error = "expected a member name, got " + got;
                return false;
            }
            const auto text = value.get<std::string>();
            bool known = false;
            // The match is exact, including case. The name itself is stored rather than its
            // number, so renaming a member changes the asset while renumbering it does not.
            for (const auto& m : column.EnumMembers) known = known || m == text;
            if (!known) {
                error = "\"" + text + "\" is not a member name";
                return false;
            }
            WriteString(out, text);
            return true;
        }
        case ColumnType::IntArray: {
            if (!value.is_array()) {
                error = "expected an array of integers, got " + got;
                return false;
            }
            // The element count goes first because nothing marks the end of the list. If a later
            // element fails, the count and the earlier elements stay in out.
            WriteInt(out, static_cast<int32_t>(value.size()));
            for (const auto& e : value) {
                int32_t i;
                if (!ToInt(e, i)) {
                    error = "expected an array of integers, got " + got;
                    return false;
                }
                WriteInt(out, i);
            }
            return true;
        }
        case ColumnType::IdCount:
            return WriteIdCount(value, out, error);
        case ColumnType::IdCountArray:
            if (!value.is_array()) {
                error = "expected an array of IdCount values, got " + got;
                return false;
            }
            // Elements may be null and differ in size: [null, [5, 2]] takes 4 + 1 + 9 = 14 bytes.
            WriteInt(out, static_cast<int32_t>(value.size()));
            for (const auto& e : value) {
                if (!WriteIdCount(e, out, error)) return false;
            }
            return true;
    }
    error = "unknown column type";
    return false;
}

namespace {
// Lists that hold one entry per board column side by side: a reader walks them with one index, so a packed
// row must never hold them at different lengths.
struct ParallelColumns {
    const char* Table;
    std::vector<const char*> Columns;
};
// Table is compared with the schema's name, so it must be spelled as the asset spells it.
const ParallelColumns kParallelColumns[] = {
    {"lineupblock", {"BlockGroup", "ColorGroup", "TypeGroup"}},
};
}  // namespace

// Compares lengths only, never contents, and writes no bytes. With lists of 3, 3 and 2 entries,
// the third one alone gets an error.
void ConfigWriter::CheckParallelColumns(const TableSchema& schema, const json& row, const std::string& where,
                                        std::vector<std::string>& errors) {
    for (const auto& rule : kParallelColumns) {
        if (schema.Name != rule.Table) continue;
        const json* first = nullptr;
        for (const char* name : rule.Columns) {
            auto it = row.find(name);
            if (it == row.end() || !it->is_array()) continue;  // reported by the column itself
            if (first == nullptr) {
                first = &*it;
            } else if (it->size() != first->size()) {
                errors.push_back(where + " column " + name + ": needs as many entries as " + rule.Columns[0] + " (" +
                                 std::to_string(first->size()) + "), has " + std::to_string(it->size()));
            }
        }
    }
}

bool ConfigWriter::WriteBlock(const TableSchema& schema, const json& rows, std::vector<unsigned char>& block,
                              std::vector<std::string>& errors) {
    // The vector may already hold errors from other tables; success means that this call added
    // none.
    const size_t before = errors.size();
    if (!rows.is_array()) {
        errors.push_back(schema.Name + ": the source must be an array of rows");
        return false;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        const json& row = rows[r];
        std::string where = schema.Name + " row " + std::to_string(r);
        if (!row.is_object()) {
            errors.push_back(where + ": a row must be an object keyed by column name");
            continue;
        }
        // Rows are numbered from 0. The ID is added to the message when it is an integer, as in
        // "row 4 (ID 7)", to make the row easier to find in the source.
        if (row.contains("ID") && row["ID"].is_number_integer()) where += " (ID " + row["ID"].dump() + ")";
        // Looks for keys the schema lacks, which the column loop below would pass over. A
        // misspelled column therefore yields two errors: the wrong key as unknown and the right
        // one as missing.
        for (const auto& [key, value] : row.items()) {
            if (!key.empty() && key[0] == '_') continue;
            if (schema.ColumnIndex(key) < 0) errors.push_back(where + " column " + key + ": no such column");
        }
        // The schema, not the order of keys in the JSON, decides the order of the bytes.
        for (const auto& column : schema.Columns) {
            if (!row.contains(column.Name)) {
                errors.push_back(where + " column " + column.Name + ": missing");
                continue;
            }
            std::string error;
            if (!WriteValue(column, row[column.Name], block, error)) {
                errors.push_back(where + " column " + column.Name + ": " + error);
            }
        }
        CheckParallelColumns(schema, row, where, errors);
    }
    return errors.size() == before;
}

// The block length lets a reader find the end of the record without decoding its rows. For
// "lineupblock" with a 40-byte block, the record takes 4 + 11 + 4 + 4 + 40 = 63 bytes.
void ConfigWriter::AppendRecord(std::vector<unsigned char>& asset, const std::string& name, int32_t rowCount,
                                const std::vector<unsigned char>& block) {
    WriteString(asset, name);
    WriteInt(asset, rowCount);
    WriteInt(asset, static_cast<int32_t>(block.size()));
    asset.insert(asset.end(), block.begin(), block.end());
}

bool ConfigWriter::Pack(const std::map<std::string, json>& sources, std::vector<unsigned char>& asset,
                        std::vector<std::string>& errors) {
    const size_t before = errors.size();
    // Checked separately because the loop below starts from the known tables and would silently
    // ignore a source with an unknown name.
    for (const auto& [name, rows] : sources) {
        if (Configs::Find(name) == nullptr) errors.push_back(name + ": no such table");
    }
    for (const auto& table : Configs::Tables()) {
        auto it = sources.find(table.Schema.Name);
        if (it == sources.end()) {
            errors.push_back(table.Schema.Name + ": no source");
            continue;
        }
        // Each table is encoded into its own buffer, so a block with errors never reaches the
        // asset. Tables without errors are still appended, even when Pack as a whole returns
        // false.
        std::vector<unsigned char> block;
        if (WriteBlock(table.Schema, it->second, block, errors)) {
            AppendRecord(asset, table.Schema.Name, static_cast<int32_t>(it->second.size()), block);
        }
    }
    return errors.size() == before;
}

bool ConfigWriter::ReadSources(const std::string& dir, std::map<std::string, json>& sources,
                               std::vector<std::string>& errors) {
    const size_t before = errors.size();
    for (const auto& table : Configs::Tables()) {
        const std::string path = dir + "/" + table.Schema.Name + ".json";
        auto text = Engine::Files::Read(path);
        if (!text) {
            errors.push_back(path + ": cannot read");
            continue;
        }
        // Caught per file, so one malformed source does not stop the others from being read. The
        // parse runs before the map entry is made, so a failure adds no entry for that table.
        try {
            sources[table.Schema.Name] = json::parse(*text);
        } catch (const json::exception& e) {
            errors.push_back(path + ": " + e.what());
        }
    }
    return errors.size() == before;
}

}  // namespace Config
