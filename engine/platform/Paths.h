#pragma once
#include <string>

namespace Engine {

// Where the game keeps its saves (the persistent data path) and where it reads its content from.
class Paths {
public:
    // The persistent data path: the folder set by SetDataDir (--data-dir), else $XDG_DATA_HOME/blockpuzzle
    // (~/.local/share/blockpuzzle). Created when missing. No trailing slash.
    static const std::string& PersistentDataPath();
    static void SetDataDir(const std::string& dir);
    // The folder used when no data folder is set, from the environment (not created). Always absolute unless
    // the account has no home folder at all.
    static std::string DefaultDataDir();

    // The content folder: the one set by SetContentDir (--content-dir), else the build's content folder.
    static const std::string& ContentDir();
    static void SetContentDir(const std::string& dir);

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace Engine
