/*
 * Works out the data and content folders on first use and keeps them in globals. A folder given
 * through a setter wins; otherwise the data folder comes from the environment or the account
 * entry, and the content folder from a build constant. Setting the data folder only records it,
 * and the next PersistentDataPath call creates it.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace Engine {
namespace {
std::string g_dataDir;
bool g_dataDirReady = false;
std::string g_contentDir;

// Stops at one character so that the root "/" does not become empty.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A relative folder would move with the working folder and the saves with it, so only absolute ones count
// (the XDG rule for XDG_DATA_HOME, and the same for HOME).
std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return "";
    return WithoutTrailingSlash(value);
}

std::string DefaultDataDirFromEnvironment() {
    if (std::string xdg = AbsoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/blockpuzzle";
    std::string home = AbsoluteEnv("HOME");
    if (home.empty()) {
        // No HOME (a service or cron job): the account's home folder.
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        // getpwuid_r also returns 0 when the account has no entry, so found must be checked.
        // pw_dir points into buffer and is copied into home before buffer goes.
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
            found->pw_dir[0] == '/') {
            home = WithoutTrailingSlash(found->pw_dir);
        }
    }
    // A home of "/" is dropped to avoid a path starting with two slashes.
    if (!home.empty()) return (home == "/" ? "" : home) + "/.local/share/blockpuzzle";
    Log::Warning("[Paths] no home folder; keeping the data in ./blockpuzzle-data");
    return "./blockpuzzle-data";
}
}  // namespace

std::string Paths::DefaultDataDir() { return DefaultDataDirFromEnvironment(); }

const std::string& Paths::PersistentDataPath() {
    if (!g_dataDirReady) {
        if (g_dataDir.empty()) g_dataDir = DefaultDataDir();
        std::error_code ec;
        std::filesystem::create_directories(g_dataDir, ec);
        if (ec) Log::Error("[Paths] cannot create the data folder " + g_dataDir + ": " + ec.message());
        // Set even after a failure, so the error is logged once and creation is not retried until
        // SetDataDir or Reset.
        g_dataDirReady = true;
    }
    return g_dataDir;
}

// An empty dir brings back the default folder.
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
