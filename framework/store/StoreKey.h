#pragma once
#include <string>
#include <string_view>

namespace Store {

// The scrambling key of the save file. A setting: the build's default (CMake BLOCKPUZZLE_STORE_KEY, else the
// built-in text), overridden by the environment variable BLOCKPUZZLE_STORE_KEY. Files written with one key
// are read only with the same key. The key is never logged.
class StoreKey {
public:
    static constexpr const char* EnvironmentVariable = "BLOCKPUZZLE_STORE_KEY";

    // The key to use: the environment's when it is set and usable, else the build's default.
    static std::string Value();
    // The build's default key.
    static std::string_view Default();
    // A usable key is not empty and holds only ASCII characters other than NUL (so that scrambling changes
    // only the low seven bits of each code unit and the text stays valid UTF-8).
    static constexpr bool IsUsable(std::string_view key) {
        if (key.empty()) return false;
        for (char c : key) {
            auto u = static_cast<unsigned char>(c);
            if (u == 0 || u > 127) return false;
        }
        return true;
    }
};

}  // namespace Store
