#include "framework/config/ConfigManager.h"

#include "engine/resources/Resources.h"
#include "engine/Log.h"
#include "framework/app/Registry.h"
#include "framework/config/ByteArray.h"
#include "framework/config/ConfigChecker.h"
#include "framework/config/ConfigLoader.h"
#include "framework/config/ConfigReadError.h"
#include "framework/log/D.h"

namespace Config {

ConfigManager::ConfigManager() { ConfigLoader::Init(); }

void ConfigManager::Create() {
    if (Instance == nullptr) Instance = new ConfigManager();
    ConfigLoader::Init();
}

void ConfigManager::Release() {
    delete Instance;
    Instance = nullptr;
}

bool ConfigManager::LoadConfig(bool isDefault) {
    const char* path = isDefault ? "Config/config" : "ConfigB/config_b";
    Refusals.clear();
    {
        auto asset = Engine::Resources::LoadBytes(path);
        LoadConfig(asset ? &*asset : nullptr, &Refusals);
        // The asset is not kept: it goes out of scope here.
    }
    // Every number the rules use is checked once here, so that a damaged asset (a board millions of columns
    // wide, a weight list shorter than its shapes) is refused before anything is sized or indexed by it.
    auto violations = ConfigChecker::CheckLoaded();
    Refusals.insert(Refusals.end(), violations.begin(), violations.end());
    for (const auto& line : Refusals) {
        Engine::Log::Error(std::string("[ConfigManager] ") + path + " refused: " + line);
    }
    return Refusals.empty();
}

namespace {
// Reads one length-prefixed field of the outer record, refusing lengths the asset cannot hold.
int32_t ReadLength(ByteArray& buff, const char* what) {
    int32_t n = buff.ReadInt();
    if (n < 0) throw ConfigReadError(std::string("negative ") + what + " " + std::to_string(n));
    if (static_cast<size_t>(n) > buff.Remaining()) {
        throw ConfigReadError(std::string(what) + " " + std::to_string(n) + " is longer than the " +
                              std::to_string(buff.Remaining()) + " bytes left");
    }
    return n;
}
}  // namespace

bool ConfigManager::LoadConfig(const std::vector<unsigned char>* asset, std::vector<std::string>* errors) {
    ConfigLoader::Init();
    if (asset == nullptr) {
        D::Error("Load config failed!!!");
        if (errors) errors->push_back("Load config failed!!!");
        return false;
    }
    bool ok = true;
    ByteArray buff(*asset);
    while (buff.ReadAvailable()) {
        size_t start = buff.Position();
        std::string name;
        int32_t rowCount = 0;
        std::vector<unsigned char> block;
        try {
            auto nameBytes = buff.ReadBytes(ReadLength(buff, "table name length"));
            name.assign(nameBytes.begin(), nameBytes.end());
            rowCount = buff.ReadInt();
            block = buff.ReadBytes(ReadLength(buff, "block length"));
        } catch (const ConfigReadError& e) {
            std::string line = "[ConfigManager] Damaged table record at byte " + std::to_string(start) + ": " +
                               e.what() + "; the tables before it are kept";
            D::Error(line);
            if (errors) errors->push_back(line);
            ok = false;
            break;
        }
        const auto* item = ConfigLoader::GetLoaderItem(name);
        if (item == nullptr || block.empty()) continue;
        std::string error;
        if (!ConfigLoader::CreateConfig(block, item->ItemFile, rowCount, item->Callback, &error)) {
            if (errors) errors->push_back("table " + name + ": " + error);
            ok = false;
        }
    }
    buff.Dispose();
    return ok;
}

}  // namespace Config

namespace {
// A safety net for one created by hand (tests): start-up creates it through the registry.
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("ConfigManager", [] { Config::ConfigManager::Release(); });
}  // namespace
