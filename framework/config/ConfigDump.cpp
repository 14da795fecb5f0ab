/*
 * Turns an asset into JSON tables in one forward pass. Each record holds a name length, a name, a
 * stated row count, a block length and the block, and the block is decoded column by column with
 * the schema that Configs::Find gives for the name. Damage to a record ends the walk, because the
 * start of the next one is then unknown, while a read error inside a block costs only the rest of
 * that table.
 */
#include "framework/config/ConfigDump.h"

#include "framework/config/ByteArray.h"
#include "framework/config/ConfigBinLoader.h"
#include "framework/config/ConfigReadError.h"
#include "framework/config/Configs.h"

namespace Config {

using json = nlohmann::ordered_json;

namespace {
json IdCountJson(const std::optional<ConfigIdCount>& v) {
    // An absent pair becomes null, which keeps it distinct from a pair of zeros.
    if (!v) return nullptr;
    return json{{"Id", v->Id}, {"Count", v->Count}};
}

// A string as JSON; bytes that are not UTF-8 are shown as \xNN so that dumping never fails.
json Text(const std::string& s) {
    try {
        (void)json(s).dump();  // throws on invalid UTF-8
        return s;
    } catch (const json::exception&) {
    }
    // One invalid byte sends the whole string down this path, so valid multi-byte characters in it
    // are escaped too. The byte 0xE9 comes out as \xe9: the high half, 14, picks e and the low
    // half picks 9.
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

json ReadValue(ConfigBinLoader& loader, const ColumnSchema& column) {
    const char* name = column.Name.c_str();
    switch (column.Type) {
        case ColumnType::Int: return loader.GetInt(name);
        case ColumnType::Float: return loader.GetFloat(name);
        case ColumnType::Double: return loader.GetDouble(name);
        case ColumnType::Bool: return loader.GetBool(name);
        case ColumnType::String:
        // An enum shows its stored text, so a name that ParseConfigEnum would turn into 0 stays
        // visible.
        case ColumnType::Enum: return Text(loader.GetString(name));
        case ColumnType::IntArray: return loader.GetIntArray(name);
        case ColumnType::IdCount: return IdCountJson(loader.GetIdCount(name));
        case ColumnType::IdCountArray: {
            json a = json::array();
            for (const auto& e : loader.GetIdCountArray(name)) a.push_back(IdCountJson(e));
            return a;
        }
    }
    return nullptr;
}
}  // namespace

bool ConfigDump::Read(const std::vector<unsigned char>& asset, std::vector<Table>& tables, std::string& error) {
    ByteArray buff(asset);
    while (buff.ReadAvailable()) {
        Table table;
        std::vector<unsigned char> block;
        const size_t start = buff.Position();
        try {
            int32_t n = buff.ReadInt();
            if (n < 0 || static_cast<size_t>(n) > buff.Remaining()) throw ConfigReadError("bad table name length");
            auto name = buff.ReadBytes(n);
            table.Name.assign(name.begin(), name.end());
            table.StatedRows = buff.ReadInt();
            int32_t length = buff.ReadInt();
            if (length < 0 || static_cast<size_t>(length) > buff.Remaining()) {
                throw ConfigReadError("bad block length " + std::to_string(length));
            }
            block = buff.ReadBytes(length);
        } catch (const ConfigReadError& e) {
            error = "damaged table record at byte " + std::to_string(start) + ": " + e.what();
            return false;
        }
        const auto* info = Configs::Find(table.Name);
        table.Known = info != nullptr;
        if (info != nullptr && !block.empty()) {
            ConfigBinLoader loader(table.Name, block);
            try {
                while (loader.Next()) {
                    json row = json::object();
                    for (const auto& column : info->Schema.Columns) row[column.Name] = ReadValue(loader, column);
                    // The row is added only once all its columns are read, so a failing row is
                    // left out and the size of Rows is its zero-based number: after three good
                    // rows the error says row 3.
                    table.Rows.push_back(std::move(row));
                }
            } catch (const ConfigReadError& e) {
                table.Error = std::string("row ") + std::to_string(table.Rows.size()) + ": " + e.what();
            }
        }
        tables.push_back(std::move(table));
    }
    return true;
}

}  // namespace Config
