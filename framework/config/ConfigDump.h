#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Config {

// Reads an asset table by table into JSON by the schema, for looking at what an asset holds. Uses the same
// column reader as the game, so it fails where the game would.
class ConfigDump {
public:
    struct Table {
        std::string Name;
        int32_t StatedRows = 0;
        bool Known = false;        // a table of the schema
        nlohmann::ordered_json Rows = nlohmann::ordered_json::array();
        std::string Error;         // the read error of this table, if any (the rows before it are kept)
    };

    // The tables of the asset in asset order. False with error set when the outer structure is damaged
    // (the tables before the damage are still listed).
    static bool Read(const std::vector<unsigned char>& asset, std::vector<Table>& tables, std::string& error);
};

}  // namespace Config
