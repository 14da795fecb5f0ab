#pragma once
#include <string>
#include <vector>

namespace Config {

// Checks what the rules rely on in a configuration asset: ids that rows name exist, arrays the rules index
// are long enough, weights add up to something, and the rows the game looks up by number are there.
// Each violation is one line naming table, row and column.
class ConfigChecker {
public:
    struct Result {
        bool Readable = true;                 // false: the outer structure is damaged (Violations[0] says why)
        std::vector<std::string> Violations;  // empty when the asset passes
    };

    // Loads the asset into the tables (replacing what they held) and checks it.
    static Result Check(const std::vector<unsigned char>& asset);
    // Checks the tables as they are loaded now.
    static std::vector<std::string> CheckLoaded();

    // The sound ids the game plays, with their names; every one needs a row whose Clip is "Sound/<name>".
    struct SoundId {
        int Id;
        const char* Name;
    };
    static const std::vector<SoundId>& SoundIds();
};

}  // namespace Config
