#include "engine/platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace Engine {
namespace {
std::string g_dataDir;
bool g_dataDirReady = false;
std::string g_contentDir;

std::string DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/blockpuzzle";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/blockpuzzle";
    return "./blockpuzzle-data";
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

const std::string& Paths::PersistentDataPath() {
    if (!g_dataDirReady) {
        if (g_dataDir.empty()) g_dataDir = DefaultDataDir();
        std::error_code ec;
        std::filesystem::create_directories(g_dataDir, ec);
        if (ec) Log::Error("[Paths] cannot create the data folder " + g_dataDir + ": " + ec.message());
        g_dataDirReady = true;
    }
    return g_dataDir;
}

void Paths::SetDataDir(const std::string& dir) {
    g_dataDir = WithoutTrailingSlash(dir);
    g_dataDirReady = false;
}

const std::string& Paths::ContentDir() {
    if (g_contentDir.empty()) g_contentDir = BLOCKPUZZLE_CONTENT_DIR;
    return g_contentDir;
}

void Paths::SetContentDir(const std::string& dir) { g_contentDir = WithoutTrailingSlash(dir); }

void Paths::Reset() {
    g_dataDir.clear();
    g_dataDirReady = false;
    g_contentDir.clear();
}

}  // namespace Engine
