#pragma once
#include <string>
#include <vector>

namespace Config {

// Loads the packed configuration asset into the row tables.
class ConfigManager {
public:
    static inline ConfigManager* Instance = nullptr;

    // Constructs the manager (registering the tables) and stores Instance.
    static void Create();
    // Drops Instance. The tables stay; Configs::Release() drops them.
    static void Release();

    ConfigManager();

    // Loads "Config/config" (isDefault) or "ConfigB/config_b" through the resource loader, parses it and runs
    // the configuration check on the tables. False when the asset is missing, damaged or breaks a rule the
    // game relies on; Refusals then lists every problem (the first names the rule) and the game must not run.
    bool LoadConfig(bool isDefault);
    // The problems found by the last LoadConfig(isDefault); empty when the configuration was accepted.
    std::vector<std::string> Refusals;

    // Walks an asset: every registered table with a non-empty block is parsed; unknown names and empty
    // blocks are skipped. nullptr means the asset is missing ("Load config failed!!!"). A table that fails
    // keeps its rows before the failure; a damaged record (cut short, negative length) stops the walk and
    // keeps the tables read so far. Every problem is logged and, with errors, appended there as one line.
    // True when nothing went wrong.
    static bool LoadConfig(const std::vector<unsigned char>* asset, std::vector<std::string>* errors = nullptr);
    // The same over bytes in memory (tests, tools).
    static bool LoadBytes(const std::vector<unsigned char>& asset, std::vector<std::string>* errors = nullptr) {
        return LoadConfig(&asset, errors);
    }
};

}  // namespace Config
